/*
 * Holds the settings of a sound and writes them to an audio source. Values enter the bounded
 * properties through setters that clamp them, and OnAfterLoad sends loaded values through the same
 * setters, so both paths share one set of limits. ConfigureSource then draws a concrete number
 * from each constant or range and passes it on.
 */
#include "framework/services/sound/SO_SoundSetting.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Sound
{

namespace
{
constexpr int MIN_PRIORITY = 0;
constexpr int MAX_PRIORITY = 256;
constexpr float MAX_PITCH = 8;
constexpr float MAX_REVERB_ZONE_MIX = 1.1f;
constexpr float MAX_DOPPLER_LEVEL = 5;
constexpr float MAX_SPREAD = 360;
constexpr float MAX_DISTANCE = 1000;

// Works on its own copy because ClampValue changes the object in place.
FloatOrRange Clamped(FloatOrRange value, float min, float max)
{
    value.ClampValue(min, max);
    return value;
}
} // namespace

void SO_SoundSetting::Describe(Engine::TypeBuilder<SO_SoundSetting>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::DataAsset>()
        .Field("clip", &SO_SoundSetting::clip, {}, open)
        .Field("mixerGroup", &SO_SoundSetting::mixerGroup, {}, open)
        .Field("cutoff", &SO_SoundSetting::cutoff, {}, open)
        .Field("delay", &SO_SoundSetting::delay, {}, open)
        .Field("bypassEffects", &SO_SoundSetting::bypassEffects, {}, open)
        .Field("bypassListenerEffects", &SO_SoundSetting::bypassListenerEffects, {}, open)
        .Field("bypassReverbZones", &SO_SoundSetting::bypassReverbZones, {}, open)
        .Field("loop", &SO_SoundSetting::loop, {}, open)
        .Field("_priority", &SO_SoundSetting::m_priority)
        .Field("_volume", &SO_SoundSetting::m_volume)
        .Field("_pitch", &SO_SoundSetting::m_pitch)
        .Field("_stereoPan", &SO_SoundSetting::m_stereoPan)
        .Field("_spatialBlend", &SO_SoundSetting::m_spatialBlend)
        .Field("_reverbZoneMix", &SO_SoundSetting::m_reverbZoneMix)
        .Field("_dopplerLevel", &SO_SoundSetting::m_dopplerLevel)
        .Field("_spread", &SO_SoundSetting::m_spread)
        .Field("audioRolloff", &SO_SoundSetting::audioRolloff, {}, open)
        .Field("_rollOffRange", &SO_SoundSetting::m_rollOffRange)
        .Field("customRolloff", &SO_SoundSetting::customRolloff, {}, open);
}

// The delay is not written to the source, so a caller that starts playback has to apply it. The
// asset itself stays unchanged, and one asset can configure many sources.
void SO_SoundSetting::ConfigureSource(Engine::AudioSource& source) const
{
    source.SetClip(clip.Get());
    source.SetOutputAudioMixerGroup(mixerGroup.Get());
    source.SetBypassEffects(bypassEffects);
    source.SetBypassListenerEffects(bypassListenerEffects);
    source.SetBypassReverbZones(bypassReverbZones);
    source.SetLoop(loop);
    source.SetPriority(m_priority.Value());
    source.SetVolume(m_volume.Value());
    // The cutoff becomes the start position within the clip assigned above.
    source.SetTime(cutoff.Value());
    source.SetPitch(m_pitch.Value());
    source.SetPanStereo(m_stereoPan.Value());
    source.SetSpatialBlend(m_spatialBlend.Value());
    source.SetReverbZoneMix(m_reverbZoneMix.Value());
    source.SetDopplerLevel(m_dopplerLevel.Value());
    source.SetSpread(m_spread.Value());
    source.SetRolloffMode(audioRolloff);
    // Both ends of this range are used as they are; unlike the other ranges, nothing is drawn from
    // it.
    source.SetMinDistance(m_rollOffRange.Min());
    source.SetMaxDistance(m_rollOffRange.Max());
    // The curve matters to the custom mode alone, so other modes do not write one.
    if (audioRolloff != Engine::AudioRolloffMode::Custom)
        return;
    // The callback shares ownership of the curve, which therefore outlives this asset if the
    // source still needs it. Without a curve, null is written so that one from an earlier setting
    // does not stay behind.
    if (customRolloff)
        source.SetCustomRolloffCurve([curve = customRolloff](float distance)
                                     { return curve->Sample(distance); });
    else
        source.SetCustomRolloffCurve(nullptr);
}

void SO_SoundSetting::SetPriority(IntOrRange priority)
{
    priority.ClampValue(MIN_PRIORITY, MAX_PRIORITY);
    m_priority = priority;
}

void SO_SoundSetting::SetVolume(FloatOrRange volume)
{
    m_volume = Clamped(volume, 0, 1);
}

void SO_SoundSetting::SetPitch(FloatOrRange pitch)
{
    // Negative pitches are not kept: -1 becomes 0.
    m_pitch = Clamped(pitch, 0, MAX_PITCH);
}

void SO_SoundSetting::SetStereoPan(FloatOrRange stereoPan)
{
    m_stereoPan = Clamped(stereoPan, -1, 1);
}

void SO_SoundSetting::SetSpatialBlend(FloatOrRange spatialBlend)
{
    m_spatialBlend = Clamped(spatialBlend, 0, 1);
}

void SO_SoundSetting::SetReverbZoneMix(FloatOrRange reverbZoneMix)
{
    m_reverbZoneMix = Clamped(reverbZoneMix, 0, MAX_REVERB_ZONE_MIX);
}

void SO_SoundSetting::SetDopplerLevel(FloatOrRange dopplerLevel)
{
    m_dopplerLevel = Clamped(dopplerLevel, 0, MAX_DOPPLER_LEVEL);
}

void SO_SoundSetting::SetSpread(FloatOrRange spread)
{
    m_spread = Clamped(spread, 0, MAX_SPREAD);
}

void SO_SoundSetting::SetRollOffRange(const FloatRange& range)
{
    // A range of (1, 5000) is stored as (1, 1000).
    m_rollOffRange = FloatRange::Clamp(range, 0, MAX_DISTANCE);
}

void SO_SoundSetting::OnAfterLoad()
{
    // Loading fills the fields without passing the setters, so each value goes through its own
    // setter here: a stored volume of 1.5 becomes 1. Cutoff and delay have no bounds and are left
    // alone. A new bounded property needs a line here too.
    SetPriority(m_priority);
    SetVolume(m_volume);
    SetPitch(m_pitch);
    SetStereoPan(m_stereoPan);
    SetSpatialBlend(m_spatialBlend);
    SetReverbZoneMix(m_reverbZoneMix);
    SetDopplerLevel(m_dopplerLevel);
    SetSpread(m_spread);
    SetRollOffRange(m_rollOffRange);
}

} // namespace Zemu::Sound
