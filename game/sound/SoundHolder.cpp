/*
 * Passes one configured sound to the SoundManager, combining its stored values with those of the
 * call.
 */
#include "game/sound/SoundHolder.h"

#include "engine/reflection/FieldCodec.h"
#include "game/sound/SoundManager.h"

void SoundHolder::Describe(Engine::TypeBuilder<SoundHolder>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_clip", &SoundHolder::m_clip)
        .Field("_maxVolume", &SoundHolder::m_maxVolume)
        .Field("_autoDelay", &SoundHolder::m_autoDelay)
        .Field("_pitchShiftRange", &SoundHolder::m_pitchShiftRange);
}

void SoundHolder::Play(float manualDelay)
{
    // A single argument is a delay, not a volume: Play(0.5f) waits half a second longer at full
    // MaxVolume.
    Play(1.0f, manualDelay);
}

void SoundHolder::Play(float customVolume, float manualDelay)
{
    SoundManager* manager = SoundManager::Instance.Get();
    if (!Clip() || !manager)
        return;
    // Delays add and volumes multiply: 0.8 with customVolume 0.5 plays at 0.4.
    manager->Play(Clip(), m_autoDelay + manualDelay, m_maxVolume * customVolume, m_pitchShiftRange);
}
