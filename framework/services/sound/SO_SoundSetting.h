#pragma once

#include "framework/services/curves/XInterpolationCurve.h"

#include "framework/core/values/FloatOrRange.h"
#include "framework/core/values/FloatRange.h"
#include "framework/core/values/IntOrRange.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/files/DataAsset.h"

#include <memory>

namespace Zemu::Sound
{

/// A sound as a data asset: clip, mixer group, flags and, for every numeric audio property, a constant or
/// a range drawn anew at every use. The setters clamp the value or range into the property's bounds.
class SO_SoundSetting : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_SoundSetting>& type);

    /// Writes every property to source as playback does, drawing each value anew, without playing.
    void ConfigureSource(Engine::AudioSource& source) const;

    // Clamped properties
    /// 0 (highest) to 256; 128 by default.
    const IntOrRange& Priority() const { return m_priority; }
    void SetPriority(IntOrRange priority);
    /// 0 to 1; 1 by default.
    const FloatOrRange& Volume() const { return m_volume; }
    void SetVolume(FloatOrRange volume);
    /// 0 to 8; 1 by default.
    const FloatOrRange& Pitch() const { return m_pitch; }
    void SetPitch(FloatOrRange pitch);
    /// -1 to 1; 0 by default.
    const FloatOrRange& StereoPan() const { return m_stereoPan; }
    void SetStereoPan(FloatOrRange stereoPan);
    /// 0 (2D) to 1 (3D); 0 by default.
    const FloatOrRange& SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(FloatOrRange spatialBlend);
    /// 0 to 1.1; 1 by default.
    const FloatOrRange& ReverbZoneMix() const { return m_reverbZoneMix; }
    void SetReverbZoneMix(FloatOrRange reverbZoneMix);
    /// 0 to 5; 1 by default.
    const FloatOrRange& DopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(FloatOrRange dopplerLevel);
    /// 0 to 360 degrees; 0 by default.
    const FloatOrRange& Spread() const { return m_spread; }
    void SetSpread(FloatOrRange spread);
    /// The minimum and maximum distance, within 0 to 1000; (1, 500) by default.
    const FloatRange& RollOffRange() const { return m_rollOffRange; }
    void SetRollOffRange(const FloatRange& range);

    /// Clamps stored values into their bounds.
    void OnAfterLoad() override;

    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<Engine::AudioMixerGroup> mixerGroup;
    /// Seconds skipped at the start of the clip.
    FloatOrRange cutoff;
    /// Seconds before playback.
    FloatOrRange delay;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool loop = false;
    Engine::AudioRolloffMode audioRolloff = Engine::AudioRolloffMode::Logarithmic;
    /// The gain over distance / maximum distance, used when audioRolloff is Custom; none by default.
    std::shared_ptr<Curves::XInterpolationCurve> customRolloff;

private:
    IntOrRange m_priority{128};
    FloatOrRange m_volume{1.0f};
    FloatOrRange m_pitch{1.0f};
    FloatOrRange m_stereoPan{0.0f};
    FloatOrRange m_spatialBlend{0.0f};
    FloatOrRange m_reverbZoneMix{1.0f};
    FloatOrRange m_dopplerLevel{1.0f};
    FloatOrRange m_spread{0.0f};
    FloatRange m_rollOffRange{1, 500};
};

} // namespace Zemu::Sound
