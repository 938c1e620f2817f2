#pragma once

#include "framework/services/sound/SO_SoundSetting.h"
#include "framework/services/sound/SO_SoundSettingModifier.h"

#include "framework/core/values/SingleOrList.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/EnumInfo.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Zemu::Sound
{

/// Plays sound settings on the audio sources of its own scene object, chosen by an overlap rule, or on
/// temporary sound objects that outlive it. Every play operation returns the source used, or null.
class SoundPlayer : public Engine::Behaviour
{
public:
    /// Which local source a new sound takes.
    enum class OverlapBehaviour : std::int32_t
    {
        /// An idle source, else a new one: sounds play in parallel.
        Multi = 0,
        /// Always the first source: what plays there stops.
        Replace = 1,
        /// An idle source, else nothing plays.
        Ignore = 2,
    };

    static void Describe(Engine::TypeBuilder<SoundPlayer>& type);

    // Playing a random pick of the settings
    Engine::AudioSource* Play(float delay = 0, bool useIndependentSource = false);
    /// With the player's own modifier.
    Engine::AudioSource* Play(float modifierMultiplier, float delay, bool useIndependentSource = false);
    Engine::AudioSource* Play(const SO_SoundSettingModifier* soundModifier, float modifierMultiplier,
                              float delay = 0, bool useIndependentSource = false);

    // Playing a given setting
    Engine::AudioSource* Play(const SO_SoundSetting* setting, float delay = 0,
                              bool useIndependentSource = false);
    /// With the player's own modifier.
    Engine::AudioSource* Play(const SO_SoundSetting* setting, float modifierMultiplier, float delay,
                              bool useIndependentSource = false);
    /// The core operation: a missing setting plays nothing; the modifier takes part when the multiplier is
    /// not 0. The start waits a fresh draw of the setting's delay plus delay (<= 0 plays at once).
    Engine::AudioSource* Play(const SO_SoundSetting* setting, const SO_SoundSettingModifier* soundModifier,
                              float modifierMultiplier, float delay = 0, bool useIndependentSource = false);

    // Playing an entry of the settings (the index is clamped into the list)
    Engine::AudioSource* PlayAtIndex(int soundIndex, float delay = 0, bool useIndependentSource = false);
    Engine::AudioSource* PlayAtIndex(int soundIndex, float modifierMultiplier, float delay,
                                     bool useIndependentSource = false);
    Engine::AudioSource* PlayAtIndex(int soundIndex, const SO_SoundSettingModifier* soundModifier,
                                     float modifierMultiplier, float delay = 0,
                                     bool useIndependentSource = false);
    /// PlayAtIndex at the enum value's integer.
    template <class TEnum, class... Args>
    requires std::is_enum_v<TEnum> Engine::AudioSource* PlayOption(TEnum entry, Args... args)
    {
        return PlayAtIndex(static_cast<int>(entry), args...);
    }
    /// The index exists and its setting is present.
    bool HasSoundAtIndex(int soundIndex) const;
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    bool HasOption(TEnum entry) const { return HasSoundAtIndex(static_cast<int>(entry)); }
    /// A random setting, played locally at once, with the event's object as modifier when it is one (else
    /// the player's) and its float as multiplier (0 without an event).
    void PlayFromAnimationEvent(const Engine::AnimationEvent* animationEvent);

    // Stopping every present source that plays
    void StopLocalAudioSources();
    void StopIndependentAudioSources();
    void StopAllAudioSources();

    // Patching a playing source
    /// With the player's own modifier.
    void OverwriteModifier(Engine::AudioSource* source, float modifierMultiplier, int baseSettingIndex = 0);
    /// A missing source logs an error; otherwise, when the multiplier is not 0 and the modifier is present,
    /// the static form with the setting at baseSettingIndex (none outside the list).
    void OverwriteModifier(Engine::AudioSource* source, const SO_SoundSettingModifier* soundModifier,
                           float modifierMultiplier, int baseSettingIndex);
    /// Draws priority, stereo pan, pitch and volume of baseSetting anew, then applies the modifier when the
    /// multiplier is not 0; nothing without a source or setting.
    static void OverwriteModifier(Engine::AudioSource* source, const SO_SoundSetting* baseSetting,
                                  const SO_SoundSettingModifier* soundModifier, float modifierMultiplier);

    // Sources
    /// The live sources on the player's own object.
    const std::vector<Engine::Ref<Engine::AudioSource>>& Sources();
    /// The live sources on temporary sound objects.
    const std::vector<Engine::Ref<Engine::AudioSource>>& IndependentSources();

    /// One setting or a list.
    SingleOrList<Engine::Ref<SO_SoundSetting>> settings;
    OverlapBehaviour overlapBehaviour = OverlapBehaviour::Multi;
    /// Used by the overloads that take a multiplier but no modifier.
    Engine::Ref<SO_SoundSettingModifier> modifier;

protected:
    /// Collects the sources already on the object, or adds one.
    void Awake() override;

    std::vector<Engine::Ref<Engine::AudioSource>> m_sources;
    std::vector<Engine::Ref<Engine::AudioSource>> m_independentSources;

private:
    /// The local source the overlap rule picks, or null.
    Engine::AudioSource* GetAudioSource();
    Engine::AudioSource* AddAudioSource();
    /// A source on a new temporary object at the player's world pose.
    Engine::AudioSource* CreateIndependentSource();
    /// Stops, configures, patches and starts source; returns the start delay.
    static float PlayAtAudioSource(Engine::AudioSource& source, const SO_SoundSetting& setting,
                                   const SO_SoundSettingModifier* soundModifier, float modifierMultiplier,
                                   float delay);
    const SO_SoundSetting* SettingAt(int index) const;
};

} // namespace Zemu::Sound

ENGINE_ENUM(Zemu::Sound::SoundPlayer::OverlapBehaviour, Multi, Replace, Ignore)
