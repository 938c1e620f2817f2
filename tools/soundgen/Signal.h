#pragma once

#include <vector>

namespace SoundGen
{

/// A sound being built: frames of one or two channels at 44.1 kHz, as floats.
class Signal
{
public:
    static constexpr int RATE = 44100;

    Signal(int channels, double seconds);

    int Channels() const { return m_channels; }
    int Frames() const { return static_cast<int>(m_samples.size()) / m_channels; }
    /// The frames one after another, each with one value per channel.
    const std::vector<float>& Samples() const { return m_samples; }
    float Get(int frame, int channel) const { return m_samples[frame * m_channels + channel]; }
    void Add(int frame, int channel, float value) { m_samples[frame * m_channels + channel] += value; }

    // Building
    /// Adds a mono sound from startSeconds on, panned from -1 (left) to 1 (right) at equal power. With
    /// wrap the frames past the end continue at the start (a loop), otherwise they are dropped.
    void Mix(const std::vector<float>& sound, double startSeconds, float gain, float pan = 0.0f,
             bool wrap = false);
    /// Feeds every channel through a damped feedback delay (seconds per channel, the first for mono) and
    /// adds its output at wet. With wrap the echoes of the end carry over into the start.
    void Echo(double leftDelay, double rightDelay, float feedback, float wet, float damping, bool wrap);

    // Finishing
    /// Scales so the loudest sample reaches peak.
    void Normalize(float peak);
    /// Raised-cosine fades over the first and last seconds.
    void FadeEnds(double fadeIn, double fadeOut);

private:
    int m_channels;
    std::vector<float> m_samples;
};

} // namespace SoundGen
