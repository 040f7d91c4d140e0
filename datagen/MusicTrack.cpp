// The music track muzika/Zandrell.ogg: an easy-going driving tune in D major for lead,
// chords, bass and drums, 32 bars long. It is rendered around a circle, so notes that
// ring past the end sound again at the start, and it lasts a whole number of the
// player's 64 KB chunks, so the looping stream neither drops nor repeats a sample.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/Generator.h"
#include "datagen/OggWriter.h"
#include "datagen/Synth.h"

namespace {

const int rate = 44100;
const int chunkFrames = 16384; // one 64 KB chunk of 16-bit stereo
const int bars = 32;
const int beatsPerBar = 4;
const size_t totalFrames = static_cast<size_t>(chunkFrames) * 180; // 66.9 s
const size_t barFrames = totalFrames / bars;                        // 92160: about 115 beats a minute
const size_t eighthFrames = barFrames / (2 * beatsPerBar);
const double barSeconds = static_cast<double>(barFrames) / rate;

struct Track {
    Samples left = Samples(totalFrames);
    Samples right = Samples(totalFrames);

    // Adds one voice at a frame, wrapping around the end of the track.
    void Add(size_t frame, float sample, float pan) {
        const size_t at = frame % totalFrames;
        left[at] += sample * (1.0f - pan);
        right[at] += sample * (1.0f + pan);
    }
};

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// "F#5" -> 78; "R" is a rest (-1).
int ParseNote(const std::string& name) {
    if (name == "R") return -1;
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int note = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    }
    return note + 12 * (std::stoi(name.substr(i)) + 1);
}

struct Note {
    int pitch;      // MIDI number, -1 for a rest
    int eighths;    // length
};

std::vector<Note> ParseLine(const std::string& line) {
    std::vector<Note> notes;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        if (word == "|") continue;
        const size_t colon = word.find(':');
        notes.push_back({ParseNote(word.substr(0, colon)), std::stoi(word.substr(colon + 1))});
    }
    return notes;
}

// Chords by bar: intro, A, B, A again, outro.
const char* const progression = "D A Bm G  D A Bm G D A G A  Bm G D A Bm G A A  D A Bm G D A G A  D A G A";

struct Chord {
    int bass;      // MIDI root for the bass
    int voices[3]; // the close triad of the chord part
};

Chord ChordNamed(const std::string& name) {
    if (name == "D") return {38, {50, 54, 57}};
    if (name == "A") return {33, {49, 52, 57}};
    if (name == "Bm") return {35, {50, 54, 59}};
    return {31, {50, 55, 59}}; // G
}

std::vector<Chord> ChordsByBar() {
    std::vector<Chord> chords;
    std::istringstream names(progression);
    std::string name;
    while (names >> name)
        chords.push_back(ChordNamed(name));
    return chords;
}

// The melody: eighths per note, eight to a bar; the A section comes twice.
const char* const melodyA = "A4:2 D5:2 F#5:2 E5:1 D5:1 | E5:3 C#5:1 A4:4 | B4:2 D5:2 F#5:2 A5:2 | G5:3 F#5:1 E5:2 D5:2 | "
                            "F#5:2 A5:2 F#5:1 E5:1 D5:2 | E5:2 C#5:2 E5:2 A5:2 | B5:2 A5:2 G5:2 F#5:1 E5:1 | E5:6 R:2";
const char* const melodyB = "D5:1 F#5:1 B5:2 A5:2 F#5:2 | G5:2 B5:2 D6:3 B5:1 | A5:4 F#5:2 D5:2 | E5:2 F#5:1 E5:1 C#5:4 | "
                            "B4:2 D5:2 F#5:2 B5:2 | D6:2 B5:2 G5:2 B5:2 | A5:2 G5:2 F#5:2 E5:2 | C#5:2 E5:2 A5:4";
const char* const melodyOutro = "F#5:8 | E5:8 | D5:6 B4:2 | C#5:4 E5:4";

