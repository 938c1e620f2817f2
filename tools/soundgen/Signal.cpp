/*
 * Holds interleaved samples that sounds are added to, then processed in place. Mix sums without
 * any limit, so Normalize belongs after the last Mix and Echo.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen
{

// Rounds to whole frames before multiplying by the channels, so the buffer never ends inside a
// frame: 0.75 s in stereo is 33075 frames and 66150 samples.
Signal::Signal(int channels, double seconds)
    : m_channels(channels), m_samples(static_cast<std::size_t>(std::lround(seconds * RATE)) * channels, 0.0f)
{
}

void Signal::Mix(const std::vector<float>& sound, double startSeconds, float gain, float pan, bool wrap)
{
    const int frames = Frames();
    const int start = static_cast<int>(std::lround(startSeconds * RATE));
    // Maps pan -1..1 to an angle of 0..pi/2. In the centre both gains are about 0.707, and their
    // squares add up to 1 at every position. Mono ignores pan and uses gain 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float gains[2] = {m_channels == 1 ? 1.0f : std::cos(angle), std::sin(angle)};
    for (std::size_t i = 0; i < sound.size(); ++i)
    {
        int frame = start + static_cast<int>(i);
        if (frame >= frames)
        {
            if (!wrap)
                break;
            // The remainder also handles a sound longer than the signal, which then goes round
            // several times.
            frame %= frames;
        }
        for (int channel = 0; channel < m_channels; ++channel)
            Add(frame, channel, sound[i] * gain * gains[channel]);
    }
}

void Signal::Echo(double leftDelay, double rightDelay, float feedback, float wet, float damping, bool wrap)
{
    const int frames = Frames();
    // When wrapping, the same dry sound runs through the delay line three times without clearing
    // it, and only the last pass is stored. Its start therefore already holds the echoes of the
    // end.
    const int passes = wrap ? 3 : 1;
    for (int channel = 0; channel < m_channels; ++channel)
    {
        const double delay = channel == 0 ? leftDelay : rightDelay;
        // At least one sample long, so the remainder below never divides by zero.
        std::vector<float> line(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(delay * RATE))),
                                0.0f);
        std::vector<float> dry(frames);
        for (int frame = 0; frame < frames; ++frame)
            dry[frame] = Get(frame, channel);
        std::size_t at = 0;
        float damped = 0.0f;
        for (int pass = 0; pass < passes; ++pass)
            for (int frame = 0; frame < frames; ++frame)
            {
                // Reads the line before overwriting it, which gives the value from one delay ago.
                // The smoothing dulls each repeat further; a damping of 1 would leave the echo as
                // it is.
                damped += damping * (line[at] - damped);
                line[at] = dry[frame] + damped * feedback;
                at = (at + 1) % line.size();
                if (pass == passes - 1)
                    m_samples[frame * m_channels + channel] = dry[frame] + wet * damped;
            }
    }
}

void Signal::Normalize(float peak)
{
    float loudest = 0.0f;
    for (float sample : m_samples)
        loudest = std::max(loudest, std::fabs(sample));
    // Silence has no peak to scale by and would divide by zero.
    if (loudest <= 0.0f)
        return;
    for (float& sample : m_samples)
        sample *= peak / loudest;
}

void Signal::FadeEnds(double fadeIn, double fadeOut)
{
    const int frames = Frames();
    const int in = std::min(frames, static_cast<int>(fadeIn * RATE));
    const int out = std::min(frames, static_cast<int>(fadeOut * RATE));
    for (int frame = 0; frame < frames; ++frame)
    {
        float gain = 1.0f;
        // A fade of zero length never enters its branch, so there is no division by zero. In a
        // short sound the two fades may overlap and their gains multiply.
        if (frame < in)
            gain *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * frame / in);
        if (frame >= frames - out)
            gain *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (frames - 1 - frame) / out);
        for (int channel = 0; channel < m_channels; ++channel)
            m_samples[frame * m_channels + channel] *= gain;
    }
}

} // namespace SoundGen
