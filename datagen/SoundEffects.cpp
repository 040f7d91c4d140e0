// The sound effects of garsai/: engine start, engine stop, the engine loop, the tyre
// skid loop, the horn, the crash and the menu click, synthesised at 22050 Hz.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/Generator.h"
#include "datagen/Synth.h"
#include "datagen/WavWriter.h"

namespace {

const int rate = 22050;
// The engine loop fires 36.75 times a second at pitch 1 (idle), exactly 600 samples a
// firing, so a whole number of firings makes a seamless loop.
const int firingPeriod = 600;
const double idleFiring = static_cast<double>(rate) / firingPeriod;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * rate);
}

// One combustion pulse of the engine at a phase of 0..1 within its firing: a thud
// with a few bright harmonics, the rumble of the exhaust riding on it.
float FiringPulse(double phase, float rumble) {
    const double p = phase - std::floor(phase);
    const double body = std::exp(-5.0 * p) * std::sin(twoPi * 2.0 * p);
    const double bark = 0.45 * std::exp(-11.0 * p) * std::sin(twoPi * 5.0 * p);
    return static_cast<float>((body + bark) * (0.75 + 0.25 * rumble) + 0.25 * rumble * std::exp(-3.0 * p));
}

// An engine whose firing rate and loudness follow the two functions of time.
template <typename Firing, typename Loudness>
Samples RenderEngine(double seconds, Firing firing, Loudness loudness, uint32_t seed) {
    Samples sound(SampleCount(seconds));
    Noise noise(seed);
    LowPass rumble(180.0, rate);
    LowPass tone(1400.0, rate);
    double phase = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += firing(t) / rate;
        const float r = rumble.Run(noise.Next()) * 4.0f;
        const float half = 0.18f * static_cast<float>(std::sin(M_PI * phase)); // crank unbalance
        sound[i] = tone.Run((FiringPulse(phase, r) + half) * static_cast<float>(loudness(t)));
    }
    return sound;
}

// Exactly periodic: the noise repeats with the loop and every filter runs once around
// before the kept pass, so the end meets the start sample for sample.
Samples EngineLoop() {
    const int firings = 36;
    const size_t length = static_cast<size_t>(firings) * firingPeriod;
    Noise noise(11);
    Samples noiseLoop(length);
    for (float& n : noiseLoop)
        n = noise.Next();
    Samples sound(length);
    LowPass rumble(180.0, rate);
    LowPass tone(1400.0, rate);
    for (size_t i = 0; i < 2 * length; ++i) {
        const size_t k = i % length;
        const double phase = static_cast<double>(k) / firingPeriod;
        const float r = rumble.Run(noiseLoop[k]) * 4.0f;
        const float half = 0.18f * static_cast<float>(std::sin(M_PI * phase));
        const float out = tone.Run(FiringPulse(phase, r) + half);
        if (i >= length) sound[k] = out;
    }
    // The loop point falls between two firings, where the sound is smooth.
    std::rotate(sound.begin(), sound.begin() + firingPeriod / 2, sound.end());
    Normalize(sound, 0.8f);
    return sound;
}

// The starter turns the engine over with a whine and slow compression chugs, then the
// engine catches, flares and settles towards idle while the engine loop takes over.
Samples EngineStart() {
    const double catchAt = 0.75;
    Samples starter(SampleCount(catchAt + 0.1));
    Noise noise(21);
    LowPass whineFilter(900.0, rate);
    BandPass chugFilter(240.0, 3.0, rate);
    double whinePhase = 0.0;
    for (size_t i = 0; i < starter.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        whinePhase += (150.0 + 40.0 * t) / rate;
        const double chug = 0.5 + 0.5 * std::cos(twoPi * 8.5 * t); // compression strokes
        const float whine = whineFilter.Run(Saw(whinePhase)) * 0.35f;
        const float grind = chugFilter.Run(noise.Next()) * static_cast<float>(chug * chug) * 1.2f;
        const double fade = t > catchAt ? 1.0 - (t - catchAt) / 0.1 : 1.0;
        starter[i] = (whine * static_cast<float>(0.6 + 0.4 * chug) + grind) * static_cast<float>(fade);
    }
    auto firing = [&](double t) {
        if (t < catchAt) return 0.0;
        const double s = t - catchAt;
        return s < 0.35 ? 12.0 + s / 0.35 * 60.0 : idleFiring + (72.0 - idleFiring) * std::exp(-(s - 0.35) / 0.25);
    };
    auto loudness = [&](double t) {
        if (t < catchAt) return 0.0;
        const double s = t - catchAt;
        return std::fmin(1.0, s / 0.05) * (s < 0.6 ? 1.0 : std::exp(-(s - 0.6) / 0.35));
    };
    Samples sound = RenderEngine(2.2, firing, loudness, 23);
    for (size_t i = 0; i < starter.size(); ++i)
        sound[i] += starter[i];
    Normalize(sound, 0.85f);
    FadeEnds(sound, 64, SampleCount(0.15));
    return sound;
}

