// Small sound-synthesis tools shared by the generators of the sound effects and the
// music: oscillators, noise, filters and loop seams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

typedef std::vector<float> Samples;

const double twoPi = 6.283185307179586;

// Repeatable white noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    float Next();

private:
    uint32_t state;
};

// One-pole low-pass; cutoff in Hz.
class LowPass {
public:
    LowPass(double cutoff, int rate);
    float Run(float x);
    void SetCutoff(double cutoff, int rate);

private:
    float a;
    float y = 0.0f;
};

// Two-pole resonant band-pass (state-variable filter).
class BandPass {
public:
    BandPass(double centre, double q, int rate);
    float Run(float x);
    void SetCentre(double centre, int rate);

private:
    float f;
    float damping;
    float low = 0.0f, band = 0.0f;
};

// Band-limited-enough shapes of a phase in cycles.
float Saw(double phase);
float Square(double phase, double width = 0.5);
float Triangle(double phase);

// Attack in seconds, then an exponential decay with the given time constant.
float Envelope(double t, double attack, double decay);

// Makes the sound loop without a seam: the last `overlap` samples are cross-faded
// into the first ones, and the sound is shortened by that much.
void MakeSeamless(Samples& sound, size_t overlap);
// Scales the sound so that its largest sample is `peak`.
void Normalize(Samples& sound, float peak);
// Short fades at both ends, so a one-shot sound starts and ends without a click.
void FadeEnds(Samples& sound, size_t fadeIn, size_t fadeOut);
