/*
 * Synthesizes each sound effect by mixing notes and filtered noise into a new signal. The
 * functions share no state, and their noise generators are local with fixed seeds, so each can be
 * changed without altering the others. The order inside is mix, then echo, then finish, because
 * the echo changes the level and leaves a tail that the closing fade has to end.
 */
#include "SoundEffects.h"

#include "Biquad.h"
#include "Noise.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace SoundGen
{
namespace
{

constexpr float EFFECT_PEAK = 0.7f;

/// Normalises to the common peak and closes both ends against clicks.
Signal Finished(Signal signal)
{
    // Fading comes last, so a peak that lies inside one of the fades ends up below EFFECT_PEAK.
    signal.Normalize(EFFECT_PEAK);
    signal.FadeEnds(0.001, 0.02);
    return signal;
}

/// A burst of noise through a band-pass filter, falling with time constant decay.
std::vector<float> NoiseBurst(std::uint32_t seed, double seconds, float frequency, float q, double decay)
{
    // Noise and filter are made anew for each burst, so the same arguments give the same samples.
    Noise noise(seed);
    Biquad filter(Biquad::Kind::BandPass, frequency, q);
    std::vector<float> sound(static_cast<std::size_t>(seconds * Signal::RATE));
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        sound[i] = filter.Process(noise.Next()) * Synth::Strike(t, 0.0005, decay, seconds);
    }
    return sound;
}

} // namespace

Signal SoundEffects::TileRotate()
{
    // Two knocks 65 ms apart, the second lower and softer. Their bursts use different seeds, so
    // the noise of the second isn't a copy of the first.
    Signal signal(1, 0.16);
    signal.Mix(Synth::Glide(1500, 900, 0.05, 0.012), 0.0, 1.0f);
    signal.Mix(NoiseBurst(11, 0.03, 3200, 1.2f, 0.005), 0.0, 0.6f);
    signal.Mix(Synth::Glide(1150, 800, 0.05, 0.010), 0.065, 0.55f);
    signal.Mix(NoiseBurst(12, 0.03, 2600, 1.2f, 0.004), 0.065, 0.35f);
    return Finished(std::move(signal));
}

Signal SoundEffects::BoardRotate()
{
    const double length = 0.75;
    Signal signal(2, length);
    Noise noise(21);
    Biquad band(Biquad::Kind::BandPass, 500, 1.8f);
    Biquad low(Biquad::Kind::LowPass, 220, 0.7f);
    const int frames = signal.Frames();
    for (int frame = 0; frame < frames; ++frame)
    {
        // Runs from 0 to just below 1, so sweep rises from 0 to 1 in the middle and falls back
        // without going negative, which the fractional power below relies on.
        double x = static_cast<double>(frame) / frames;
        double sweep = std::sin(std::numbers::pi * x);
        // The band's centre moves from 450 Hz to 1950 Hz at the middle and back again.
        band.SetFrequency(static_cast<float>(450 + 1500 * sweep * sweep));
        // Drawn once per frame, so both filters shape the same noise.
        float white = noise.Next();
        float value =
            (band.Process(white) + 0.8f * low.Process(white)) * static_cast<float>(std::pow(sweep, 1.6));
        // The air moves across from left to right.
        float angle = static_cast<float>((0.15 + 0.7 * x) * std::numbers::pi / 2);
        // The angle goes from 13.5 to 76.5 degrees, so neither side falls fully silent, and cosine
        // and sine keep the total power even during the move.
        signal.Add(frame, 0, value * std::cos(angle));
        signal.Add(frame, 1, value * std::sin(angle));
    }
    return Finished(std::move(signal));
}

Signal SoundEffects::BallLand()
{
    Signal signal(1, 0.35);
    signal.Mix(Synth::Glide(120, 50, 0.3, 0.07), 0.0, 1.0f);
    Noise noise(31);
    Biquad low(Biquad::Kind::LowPass, 700, 0.7f);
    // Built here and not with NoiseBurst, which has a band-pass filter, while this knock needs a
    // low-pass one to keep its low end.
    std::vector<float> knock(static_cast<std::size_t>(0.06 * Signal::RATE));
    for (std::size_t i = 0; i < knock.size(); ++i)
        knock[i] = low.Process(noise.Next()) *
                   Synth::Strike(static_cast<double>(i) / Signal::RATE, 0.001, 0.012, 0.06);
    signal.Mix(knock, 0.0, 0.9f);
    return Finished(std::move(signal));
}

