/*
 * Shifts priority, volume, pitch and stereo pan by optional offsets times a multiplier. The
 * offsets can go straight onto an audio source, changing its current values, or into a copy of a
 * sound setting, leaving the original untouched. Both paths skip offsets without a value and round
 * priority steps the same way.
 */
#include "framework/services/sound/SO_SoundSettingModifier.h"

#include "framework/services/sound/SO_SoundSetting.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <climits>

namespace Zemu::Sound
{

namespace
{
/// offset x multiplier to the nearest integer, halves to even.
int PriorityStep(int offset, float multiplier)
{
    // An offset of 5 at multiplier 0.5 gives 2.5 and so 2; an offset of 7 gives 3.5 and so 4.
    return Helpers::ZemuMath::ApplyRounding(static_cast<float>(offset) * multiplier, IntRounding::Regular);
}
} // namespace

void SO_SoundSettingModifier::Describe(Engine::TypeBuilder<SO_SoundSettingModifier>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::DataAsset>()
        .Field("priority", &SO_SoundSettingModifier::priority, {}, open)
        .Field("volume", &SO_SoundSettingModifier::volume, {}, open)
        .Field("pitch", &SO_SoundSettingModifier::pitch, {}, open)
        .Field("stereoPan", &SO_SoundSettingModifier::stereoPan, {}, open);
}

std::unique_ptr<SO_SoundSettingModifier> SO_SoundSettingModifier::Create(std::optional<int> newPriority,
                                                                         std::optional<float> newVolume,
                                                                         std::optional<float> newPitch,
                                                                         std::optional<float> newStereoPan)
{
    auto modifier = std::make_unique<SO_SoundSettingModifier>();
    modifier->priority = XNullable<int>(newPriority);
    modifier->volume = XNullable<float>(newVolume);
    modifier->pitch = XNullable<float>(newPitch);
    modifier->stereoPan = XNullable<float>(newStereoPan);
    return modifier;
}

void SO_SoundSettingModifier::ApplyToAudioSource(Engine::AudioSource& source, float multiplier) const
{
    if (priority.HasValue())
    {
        // Added in a wider type and then limited to the int range, since the sum of two ints could
        // overflow.
        long long sum =
            static_cast<long long>(source.Priority()) + PriorityStep(priority.Value(), multiplier);
        source.SetPriority(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    }
    // Builds on the source's present value, so repeated calls add up: volume 0.5 with offset 0.2
    // at multiplier 0.5 becomes 0.6, then 0.7. Configure the source anew before applying a
    // modifier again.
    if (volume.HasValue())
        source.SetVolume(source.Volume() + volume.Value() * multiplier);
    if (pitch.HasValue())
        source.SetPitch(source.Pitch() + pitch.Value() * multiplier);
    if (stereoPan.HasValue())
        source.SetPanStereo(source.PanStereo() + stereoPan.Value() * multiplier);
}

std::unique_ptr<SO_SoundSetting>
SO_SoundSettingModifier::CreatePatchedSoundSetting(const SO_SoundSetting& setting, float multiplier) const
{
    std::unique_ptr<SO_SoundSetting> patched = Engine::DataAsset::Copy(setting);
    if (!patched)
        return nullptr;
    if (priority.HasValue())
        patched->SetPriority(setting.Priority() + PriorityStep(priority.Value(), multiplier));
    // The single draw fixes the value for the copy's life: 0.9 drawn from a range, plus 0.2, gives
    // 1.1, which the setter stores as 1. Properties without an offset keep their ranges from the
    // copy.
    if (volume.HasValue())
        patched->SetVolume(setting.Volume().Value() + volume.Value() * multiplier);
    if (pitch.HasValue())
        patched->SetPitch(setting.Pitch().Value() + pitch.Value() * multiplier);
    if (stereoPan.HasValue())
        patched->SetStereoPan(setting.StereoPan().Value() + stereoPan.Value() * multiplier);
    return patched;
}

} // namespace Zemu::Sound
