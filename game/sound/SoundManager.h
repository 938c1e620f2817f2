#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <vector>

/// The game's sound effects: one growing pool of audio sources on its own object, all routed to one
/// mixer group, silent while the sound setting is off.
class SoundManager : public Zemu::XSingletonBehaviour<SoundManager>
{
public:
    static void Describe(Engine::TypeBuilder<SoundManager>& type);

    void SingletonInit() override;

    /// Plays clip on a free source at volume, with a pitch of 1 +- a random share of pitchShiftRange,
    /// after delay seconds (at once for 0). Nothing without a clip or while the sound is muted.
    void Play(Engine::AudioClip* clip, float delay, float volume, float pitchShiftRange);
    /// True while a settings manager exists and its sound is off.
    static bool SoundMuted();

    // Sources
    /// The first source that is not playing (nor waiting to play); a new one when all are busy.
    Engine::AudioSource* FirstFreeSource();
    Engine::AudioSource* AddNewAudioSource();

private:
    Engine::Ref<Engine::AudioMixerGroup> m_mixer;
    int m_audioSourceStartAmount = 0;
    std::vector<Engine::Ref<Engine::AudioSource>> m_sources;
};