Signal SoundEffects::Goal()
{
    Signal signal(2, 1.9);
    const double notes[] = {84, 88, 91, 96}; // C6 E6 G6 C7
    const float pans[] = {-0.3f, 0.1f, 0.3f, 0.0f};
    // The notes enter 85 ms apart; the last one is longer and louder.
    for (int i = 0; i < 4; ++i)
        signal.Mix(Synth::Bell(Synth::Midi(notes[i]), i == 3 ? 1.5 : 1.0), 0.085 * i, i == 3 ? 0.8f : 0.6f,
                   pans[i]);
    // Starts together with the last bell, 3 * 0.085 = 0.255 s; both times have to change together.
    signal.Mix(Synth::Pluck(Synth::Midi(60), 1.2, 0.3f), 0.255, 0.25f);
    // Without wrapping, echoes past the signal's 1.9 s are dropped.
    signal.Echo(0.17, 0.23, 0.3f, 0.25f, 0.5f, false);
    return Finished(std::move(signal));
}

Signal SoundEffects::ButtonClick()
{
    Signal signal(1, 0.07);
    signal.Mix(Synth::Glide(2200, 1300, 0.04, 0.007), 0.0, 1.0f);
    signal.Mix(NoiseBurst(51, 0.02, 4000, 1.5f, 0.003), 0.0, 0.3f);
    // Doesn't use Finished: the click gets a lower peak of 0.5, and its closing fade is 10 ms
    // because the whole sound lasts only 70 ms.
    signal.Normalize(0.5f);
    signal.FadeEnds(0.001, 0.01);
    return signal;
}

Signal SoundEffects::PartUnlock()
{
    Signal signal(2, 2.6);
    struct Note
    {
        double start, seconds, midi;
        float gain, pan;
    };
    // Three short notes start 0.15 s apart and are asked for 0.16 s, so they just overlap. The
    // other four start together at 0.45 s as the closing chord, which the bell below joins.
    const Note notes[] = {
        {0.00, 0.16, 67, 0.7f, -0.2f}, {0.15, 0.16, 72, 0.7f, 0.2f},   {0.30, 0.16, 76, 0.7f, -0.1f},
        {0.45, 1.50, 79, 0.9f, 0.0f},  {0.45, 1.50, 72, 0.45f, -0.4f}, {0.45, 1.50, 76, 0.45f, 0.4f},
        {0.45, 1.50, 60, 0.4f, 0.0f},
    };
    for (const Note& note : notes)
        signal.Mix(Synth::Brass(Synth::Midi(note.midi), note.seconds), note.start, note.gain, note.pan);
    signal.Mix(Synth::Bell(Synth::Midi(91), 1.2), 0.45, 0.25f, 0.3f);
    signal.Echo(0.21, 0.29, 0.3f, 0.3f, 0.45f, false);
    return Finished(std::move(signal));
}

Signal SoundEffects::JewelGain()
{
    Signal signal(2, 1.3);
    Noise random(61);
    const double scale[] = {88, 91, 93, 96, 98, 100, 103}; // E6 G6 A6 C7 D7 E7 G7
    for (int i = 0; i < 7; ++i)
    {
        // Each note is off pitch by up to 0.3 percent. The generator is drawn from twice per note,
        // pitch first and then pan, so another draw in between would change all later notes.
        double frequency = Synth::Midi(scale[i]) * (1.0 + random.Range(-0.003f, 0.003f));
        signal.Mix(Synth::Bell(frequency, 0.6), 0.055 * i, 0.5f + 0.05f * i, random.Range(-0.6f, 0.6f));
    }
    Noise noise(62);
    Biquad high(Biquad::Kind::HighPass, 7000, 0.7f);
    std::vector<float> shimmer(static_cast<std::size_t>(0.7 * Signal::RATE));
    for (std::size_t i = 0; i < shimmer.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        // Swings between 0 and 1, 23 times a second.
        float flutter = 0.5f + 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 23 * t));
        shimmer[i] = high.Process(noise.Next()) * flutter * Synth::Strike(t, 0.15, 0.15, 0.7);
    }
    // The same shimmer is mixed twice, 40 ms apart on opposite sides, which spreads it across the
    // stereo picture.
    signal.Mix(shimmer, 0.05, 0.06f, -0.2f);
    signal.Mix(shimmer, 0.09, 0.06f, 0.2f);
    signal.Echo(0.13, 0.19, 0.3f, 0.3f, 0.6f, false);
    return Finished(std::move(signal));
}