// The engine runs down from idle to a last shudder.
Samples EngineStop() {
    auto firing = [](double t) { return 6.0 + (idleFiring - 6.0) * std::exp(-t / 0.35); };
    auto loudness = [](double t) { return t < 0.08 ? 1.0 : std::exp(-(t - 0.08) / 0.4); };
    Samples sound = RenderEngine(1.4, firing, loudness, 31);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate - 0.95;
        if (t > 0) sound[i] += 0.35f * Envelope(t, 0.005, 0.08) * static_cast<float>(std::sin(twoPi * 42.0 * t));
    }
    Normalize(sound, 0.8f);
    FadeEnds(sound, SampleCount(0.05), SampleCount(0.1));
    return sound;
}

// Rubber squeal: a wavering tone near 1 kHz with its harmonics and hissing noise.
Samples Skid() {
    const double overlap = 0.2;
    Samples sound(SampleCount(1.6 + overlap));
    Noise noise(41);
    LowPass wobble(3.0, rate);
    BandPass squeal(1900.0, 4.0, rate);
    BandPass hiss(2600.0, 1.2, rate);
    double phase = 0.0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double drift = wobble.Run(noise.Next()) * 40.0; // slow random wavering
        const double frequency = 950.0 * (1.0 + 0.03 * std::sin(twoPi * 5.3 * t) + 0.08 * drift);
        phase += frequency / rate;
        const float voice = 0.6f * Triangle(phase) + 0.3f * squeal.Run(Square(phase, 0.3));
        const float air = hiss.Run(noise.Next()) * 0.35f;
        const float roughness = static_cast<float>(0.8 + 0.2 * std::sin(twoPi * 13.0 * t));
        sound[i] = (voice * roughness + air);
    }
    MakeSeamless(sound, SampleCount(overlap));
    Normalize(sound, 0.7f);
    return sound;
}

// A dual-tone car horn.
Samples Horn() {
    Samples sound(SampleCount(0.7));
    LowPass body(2600.0, rate);
    BandPass nasal(1100.0, 2.5, rate);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const float tones = 0.5f * Saw(415.0 * t) + 0.5f * Saw(523.3 * t);
        const float shaped = body.Run(tones) + 0.6f * nasal.Run(tones);
        const double gate = std::fmin(1.0, t / 0.015) * (t > 0.62 ? std::fmax(0.0, 1.0 - (t - 0.62) / 0.08) : 1.0);
        sound[i] = shaped * static_cast<float>(gate);
    }
    Normalize(sound, 0.75f);
    return sound;
}

// A body thump, a burst of crunching noise, ringing sheet metal and falling debris.
Samples Crash() {
    Samples sound(SampleCount(1.4));
    Noise noise(51);
    LowPass crunch(2500.0, rate);
    BandPass tinkle(5200.0, 6.0, rate);
    const double partials[] = {310.0, 547.0, 823.0, 1187.0, 1571.0, 2213.0, 2890.0, 3740.0};
    const double ring[] = {0.55, 0.45, 0.4, 0.32, 0.28, 0.22, 0.18, 0.14};
    std::vector<double> debris; // moments small pieces land
    Noise chance(53);
    for (double at = 0.15; at < 1.1; at += 0.03 + 0.09 * (chance.Next() + 1.0))
        debris.push_back(at);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = 0.9 * Envelope(t, 0.002, 0.12) * std::sin(twoPi * (55.0 * t + 30.0 * (1.0 - std::exp(-t / 0.05))));
        s += crunch.Run(noise.Next()) * 1.6 * Envelope(t, 0.001, 0.18);
        for (int k = 0; k < 8; ++k)
            s += 0.12 * Envelope(t, 0.001, ring[k]) * std::sin(twoPi * partials[k] * t + k);
        double landing = 0.0;
        for (double at : debris)
            landing += Envelope(t - at, 0.001, 0.02);
        s += tinkle.Run(noise.Next()) * 0.6 * landing;
        sound[i] = static_cast<float>(s);
    }
    Normalize(sound, 0.9f);
    FadeEnds(sound, 16, SampleCount(0.2));
    return sound;
}

// A short, soft button click.
Samples Click() {
    Samples sound(SampleCount(0.05));
    Noise noise(61);
    BandPass tick(3500.0, 2.0, rate);
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        sound[i] = static_cast<float>(0.7 * Envelope(t, 0.0005, 0.006) * std::sin(twoPi * 1800.0 * t) +
                                      tick.Run(noise.Next()) * Envelope(t, 0.0002, 0.002));
    }
    Normalize(sound, 0.6f);
    FadeEnds(sound, 8, SampleCount(0.01));
    return sound;
}

void GenerateSoundEffects(const std::string& datasetDir) {
    const std::string dir = datasetDir + "garsai/";
    MakeFolder(dir);
    WriteWav(dir + "uzveda.wav", EngineStart(), rate);
    WriteWav(dir + "uzgesina.wav", EngineStop(), rate);
    WriteWav(dir + "variklis.wav", EngineLoop(), rate);
    WriteWav(dir + "ciuozia.wav", Skid(), rate);
    WriteWav(dir + "signalas.wav", Horn(), rate);
    WriteWav(dir + "susidurimas.wav", Crash(), rate);
    WriteWav(dir + "spaud.wav", Click(), rate);
}

} // namespace

REGISTER_GENERATOR(sounds, GenerateSoundEffects);
