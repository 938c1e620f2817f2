#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

namespace Engine
{

/// A sound held in memory: PCM frames of one or two channels at a sampling frequency. WAV resources load
/// into clips (Resources::Load<AudioClip>("Sounds/Click")).
class AudioClip : public Asset
{
public:
    /// samples holds the frames one after another, each with one value per channel in -1..1.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    // Format
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return m_channels; }
    /// Frames per second.
    int Frequency() const { return m_frequency; }
    /// The number of frames.
    int Samples() const { return static_cast<int>(m_samples.size()) / m_channels; }
    /// Seconds.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(m_frequency); }

    // Data
    /// The frames one after another, each with one value per channel in -1..1.
    const std::vector<float>& Data() const { return m_samples; }

private:
    int m_channels;
    int m_frequency;
    std::vector<float> m_samples;
};

} // namespace Engine
