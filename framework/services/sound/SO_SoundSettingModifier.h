#pragma once

#include "framework/core/values/XNullable.h"

#include "engine/files/DataAsset.h"

#include <memory>
#include <optional>

namespace Engine
{
class AudioSource;
}

namespace Zemu::Sound
{

class SO_SoundSetting;

/// Optional offsets to a sound setting, scaled by a multiplier when they are applied; an offset takes
/// part only when it has a value.
class SO_SoundSettingModifier : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_SoundSettingModifier>& type);

    /// A new modifier held in memory.
    static std::unique_ptr<SO_SoundSettingModifier> Create(std::optional<int> priority = std::nullopt,
                                                           std::optional<float> volume = std::nullopt,
                                                           std::optional<float> pitch = std::nullopt,
                                                           std::optional<float> stereoPan = std::nullopt);

    /// Adds offset x multiplier to the source's priority (rounded to the nearest, halves to even), volume,
    /// pitch and stereo pan.
    void ApplyToAudioSource(Engine::AudioSource& source, float multiplier) const;
    /// A copy of setting (named "<name> (Copy)"; null, after an error, when it cannot be copied) in which
    /// each offset property is one draw plus offset x multiplier, stored as a constant through the clamping
    /// setter.
    std::unique_ptr<SO_SoundSetting> CreatePatchedSoundSetting(const SO_SoundSetting& setting,
                                                               float multiplier) const;

    XNullable<int> priority;
    XNullable<float> volume;
    XNullable<float> pitch;
    XNullable<float> stereoPan;
};

} // namespace Zemu::Sound