void RenderLead(Track& track, size_t start, const std::vector<Note>& notes, int transpose, float gain) {
    size_t frame = start;
    for (const Note& note : notes) {
        const size_t length = note.eighths * eighthFrames;
        if (note.pitch >= 0) {
            const double hz = MidiToHz(note.pitch + transpose);
            LowPass tone(3200.0, rate);
            const size_t ring = length + rate / 5;
            for (size_t i = 0; i < ring; ++i) {
                const double t = static_cast<double>(i) / rate;
                const double held = static_cast<double>(length) / rate * 0.92;
                const double vibrato = 1.0 + 0.004 * std::sin(twoPi * 5.5 * t) * std::fmin(1.0, t / 0.3);
                const double level = std::fmin(1.0, t / 0.012) * (0.75 + 0.25 * std::exp(-t / 0.2)) *
                                     (t < held ? 1.0 : std::exp(-(t - held) / 0.06));
                const double phase = hz * t * vibrato;
                const float voice = tone.Run(0.6f * Square(phase, 0.3) + 0.4f * Triangle(phase));
                const float s = voice * static_cast<float>(level) * gain;
                track.Add(frame + i, s, 0.0f);
                track.Add(frame + i + 3 * eighthFrames / 2, 0.22f * s, -0.5f); // echo, dotted eighth later
                track.Add(frame + i + 3 * eighthFrames, 0.1f * s, 0.5f);
            }
        }
        frame += length;
    }
}

// Off-beat stabs over a soft held pad.
void RenderChords(Track& track, const std::vector<Chord>& chords) {
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = chords[bar];
        for (int v = 0; v < 3; ++v) {
            const double hz = MidiToHz(chord.voices[v]);
            const float pan = (v - 1) * 0.35f;
            LowPass padTone(900.0, rate);
            const size_t padLength = barFrames + rate / 4;
            for (size_t i = 0; i < padLength; ++i) {
                const double t = static_cast<double>(i) / rate;
                const double level = std::fmin(1.0, t / 0.15) * (i < barFrames ? 1.0 : std::exp(-(t - barSeconds) / 0.08));
                const float s = padTone.Run(0.5f * Saw(hz * t) + 0.5f * Saw(hz * 1.004 * t));
                track.Add(bar * barFrames + i, 0.05f * s * static_cast<float>(level), pan);
            }
            for (int eighth = 1; eighth < 8; eighth += 2) {
                LowPass stabTone(2200.0, rate);
                const size_t start = bar * barFrames + eighth * eighthFrames;
                for (size_t i = 0; i < eighthFrames; ++i) {
                    const double t = static_cast<double>(i) / rate;
                    const float s = stabTone.Run(Saw(hz * t) + 0.5f * Square(hz * 2.0 * t));
                    track.Add(start + i, 0.06f * s * Envelope(t, 0.004, 0.07), -pan);
                }
            }
        }
    }
}

// Root and octave in eighths, with the fifth as a pickup into the next bar.
void RenderBass(Track& track, const std::vector<Chord>& chords) {
    static const int pattern[8] = {0, 0, 12, 0, 0, 12, 7, 0};
    for (int bar = 0; bar < bars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double hz = MidiToHz(chords[bar].bass + pattern[eighth]);
            LowPass tone(700.0, rate);
            const size_t start = bar * barFrames + eighth * eighthFrames;
            for (size_t i = 0; i < eighthFrames; ++i) {
                const double t = static_cast<double>(i) / rate;
                const double level = std::fmin(1.0, t / 0.004) * (0.6 + 0.4 * std::exp(-t / 0.08)) *
                                     (i + eighthFrames / 8 < eighthFrames ? 1.0 : 0.4);
                const float s = tone.Run(0.7f * Saw(hz * t) + 0.3f * Square(hz * t));
                track.Add(start + i, 0.22f * s * static_cast<float>(level), 0.0f);
            }
        }
    }
}

void Kick(Track& track, size_t start) {
    for (size_t i = 0; i < static_cast<size_t>(rate * 0.3); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = 50.0 * t + 100.0 * 0.03 * (1.0 - std::exp(-t / 0.03));
        track.Add(start + i, 0.5f * Envelope(t, 0.001, 0.12) * static_cast<float>(std::sin(twoPi * phase)), 0.0f);
    }
}

