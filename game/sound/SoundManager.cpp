/*
 * Plays sound effects on a pool of audio sources that starts at a configured size and grows when
 * all are busy. Sources are reused, so Play sets clip, volume and pitch afresh each time.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/reflection/FieldCodec.h"
#include "game/persistence/SettingsManager.h"

void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& type)
{
    type.Base<Zemu::XSingletonBehaviour<SoundManager>>()
        .Field("_mixer", &SoundManager::m_mixer)
        .Field("_audioSourceStartAmount", &SoundManager::m_audioSourceStartAmount);
}

void SoundManager::SingletonInit()
{
    m_sources.clear();
    for (int i = 0; i < m_audioSourceStartAmount; ++i)
        AddNewAudioSource();
}

void SoundManager::Play(Engine::AudioClip* clip, float delay, float volume, float pitchShiftRange)
{
    // Muting is checked when a sound starts; one that is already playing is not stopped here.
    if (!clip || SoundMuted())
        return;
    Engine::AudioSource* source = FirstFreeSource();
    source->SetClip(clip);
    source->SetVolume(volume);
    // A range of 0.1 gives a pitch between 0.9 and 1.1, and 0 leaves it at 1.
    source->SetPitch(1.0f + Engine::Random::Range(-pitchShiftRange, pitchShiftRange));
    if (delay != 0.0f)
        source->PlayDelayed(delay);
    else
        source->Play();
}

bool SoundManager::SoundMuted()
{
    SettingsManager* settings = SettingsManager::Instance.Get();
    return settings && !settings->Sound();
}

Engine::AudioSource* SoundManager::FirstFreeSource()
{
    // References that no longer hold a source are skipped, not removed.
    for (const Engine::Ref<Engine::AudioSource>& source : m_sources)
        if (source && !source->IsPlaying())
            return source.Get();
    return AddNewAudioSource();
}

Engine::AudioSource* SoundManager::AddNewAudioSource()
{
    auto* source = GetSceneObject()->AddComponent<Engine::AudioSource>();
    source->SetOutputAudioMixerGroup(m_mixer.Get());
    source->SetPlayOnAwake(false);
    m_sources.emplace_back(source);
    return source;
}
