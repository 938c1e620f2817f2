/*
 * Builds an in-memory sound clip from decoded samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/diagnostics/Assert.h"

#include <algorithm>

namespace Engine
{

// Out-of-range formats are replaced, 3 channels by 1 and frequency 0 by 1, so Samples() and
// Length() never divide by zero.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : Asset(std::move(name)), m_channels(channels == 2 ? 2 : 1), m_frequency(std::max(frequency, 1)),
      m_samples(std::move(samples))
{
    ENGINE_ASSERT(channels == 1 || channels == 2, "an audio clip has one or two channels");
    ENGINE_ASSERT(frequency > 0, "an audio clip needs a positive frequency");
}

} // namespace Engine
