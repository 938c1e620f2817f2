/*
 * Renders single notes as sums of sines, or as one gliding sine, into a fresh vector of samples
 * shaped by an envelope. Pluck, Bell and Glide multiply by Strike for that envelope, while Pad and
 * Brass build theirs straight from RaisedCosine. No state is kept between calls, so notes can be
 * rendered in any order. Summed partials aren't held within -1 to 1, so levels are left to the
 * caller.
 */
#include "Synth.h"

#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen
{
namespace
{

constexpr double TAU = 2.0 * std::numbers::pi;
// Harmonics from here up (19845 Hz at 44.1 kHz) are left out, since past half the rate they would
// fold back as false lower tones.
constexpr double NYQUIST_MARGIN = 0.45 * Signal::RATE;
/// Bell modes above this would only add a hiss-like edge.
constexpr double BELL_CEILING = 12000.0;
/// The last seconds of a note over which Strike closes to zero.
constexpr double CLOSE = 0.01;

// Drops any part frame: 0.5 s gives 22050. A negative length counts as zero and yields an empty
// sound.
std::size_t FramesOf(double seconds)
{
    return static_cast<std::size_t>(std::max(0.0, seconds) * Signal::RATE);
}

// Eases from 0 to 1 with flat ends, so fades don't click. Without the clamp the cosine would swing
// back down once x passed 1.
double RaisedCosine(double x)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

} // namespace

double Synth::Midi(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Synth::Strike(double t, double attack, double decay, double length)
{
    double rise = attack > 0 ? RaisedCosine(t / attack) : 1.0;
    // Stays at 1 until the attack is over, so the fall starts from the full level. decay is a
    // divisor and must be above zero.
    double fall = std::exp(-std::max(0.0, t - attack) / decay);
    double close = RaisedCosine((length - t) / CLOSE);
    return static_cast<float>(rise * fall * close);
}

std::vector<float> Synth::Pluck(double frequency, double seconds, float brightness)
{
    std::vector<float> sound(FramesOf(seconds));
    const int harmonics = 8;
    for (int n = 1; n <= harmonics && n * frequency < NYQUIST_MARGIN; ++n)
    {
        // Brightness 0 puts the second harmonic at 2^-2.2, about 0.22 of the first; brightness 1
        // puts it at 0.5.
        const double amplitude = std::pow(n, -(2.2 - 1.2 * brightness));
        // Scales with the note's length: over 1 s the first harmonic decays in 0.35 s and the
        // eighth in about 0.07 s.
        const double decay = seconds * 0.35 / (1.0 + 0.6 * (n - 1));
        for (std::size_t i = 0; i < sound.size(); ++i)
        {
            double t = static_cast<double>(i) / Signal::RATE;
            sound[i] += static_cast<float>(amplitude * std::sin(TAU * n * frequency * t)) *
                        Strike(t, 0.004, decay, seconds);
        }
    }
    return sound;
}

std::vector<float> Synth::Bell(double frequency, double seconds)
{
    struct Mode
    {
        double ratio, amplitude, decay;
    };
    static constexpr Mode modes[] = {
        {1.0, 1.0, 0.35}, {2.76, 0.35, 0.16}, {5.40, 0.12, 0.08}, {8.93, 0.05, 0.04}};
    std::vector<float> sound(FramesOf(seconds));
    for (const Mode& mode : modes)
    {
        // At 2000 Hz the third mode (10800 Hz) stays and the fourth (17860 Hz) is skipped.
        if (mode.ratio * frequency >= BELL_CEILING)
            continue;
        for (std::size_t i = 0; i < sound.size(); ++i)
        {
            double t = static_cast<double>(i) / Signal::RATE;
            sound[i] += static_cast<float>(mode.amplitude * std::sin(TAU * mode.ratio * frequency * t)) *
                        Strike(t, 0.002, seconds * mode.decay, seconds);
        }
    }
    return sound;
}

std::vector<float> Synth::Pad(double frequency, double seconds, double attack, double release)
{
    std::vector<float> sound(FramesOf(seconds));
    // Four cents down and up; at 440 Hz the two tones lie about 2 Hz apart and beat slowly.
    const double detune[] = {std::pow(2.0, -4.0 / 1200.0), std::pow(2.0, 4.0 / 1200.0)};
    for (double factor : detune)
        for (int n = 1; n <= 5 && n * frequency * factor < NYQUIST_MARGIN; ++n)
        {
            const double amplitude = 0.5 * std::pow(n, -1.8);
            for (std::size_t i = 0; i < sound.size(); ++i)
            {
                double t = static_cast<double>(i) / Signal::RATE;
                sound[i] += static_cast<float>(amplitude * std::sin(TAU * n * frequency * factor * t + n));
            }
        }
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        // The n phase offset above means the raw sum doesn't start at zero, so this fade supplies
        // the silent start. attack and release are divisors and must be above zero.
        sound[i] *= static_cast<float>(RaisedCosine(t / attack) * RaisedCosine((seconds - t) / release));
    }
    return sound;
}

std::vector<float> Synth::Brass(double frequency, double seconds)
{
    std::vector<float> sound(FramesOf(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        double vibrato = 1.0 + 0.004 * RaisedCosine((t - 0.25) / 0.3) * std::sin(TAU * 5.5 * t);
        // Adds up phase step by step, because multiplying a varying frequency by t would make the
        // pitch swing grow as the note goes on.
        phase += TAU * frequency * vibrato / Signal::RATE;
        // Climbs from 0.35 to 0.7 in 0.06 s, then settles to 0.6 by 0.36 s. Higher values weaken
        // the upper harmonics less.
        double brightness = 0.35 + 0.35 * RaisedCosine(t / 0.06) - 0.1 * RaisedCosine((t - 0.06) / 0.3);
        double value = 0.0;
        for (int n = 1; n <= 10 && n * frequency < NYQUIST_MARGIN; ++n)
            value += std::pow(brightness, n - 1) / n * std::sin(n * phase);
        double envelope = RaisedCosine(t / 0.04) * RaisedCosine((seconds - t) / 0.15);
        sound[i] = static_cast<float>(value * envelope);
    }
    return sound;
}

std::vector<float> Synth::Glide(double fromFrequency, double toFrequency, double seconds, double decaySeconds)
{
    std::vector<float> sound(FramesOf(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        // Equal times give equal pitch steps: 200 to 800 Hz passes 400 Hz halfway. Both ends must
        // be above zero.
        double frequency = fromFrequency * std::pow(toFrequency / fromFrequency, std::min(1.0, t / seconds));
        phase += TAU * frequency / Signal::RATE;
        sound[i] = static_cast<float>(std::sin(phase)) * Strike(t, 0.002, decaySeconds, seconds);
    }
    return sound;
}

} // namespace SoundGen
