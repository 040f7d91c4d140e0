/*
 * Implements the sound helpers. Noise is a xorshift generator. LowPass and BandPass hold filter
 * state, with coefficients that SetCutoff and SetCentre recompute for a sample rate. The
 * oscillators and the envelope are pure functions of phase or time. The last three functions edit
 * a Samples buffer in place. Each filter object keeps its state between Run calls, so one object
 * should feed one signal stream.
 */
#include "datagen/Synth.h"

#include <cmath>

float Noise::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 and subtracting 1 maps the full uint32 range to -1 up to just under 1. The
    // state never becomes zero, because the constructor forces a nonzero seed and xorshift keeps a
    // nonzero state nonzero.
    return static_cast<float>(state / 2147483648.0 - 1.0);
}

LowPass::LowPass(double cutoff, int rate) : a(0.0f) {
    SetCutoff(cutoff, rate);
}

void LowPass::SetCutoff(double cutoff, int rate) {
    // For example, 1000 Hz at 44100 Hz gives a ≈ 0.133, so each Run moves y about 13% of the way
    // toward the input.
    a = static_cast<float>(1.0 - std::exp(-twoPi * cutoff / rate));
}

float LowPass::Run(float x) {
    y += a * (x - y);
    return y;
}

BandPass::BandPass(double centre, double q, int rate) : f(0.0f), damping(static_cast<float>(1.0 / q)) {
    SetCentre(centre, rate);
}

void BandPass::SetCentre(double centre, int rate) {
    // For example, a 1000 Hz centre at 44100 Hz gives f ≈ 0.142.
    f = static_cast<float>(2.0 * std::sin(M_PI * centre / rate));
}

float BandPass::Run(float x) {
    // low is updated from the previous band before high is computed, and band is updated from that
    // new high; reordering these lines changes the filter.
    low += f * band;
    const float high = x - low - damping * band;
    band += f * high;
    return band;
}

float Saw(double phase) {
    return static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
}

float Square(double phase, double width) {
    return phase - std::floor(phase) < width ? 1.0f : -1.0f;
}

float Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Envelope(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    // An attack of 0 skips this division, because t < 0 has already returned.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

void MakeSeamless(Samples& sound, size_t overlap) {
    // The check needs at least two overlaps, so the head and the tail being blended never share
    // samples.
    if (overlap == 0 || sound.size() < 2 * overlap) return;
    const size_t length = sound.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const double t = (i + 0.5) / overlap; // equal-power cross-fade from the tail to the head
        const double in = std::sin(t * M_PI / 2.0);
        const double out = std::cos(t * M_PI / 2.0);
        // Sample 0 becomes mostly the old sound[length], which followed sound[length-1], so the
        // wrap from the new end back to the start joins without a jump.
        sound[i] = static_cast<float>(sound[i] * in + sound[length + i] * out);
    }
    sound.resize(length);
}

void Normalize(Samples& sound, float peak) {
    float largest = 0.0f;
    for (float s : sound)
        largest = std::fmax(largest, std::fabs(s));
    // Silence or an empty buffer is left as it is, which avoids dividing by zero.
    if (largest <= 0.0f) return;
    for (float& s : sound)
        s *= peak / largest;
}

void FadeEnds(Samples& sound, size_t fadeIn, size_t fadeOut) {
    for (size_t i = 0; i < fadeIn && i < sound.size(); ++i)
        sound[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut && i < sound.size(); ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
}
