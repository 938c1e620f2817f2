/*
 * Fades the global listener volume toward the mute state. Setting the state only changes the
 * target; Update does the moving, so a change made in mid-fade turns around from the current
 * volume.
 */
#include "framework/services/sound/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu::Sound
{

void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& type)
{
    type.Base<XSingletonBehaviour<SoundManager>>()
        .Field("_muteFadeDuration", &SoundManager::m_muteFadeDuration, {{"Range", "0,2"}})
        .Method("SetIsMuted", &SoundManager::SetIsMuted);
}

void SoundManager::SingletonInit()
{
    m_isMuted = Engine::AudioListener::Volume() == 0;
}

void SoundManager::Update()
{
    const float target = m_isMuted ? 0.0f : 1.0f;
    const float volume = Engine::AudioListener::Volume();
    if (volume == target)
        return;
    // A 0.02 s frame with a 0.5 s fade moves 0.04, so a whole fade takes about 25 frames. A
    // duration of zero or less gives step 1, which covers the full span at once and avoids the
    // division.
    const float step = m_muteFadeDuration > 0 ? Engine::Time::DeltaTime() / m_muteFadeDuration : 1.0f;
    Engine::AudioListener::SetVolume(Engine::Mathf::MoveTowards(volume, target, step));
}

} // namespace Zemu::Sound