void Snare(Track& track, size_t start, Noise& noise, float gain) {
    BandPass body(1800.0, 0.8, rate);
    for (size_t i = 0; i < static_cast<size_t>(rate * 0.25); ++i) {
        const double t = static_cast<double>(i) / rate;
        const float s = body.Run(noise.Next()) * Envelope(t, 0.001, 0.07) +
                        0.3f * Envelope(t, 0.001, 0.04) * static_cast<float>(std::sin(twoPi * 190.0 * t));
        track.Add(start + i, 0.3f * gain * s, -0.05f);
    }
}

void HiHat(Track& track, size_t start, Noise& noise, double decay) {
    LowPass low(6000.0, rate);
    for (size_t i = 0; i < static_cast<size_t>(rate * decay * 6); ++i) {
        const double t = static_cast<double>(i) / rate;
        const float n = noise.Next();
        track.Add(start + i, 0.08f * (n - low.Run(n)) * Envelope(t, 0.0005, decay), 0.3f);
    }
}

// Kick on one and three (and a push before three), snare on two and four, eighth
// hats, and a snare fill into every new section.
void RenderDrums(Track& track) {
    Noise noise(71);
    for (int bar = 0; bar < bars; ++bar) {
        const size_t at = bar * barFrames;
        Kick(track, at);
        Kick(track, at + 4 * eighthFrames);
        if (bar % 2 == 1) Kick(track, at + 3 * eighthFrames);
        Snare(track, at + 2 * eighthFrames, noise, 1.0f);
        const bool fill = bar == 3 || bar == 11 || bar == 19 || bar == 27 || bar == 31;
        if (fill) {
            for (int sixteenth = 12; sixteenth < 16; ++sixteenth)
                Snare(track, at + sixteenth * eighthFrames / 2, noise, 0.5f + 0.15f * (sixteenth - 12));
        } else {
            Snare(track, at + 6 * eighthFrames, noise, 1.0f);
        }
        for (int eighth = 0; eighth < 8; ++eighth)
            HiHat(track, at + eighth * eighthFrames, noise, eighth == 7 ? 0.09 : 0.025);
    }
}

// A gentle limiter keeps the peaks under full scale without audible clipping.
Samples Interleave(const Track& track) {
    float peak = 0.0f;
    for (size_t i = 0; i < totalFrames; ++i)
        peak = std::fmax(peak, std::fmax(std::fabs(track.left[i]), std::fabs(track.right[i])));
    const float drive = peak > 0.0f ? 1.2f / peak : 1.0f;
    Samples out(totalFrames * 2);
    for (size_t i = 0; i < totalFrames; ++i) {
        out[2 * i] = 0.85f * std::tanh(track.left[i] * drive);
        out[2 * i + 1] = 0.85f * std::tanh(track.right[i] * drive);
    }
    return out;
}

void GenerateMusic(const std::string& datasetDir) {
    const std::string dir = datasetDir + "muzika/";
    MakeFolder(dir);
    const std::vector<Chord> chords = ChordsByBar();
    Track track;
    RenderDrums(track);
    RenderBass(track, chords);
    RenderChords(track, chords);
    RenderLead(track, 4 * barFrames, ParseLine(melodyA), 0, 0.16f);
    RenderLead(track, 12 * barFrames, ParseLine(melodyB), 0, 0.16f);
    RenderLead(track, 20 * barFrames, ParseLine(melodyA), 0, 0.16f);
    RenderLead(track, 20 * barFrames, ParseLine(melodyA), -12, 0.08f); // doubled an octave down for the reprise
    RenderLead(track, 28 * barFrames, ParseLine(melodyOutro), 0, 0.12f);
    WriteOggVorbis(dir + "Zandrell.ogg", Interleave(track), 2, rate, 0.4f);
}

} // namespace

REGISTER_GENERATOR(music, GenerateMusic);