Signal SoundEffects::Teleport()
{
    const double length = 0.6;
    Signal signal(1, length);
    std::vector<float> sweep(static_cast<std::size_t>(length * Signal::RATE));
    double phases[2] = {0.0, 0.0};
    // The second voice is 1.2 percent higher, so the two beat against each other.
    const double detune[2] = {1.0, 1.012};
    for (std::size_t i = 0; i < sweep.size(); ++i)
    {
        double t = static_cast<double>(i) / Signal::RATE;
        // Rises by equal ratios, not equal steps: from 280 Hz to 1400 Hz, passing about 626 Hz
        // halfway. The second factor wavers it by 3 percent, 16 times a second.
        double frequency = 280.0 * std::pow(1400.0 / 280.0, t / length) *
                           (1.0 + 0.03 * std::sin(2 * std::numbers::pi * 16 * t));
        double value = 0.0;
        for (int voice = 0; voice < 2; ++voice)
        {
            // The phase is summed up sample by sample, since computing it from t with a changing
            // frequency would make the wave jump.
            phases[voice] += 2 * std::numbers::pi * frequency * detune[voice] / Signal::RATE;
            value += std::sin(phases[voice]) + 0.3 * std::sin(2 * phases[voice]);
        }
        // Squared below, this is zero at both ends and full in the middle.
        double envelope = std::sin(std::numbers::pi * t / length);
        sweep[i] = static_cast<float>(value * envelope * envelope);
    }
    signal.Mix(sweep, 0.0, 1.0f);
    signal.Echo(0.07, 0.07, 0.35f, 0.3f, 0.5f, false);
    return Finished(std::move(signal));
}

Signal SoundEffects::TrophyWin()
{
    Signal signal(2, 2.4);
    const double arpeggio[] = {72, 76, 79, 84}; // C5 E5 G5 C6
    // Notes enter every 0.11 s and move from left to right in steps of 0.2. The chord and the bell
    // follow at 0.44 s, where a fifth note would fall.
    for (int i = 0; i < 4; ++i)
        signal.Mix(Synth::Pluck(Synth::Midi(arpeggio[i]), 1.6, 0.6f), 0.11 * i, 0.6f, -0.3f + 0.2f * i);
    const double chord[] = {60, 67, 72, 76, 79, 84};
    // Alternates the chord's notes between left and right.
    for (int i = 0; i < 6; ++i)
        signal.Mix(Synth::Pad(Synth::Midi(chord[i]), 1.8, 0.05, 1.2), 0.44, 0.22f, (i % 2 ? 0.35f : -0.35f));
    signal.Mix(Synth::Bell(Synth::Midi(96), 1.6), 0.44, 0.35f, 0.0f);
    signal.Echo(0.19, 0.26, 0.3f, 0.25f, 0.5f, false);
    return Finished(std::move(signal));
}

Signal SoundEffects::TrophyFail()
{
    Signal signal(2, 1.6);
    const double falling[] = {67, 63, 60}; // G4 E flat 4 C4
    // Starts at 0, 0.16 and 0.32 s, moving from right to left.
    for (int i = 0; i < 3; ++i)
        signal.Mix(Synth::Pluck(Synth::Midi(falling[i]), 0.9, 0.3f), 0.16 * i, 0.5f, 0.25f - 0.25f * i);
    // Enters with the third note, so 0.32 has to follow any change to the 0.16 s spacing.
    signal.Mix(Synth::Pad(Synth::Midi(48), 1.2, 0.05, 0.8), 0.32, 0.18f, 0.0f);
    signal.Echo(0.17, 0.23, 0.2f, 0.18f, 0.6f, false);
    return Finished(std::move(signal));
}

} // namespace SoundGen
