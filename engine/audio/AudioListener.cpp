/*
 * Connects listener components and the global volume and pause to the running runtime's audio
 * system. Enabling a listener registers it there and disabling removes it. Setters create the
 * system when needed, while getters only look for an existing one and otherwise return defaults.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine
{
namespace
{

/// The running runtime's audio system, made on first use; null (with a warning) without a runtime.
AudioSystem* SystemFor(const char* operation)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        return &runtime->System<AudioSystem>();
    Log::Warning(std::string("AudioListener: ") + operation + " needs a running runtime; nothing changes.");
    return nullptr;
}

} // namespace

void AudioListener::Describe(TypeBuilder<AudioListener>& type)
{
    type.Base<Behaviour>().DisallowMultiple();
}

float AudioListener::Volume()
{
    Runtime* runtime = Runtime::TryCurrent();
    // FindSystem may give null, which reads as full volume; asking for the volume doesn't create
    // an audio system.
    AudioSystem* system = runtime ? runtime->FindSystem<AudioSystem>() : nullptr;
    return system ? system->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume)
{
    if (AudioSystem* system = SystemFor("SetVolume"))
        system->SetListenerVolume(volume);
}

bool AudioListener::Pause()
{
    Runtime* runtime = Runtime::TryCurrent();
    AudioSystem* system = runtime ? runtime->FindSystem<AudioSystem>() : nullptr;
    // Without a runtime or an audio system nothing counts as paused.
    return system && system->ListenerPaused();
}

void AudioListener::SetPause(bool paused)
{
    if (AudioSystem* system = SystemFor("SetPause"))
        system->SetListenerPaused(paused);
}

void AudioListener::OnEnable()
{
    Runtime::Current().System<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable()
{
    // Unlike OnEnable, this tolerates a missing runtime or system, and it doesn't create a system
    // only to remove a listener from it.
    Runtime* runtime = Runtime::TryCurrent();
    if (AudioSystem* system = runtime ? runtime->FindSystem<AudioSystem>() : nullptr)
        system->RemoveListener(*this);
}

} // namespace Engine
