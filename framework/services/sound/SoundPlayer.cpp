/*
 * Picks a sound setting and starts it on an audio source, either one of the object's own or one on
 * a temporary object. The Play and PlayAtIndex overloads fill in a missing setting, modifier or
 * multiplier and end in the one Play that takes them all. That one chooses a source, has
 * PlayAtAudioSource configure and start it, and schedules the removal of a temporary object. Two
 * lists of references remember the local and the independent sources; they are pruned before their
 * entries are dereferenced.
 */
#include "framework/services/sound/SoundPlayer.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zemu::Sound
{

using Engine::AudioSource;
using Helpers::ZemuLogger;

namespace
{

/// How long a temporary sound object outlives its start beyond the sound itself.
constexpr float INDEPENDENT_GRACE_SECONDS = 0.5f;

/// Drops the sources that are gone.
void Prune(std::vector<Engine::Ref<AudioSource>>& sources)
{
    // Erasing keeps the order of the rest, which matters for Replace: it takes the front of the
    // local list.
    std::erase_if(sources, [](const Engine::Ref<AudioSource>& source) { return !source; });
}

void StopPlaying(std::vector<Engine::Ref<AudioSource>>& sources)
{
    // The loop dereferences each entry, so the dead references must go first.
    Prune(sources);
    for (const Engine::Ref<AudioSource>& source : sources)
        if (source->IsPlaying())
            source->Stop();
}

/// The seconds a sound of source takes: its clip's length over its pitch (the length at pitch 0).
float SoundSeconds(const AudioSource& source)
{
    float length = source.Clip() ? source.Clip()->Length() : 0;
    // The sign of the pitch is dropped, so a 3 second clip takes 2 seconds at pitch 1.5 and at
    // -1.5 alike.
    float pitch = std::fabs(source.Pitch());
    return pitch > 0 ? length / pitch : length;
}

} // namespace

void SoundPlayer::Describe(Engine::TypeBuilder<SoundPlayer>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::Behaviour>()
        .Field("settings", &SoundPlayer::settings, {}, open)
        .Field("overlapBehaviour", &SoundPlayer::overlapBehaviour, {}, open)
        .Field("modifier", &SoundPlayer::modifier, {}, open)
        .Method("StopLocalAudioSources", &SoundPlayer::StopLocalAudioSources)
        .Method("StopIndependentAudioSources", &SoundPlayer::StopIndependentAudioSources)
        .Method("StopAllAudioSources", &SoundPlayer::StopAllAudioSources);
}

// Playing

AudioSource* SoundPlayer::Play(float delay, bool useIndependentSource)
{
    // The null modifier and the multiplier 0 make PlayAtAudioSource skip the modifier step, even
    // when the player has a modifier of its own.
    return Play(settings.RandomItem().Get(), nullptr, 0, delay, useIndependentSource);
}

AudioSource* SoundPlayer::Play(float modifierMultiplier, float delay, bool useIndependentSource)
{
    return Play(settings.RandomItem().Get(), modifier.Get(), modifierMultiplier, delay, useIndependentSource);
}

AudioSource* SoundPlayer::Play(const SO_SoundSettingModifier* soundModifier, float modifierMultiplier,
                               float delay, bool useIndependentSource)
{
    return Play(settings.RandomItem().Get(), soundModifier, modifierMultiplier, delay, useIndependentSource);
}

AudioSource* SoundPlayer::Play(const SO_SoundSetting* setting, float delay, bool useIndependentSource)
{
    return Play(setting, nullptr, 0, delay, useIndependentSource);
}

AudioSource* SoundPlayer::Play(const SO_SoundSetting* setting, float modifierMultiplier, float delay,
                               bool useIndependentSource)
{
    return Play(setting, modifier.Get(), modifierMultiplier, delay, useIndependentSource);
}

AudioSource* SoundPlayer::Play(const SO_SoundSetting* setting, const SO_SoundSettingModifier* soundModifier,
                               float modifierMultiplier, float delay, bool useIndependentSource)
{
    // Tested before a source is chosen, so a missing setting neither adds a source nor creates a
    // temporary object.
    if (!Engine::IsAlive(setting))
        return nullptr;
    AudioSource* source = useIndependentSource ? CreateIndependentSource() : GetAudioSource();
    if (!source)
        return nullptr;
    // Must run before the lifetime is worked out, because SoundSeconds reads the clip and pitch
    // from the configured source. For a start delay of 0.3, a 2 second clip and pitch 0.5 the
    // lifetime is 0.3 + 4 + 0.5 = 4.8 seconds.
    float startDelay = PlayAtAudioSource(*source, *setting, soundModifier, modifierMultiplier, delay);
    if (!useIndependentSource)
        return source;
    // The temporary object goes once the sound has had its time.
    float lifetime = std::max(startDelay, 0.0f) + SoundSeconds(*source) + INDEPENDENT_GRACE_SECONDS;
    Engine::Ref<Engine::SceneObject> temporary = source->GetSceneObject();
    // The callback holds its own reference to the temporary object and nothing of the player, so
    // the clean-up does not need the player to exist still. Without a runner the engine's delayed
    // Destroy takes its place.
    if (RoutineRunner::HasInstance())
        RoutineRunner::ExecuteDelayed(lifetime, [temporary] { Engine::Object::Destroy(temporary.Get()); });
    else
        Engine::Object::Destroy(temporary.Get(), lifetime);
    return source;
}

AudioSource* SoundPlayer::PlayAtIndex(int soundIndex, float delay, bool useIndependentSource)
{
    return PlayAtIndex(soundIndex, nullptr, 0, delay, useIndependentSource);
}

AudioSource* SoundPlayer::PlayAtIndex(int soundIndex, float modifierMultiplier, float delay,
                                      bool useIndependentSource)
{
    return PlayAtIndex(soundIndex, modifier.Get(), modifierMultiplier, delay, useIndependentSource);
}

AudioSource* SoundPlayer::PlayAtIndex(int soundIndex, const SO_SoundSettingModifier* soundModifier,
                                      float modifierMultiplier, float delay, bool useIndependentSource)
{
    // An empty list clamps to -1.
    int clamped = settings.Count() == 0 ? -1 : std::clamp(soundIndex, 0, settings.Count() - 1);
    // With three settings, index 7 has become 2 and -4 has become 0. The empty list is handled
    // apart because std::clamp needs an upper bound that is not below the lower one. An entry
    // without a setting passes here and is turned away by Play.
    if (!settings.HasIndex(clamped))
    {
        ZemuLogger::LogWarning(*this, "Index " + std::to_string(clamped) +
                                          " is outside of the bounds of the SoundSettings list.");
        return nullptr;
    }
    return Play(SettingAt(clamped), soundModifier, modifierMultiplier, delay, useIndependentSource);
}

// Does not clamp, unlike PlayAtIndex: with three settings, index 7 gives false here although
// PlayAtIndex would take the last one.
bool SoundPlayer::HasSoundAtIndex(int soundIndex) const
{
    return SettingAt(soundIndex) != nullptr;
}

void SoundPlayer::PlayFromAnimationEvent(const Engine::AnimationEvent* animationEvent)
{
    const SO_SoundSettingModifier* eventModifier =
        animationEvent
            ? dynamic_cast<const SO_SoundSettingModifier*>(animationEvent->objectReferenceParameter.Get())
            : nullptr;
    float multiplier = animationEvent ? animationEvent->floatParameter : 0;
    Play(settings.RandomItem().Get(), eventModifier ? eventModifier : modifier.Get(), multiplier, 0, false);
}

// Stopping

void SoundPlayer::StopLocalAudioSources()
{
    StopPlaying(m_sources);
}

// Silences the sounds but leaves their temporary objects, which still go at the time Play
// scheduled.
void SoundPlayer::StopIndependentAudioSources()
{
    StopPlaying(m_independentSources);
}

void SoundPlayer::StopAllAudioSources()
{
    StopLocalAudioSources();
    StopIndependentAudioSources();
}

// Patching

void SoundPlayer::OverwriteModifier(AudioSource* source, float modifierMultiplier, int baseSettingIndex)
{
    OverwriteModifier(source, modifier.Get(), modifierMultiplier, baseSettingIndex);
}

void SoundPlayer::OverwriteModifier(AudioSource* source, const SO_SoundSettingModifier* soundModifier,
                                    float modifierMultiplier, int baseSettingIndex)
{
    if (!Engine::IsAlive(source))
    {
        ZemuLogger::LogError(*this, "Cannot patch AudioSource NULL.");
        return;
    }
    // With multiplier 0 the source is left untouched here, whereas the static form would still
    // redraw its base values.
    if (modifierMultiplier != 0 && Engine::IsAlive(soundModifier))
        OverwriteModifier(source, SettingAt(baseSettingIndex), soundModifier, modifierMultiplier);
}

void SoundPlayer::OverwriteModifier(AudioSource* source, const SO_SoundSetting* baseSetting,
                                    const SO_SoundSettingModifier* soundModifier, float modifierMultiplier)
{
    if (!Engine::IsAlive(source) || !Engine::IsAlive(baseSetting))
        return;
    // The base values are written first, so the modifier acts on a fresh draw and not on what an
    // earlier patch left behind.
    source->SetPriority(baseSetting->Priority().Value());
    source->SetPanStereo(baseSetting->StereoPan().Value());
    source->SetPitch(baseSetting->Pitch().Value());
    source->SetVolume(baseSetting->Volume().Value());
    if (modifierMultiplier != 0 && Engine::IsAlive(soundModifier))
        soundModifier->ApplyToAudioSource(*source, modifierMultiplier);
}

// Sources

const std::vector<Engine::Ref<AudioSource>>& SoundPlayer::Sources()
{
    // The result refers to the member list itself, so a later play or stop call can change it
    // while a caller is still walking it.
    Prune(m_sources);
    return m_sources;
}

const std::vector<Engine::Ref<AudioSource>>& SoundPlayer::IndependentSources()
{
    Prune(m_independentSources);
    return m_independentSources;
}

void SoundPlayer::Awake()
{
    for (AudioSource* source : GetComponents<AudioSource>())
        m_sources.emplace_back(source);
    if (m_sources.empty())
        AddAudioSource();
}

AudioSource* SoundPlayer::GetAudioSource()
{
    Prune(m_sources);
    // An empty list gets a new source under each rule, Ignore included, so front() below has
    // something to return.
    if (m_sources.empty())
        return AddAudioSource();
    auto idle = std::find_if(m_sources.begin(), m_sources.end(),
                             [](const Engine::Ref<AudioSource>& source) { return !source->IsPlaying(); });
    switch (overlapBehaviour)
    {
    case OverlapBehaviour::Multi:
        return idle != m_sources.end() ? idle->Get() : AddAudioSource();
    case OverlapBehaviour::Replace:
        return m_sources.front().Get();
    case OverlapBehaviour::Ignore:
        return idle != m_sources.end() ? idle->Get() : nullptr;
    }
    ZemuLogger::LogWarning(*this, "Unhandled overlap behaviour '" +
                                      Engine::EnumInfo::ToString(overlapBehaviour) + "'");
    return nullptr;
}

// Sources added here stay on the object and are reused once idle. Three sounds that overlap under
// Multi leave three sources, and a fourth is added when those three are busy.
AudioSource* SoundPlayer::AddAudioSource()
{
    AudioSource* source = GetSceneObject()->AddComponent<AudioSource>();
    if (!source)
        return nullptr;
    source->SetPlayOnAwake(false);
    m_sources.emplace_back(source);
    return source;
}

AudioSource* SoundPlayer::CreateIndependentSource()
{
    Engine::SceneObject* temporary = Engine::SceneObject::Create(Name() + "_IndependentAudioPlayer");
    temporary->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
    AudioSource* source = temporary->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    Prune(m_independentSources);
    m_independentSources.emplace_back(source);
    return source;
}

float SoundPlayer::PlayAtAudioSource(AudioSource& source, const SO_SoundSetting& setting,
                                     const SO_SoundSettingModifier* soundModifier, float modifierMultiplier,
                                     float delay)
{
    if (source.IsPlaying())
        source.Stop();
    setting.ConfigureSource(source);
    if (modifierMultiplier != 0 && Engine::IsAlive(soundModifier))
        soundModifier->ApplyToAudioSource(source, modifierMultiplier);
    // The sum can be negative: a drawn delay of 0.2 with a delay of -0.5 gives -0.3 and starts at
    // once. Play counts such a result as 0 in the lifetime.
    float startDelay = setting.delay.Value() + delay;
    if (startDelay <= 0)
        source.Play();
    else
        source.PlayDelayed(startDelay);
    return startDelay;
}

// Null stands for an index outside the list as well as for an entry without a setting, so callers
// test a single result.
const SO_SoundSetting* SoundPlayer::SettingAt(int index) const
{
    return settings.HasIndex(index) ? settings.Item(index).Get() : nullptr;
}

} // namespace Zemu::Sound
