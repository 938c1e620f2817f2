/*
 * Checks how a sound player turns a setting into a playing audio source, either one on its own
 * object or one on a temporary independent object. The fixture owns clips and settings, builds a
 * player over them, and the tests then call the Play variants and step game time to observe the
 * source that comes back. Time matters throughout: delays, clip length and the life of temporary
 * objects are all measured by advancing the runtime in fixed frames. Priority and volume serve as
 * the visible trace of which setting, modifier and multiplier were applied.
 */
#include "framework/services/sound/SoundPlayer.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Random.h"
#include "support/EngineMatchers.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Zemu::FloatOrRange;
using Zemu::Sound::SO_SoundSetting;
using Zemu::Sound::SO_SoundSettingModifier;
using Zemu::Sound::SoundPlayer;
using Overlap = Zemu::Sound::SoundPlayer::OverlapBehaviour;

namespace
{

// Gives one zero sample per frame. At the 1000 Hz mono used here, 500 frames make a clip of 0.5 s,
// the length on which the timing checks below depend.
std::vector<float> Silence(int frames)
{
    return std::vector<float>(static_cast<std::size_t>(frames), 0.0f);
}

/// A player named "Player" with three settings of half-second clips, on silent audio and the game clock.
class SoundPlayerTest : public Support::ServicesFixture
{
protected:
    SoundPlayerTest()
    {
        AudioSystem::SetSettings({AudioOutput::None, 8});
        for (int i = 0; i < 3; ++i)
        {
            clips.push_back(std::make_unique<AudioClip>("Clip" + std::to_string(i), 1, 1000, Silence(500)));
            auto setting = std::make_unique<SO_SoundSetting>("Setting" + std::to_string(i));
            // The setting keeps a raw pointer, so the clip must stay in the clips vector for as
            // long as the setting is used.
            setting->clip = clips.back().get();
            settings.push_back(std::move(setting));
        }
        player = MakePlayer(0);
    }
    ~SoundPlayerTest() override { AudioSystem::SetSettings({}); }

    /// A player over the three settings on a new object "Player" that already holds sources audio sources.
    SoundPlayer* MakePlayer(int sources)
    {
        SceneObject* object = SceneObject::Create("Player");
        // The sources have to be on the object before the player wakes, since it collects what it
        // finds then. With none present it ends up with one source of its own.
        object->SetActive(false);
        for (int i = 0; i < sources; ++i)
            object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        auto* made = object->AddComponent<SoundPlayer>();
        made->settings.SetList({settings[0].get(), settings[1].get(), settings[2].get()});
        object->SetActive(true);
        return made;
    }
    // Reads from whatever player currently points to, so a test that replaces the player gets the
    // new one's sources.
    AudioSource* Source(int index) { return player->Sources()[static_cast<std::size_t>(index)].Get(); }

    std::vector<std::unique_ptr<AudioClip>> clips;
    // Declared after clips and therefore destroyed before them, so no setting outlives the clip it
    // points to.
    std::vector<std::unique_ptr<SO_SoundSetting>> settings;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, StartsWithOneIdleSourceOrCollectsThoseOnItsObject)
{
    ASSERT_EQ(player->Sources().size(), 1u);
    EXPECT_FALSE(Source(0)->IsPlaying());
    EXPECT_FALSE(Source(0)->PlayOnAwake());
    EXPECT_EQ(MakePlayer(2)->Sources().size(), 2u);
}

// One row of the overlap table: the starting sources, how many of them are busy from index 0
// upwards, and the expected outcome. With 2 sources both playing, Multi adds a third and uses
// index 2.
struct OverlapCase
{
    std::string name;
    Overlap rule;
    int sources;
    int playing;
    int usedIndex; // -1: nothing plays
    int sourcesAfter;
};

class SoundPlayerOverlap : public SoundPlayerTest, public testing::WithParamInterface<OverlapCase>
{
};

TEST_P(SoundPlayerOverlap, ChoosesTheLocalSourceByTheRule)
{
    const OverlapCase& overlap = GetParam();
    player = MakePlayer(overlap.sources);
    player->overlapBehaviour = overlap.rule;
    // All sources start with clip 0, so finding clip 2 later proves that Play assigned the
    // requested setting to the chosen source.
    for (int i = 0; i < overlap.sources; ++i)
        Source(i)->SetClip(clips[0].get());
    for (int i = 0; i < overlap.playing; ++i)
        Source(i)->Play();
    // Moves the busy sources to about 0.1 s, so a time of 0 after Play shows a real restart in the
    // Replace case.
    runtime.Advance(0.1);
    AudioSource* used = player->Play(settings[2].get());
    ASSERT_EQ(static_cast<int>(player->Sources().size()), overlap.sourcesAfter);
    if (overlap.usedIndex < 0)
    {
        EXPECT_EQ(used, nullptr);
        // Leaves before Source is called, because -1 cast to an unsigned index would be far
        // outside the list.
        return;
    }
    EXPECT_EQ(used, Source(overlap.usedIndex));
    EXPECT_EQ(used->Clip(), clips[2].get());
    EXPECT_TRUE(used->IsPlaying());
    EXPECT_EQ(used->Time(), 0); // started anew
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SoundPlayerOverlap,
    testing::Values(OverlapCase{"MultiTakesAnIdleSource", Overlap::Multi, 2, 1, 1, 2},
                    OverlapCase{"MultiAddsASourceWhenAllPlay", Overlap::Multi, 2, 2, 2, 3},
                    OverlapCase{"ReplaceStopsTheFirstSource", Overlap::Replace, 2, 2, 0, 2},
                    OverlapCase{"IgnoreTakesAnIdleSource", Overlap::Ignore, 2, 1, 1, 2},
                    OverlapCase{"IgnorePlaysNothingWhenAllPlay", Overlap::Ignore, 2, 2, -1, 2}),
    [](const auto& entry) { return entry.param.name; });

TEST_F(SoundPlayerTest, AnUnknownRuleWarnsAndPlaysNothing)
{
    // A value outside the named rules reaches the fallback branch, whose warning prints the number
    // itself.
    player->overlapBehaviour = static_cast<Overlap>(7);
    LogCapture log;
    EXPECT_EQ(player->Play(settings[0].get()), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("SoundPlayer [Player]: : Unhandled overlap behaviour '7'"));
}

TEST_F(SoundPlayerTest, AMissingSettingPlaysNothing)
{
    // The cast picks the overload taking a setting; a bare nullptr would fit the modifier overload
    // as well.
    EXPECT_EQ(player->Play(static_cast<const SO_SoundSetting*>(nullptr)), nullptr);
    player->settings.SetList({});
    EXPECT_EQ(player->Play(), nullptr);
    EXPECT_FALSE(Source(0)->IsPlaying());
}

// The setting draws 0.2 to 0.4 s and the call adds 0.1 s, so each start must fall 0.3 to 0.5 s
// after the call.
TEST_F(SoundPlayerTest, StartsAfterTheDrawnDelayPlusTheCallsDelay)
{
    settings[0]->delay = FloatOrRange(0.2f, 0.4f);
    // A fixed seed gives the same five draws on every run.
    Random::InitState(11);
    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE(round);
        double called = runtime.GameTime();
        AudioSource* source = player->Play(settings[0].get(), 0.1f);
        runtime.AdvanceFrames(2, 0.1);
        EXPECT_EQ(source->Time(), 0); // still waiting at 0.2 s
        // Brings the total to 0.6 s, past the longest delay of 0.5 s. The sound has then played
        // for at most 0.3 s, so the 0.5 s clip is still running and its time can be read.
        runtime.AdvanceFrames(4, 0.1);
        // Subtracting the playback position from the current time recovers the moment of the
        // start, even when it fell inside a frame.
        double started = runtime.GameTime() - source->Time();
        EXPECT_GE(started - called, 0.3 - 1e-4);
        EXPECT_LE(started - called, 0.5 + 1e-4);
        // Frees the source so that the next round begins with it idle.
        source->Stop();
    }
}

struct IndependentCase
{
    std::string name;
    float pitch;
    float delay;
    // Seconds until the temporary object goes: the delay, plus the 0.5 s clip divided by pitch,
    // plus a further 0.5 s. Pitch 2 gives 0.25 + 0.5 = 0.75; pitch 0 cannot divide, so the plain
    // clip length counts and gives 1.0.
    double lifetime;
};

class SoundPlayerIndependent : public SoundPlayerTest, public testing::WithParamInterface<IndependentCase>
{
};

TEST_P(SoundPlayerIndependent, TemporaryObjectsGoOnceTheirSoundHasHadItsTime)
{
    player->GetTransform()->SetPosition({3, 4, 0});
    settings[0]->SetPitch(GetParam().pitch);
    AudioSource* source = player->Play(settings[0].get(), GetParam().delay, true);
    ASSERT_NE(source, nullptr);
    // A Ref tests false once its object is destroyed, so it can be checked at the end, where a raw
    // pointer would dangle.
    Ref<SceneObject> temporary = source->GetSceneObject();
    EXPECT_EQ(temporary->Name(), "Player_IndependentAudioPlayer");
    EXPECT_EQ(temporary->Parent(), nullptr);
    EXPECT_THAT(temporary->GetTransform()->Position(), IsNear(Vector3(3, 4, 0)));
    EXPECT_EQ(player->IndependentSources().size(), 1u);
    EXPECT_FALSE(player->Sources().front()->IsPlaying());

    Object::Destroy(player->GetSceneObject());                      // the sound outlives its player
    // Adding 0.5 before the cast rounds to the nearest frame, as 1.2 * 100 may fall just under 120
    // and would be cut to 119.
    int frames = static_cast<int>(GetParam().lifetime * 100 + 0.5); // frames of 0.01 s
    // The check brackets the deadline by one frame on either side: for 1.2 s the object must exist
    // after 119 frames and be gone after 121.
    runtime.AdvanceFrames(frames - 1, 0.01);
    EXPECT_TRUE(temporary);
    runtime.AdvanceFrames(2, 0.01);
    EXPECT_FALSE(temporary);
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, SoundPlayerIndependent,
                         testing::Values(IndependentCase{"PitchOne", 1, 0, 1.0},
                                         IndependentCase{"PitchTwo", 2, 0, 0.75},
                                         IndependentCase{"PitchZeroCountsTheClip", 0, 0, 1.0},
                                         IndependentCase{"Delayed", 1, 0.2f, 1.2}),
                         [](const auto& entry) { return entry.param.name; });

TEST(SoundPlayer, TemporaryObjectsGoAlsoWithoutARoutineRunner)
{
    AudioSystem::SetSettings({AudioOutput::None, 4});
    Runtime runtime;
    AudioClip clip("Clip", 1, 1000, Silence(500));
    SO_SoundSetting setting;
    setting.clip = &clip;
    auto* player = SceneObject::Create("Player")->AddComponent<SoundPlayer>();
    Ref<SceneObject> temporary = player->Play(&setting, 0, true)->GetSceneObject();
    runtime.AdvanceFrames(99, 0.01);
    EXPECT_TRUE(temporary);
    runtime.AdvanceFrames(2, 0.01);
    EXPECT_FALSE(temporary);
    // No fixture destructor does this here, and the static settings would carry over into later
    // tests.
    AudioSystem::SetSettings({});
}

TEST_F(SoundPlayerTest, DestroyedTemporaryObjectsLeaveTheList)
{
    player->Play(settings[0].get(), 0, true);
    // 21 frames of 0.05 s make 1.05 s, just past the 1.0 s lifetime at pitch 1 without delay.
    runtime.AdvanceFrames(21, 0.05);
    EXPECT_THAT(player->IndependentSources(), IsEmpty());
}

TEST_F(SoundPlayerTest, PlayAtIndexClampsIntoTheListAndWarnsWithoutEntries)
{
    EXPECT_EQ(player->PlayAtIndex(7)->Clip(), clips[2].get());
    EXPECT_EQ(player->PlayAtIndex(-3)->Clip(), clips[0].get());
    player->settings.SetList({});
    LogCapture log;
    // With an empty list the last index is -1, so 7 is clamped to -1, and that is the number in
    // the warning.
    EXPECT_EQ(player->PlayAtIndex(7), nullptr);
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre("SoundPlayer [Player]: : Index -1 is outside of the bounds of the SoundSettings list."));
}

// The numeric values 0 to 3 are used directly as list indexes, so the order of the entries
// matters.
enum class Tune
{
    First,
    Second,
    Third,
    Fourth,
};

TEST_F(SoundPlayerTest, OptionsAreIndexesByEnumValue)
{
    player->settings.SetList({settings[0].get(), nullptr});
    EXPECT_TRUE(player->HasOption(Tune::First));
    EXPECT_FALSE(player->HasOption(Tune::Second)); // no setting there
    EXPECT_FALSE(player->HasSoundAtIndex(2));
    EXPECT_FALSE(player->HasSoundAtIndex(-1));
    EXPECT_EQ(player->PlayOption(Tune::Fourth), nullptr); // clamped onto the missing second
    EXPECT_EQ(player->PlayOption(Tune::First, 0.0f, true)->GetSceneObject()->Name(),
              "Player_IndependentAudioPlayer");
}

// The modifier's priority offset is scaled by the multiplier and added to the base of 128. A
// modifier passed to the call takes the place of the player's own: -10 * 0.5 gives 123, where the
// own one would give 133.
TEST_F(SoundPlayerTest, ModifiersTakePartOnlyWithAMultiplier)
{
    player->settings.SetSingle(settings[0].get());
    std::unique_ptr<SO_SoundSettingModifier> own = SO_SoundSettingModifier::Create(10);
    std::unique_ptr<SO_SoundSettingModifier> given = SO_SoundSettingModifier::Create(-10);
    player->modifier = own.get();
    EXPECT_EQ(player->Play(0.0f)->Priority(), 128);
    EXPECT_EQ(player->Play(1.0f, 0.0f)->Priority(), 138);
    EXPECT_EQ(player->Play(given.get(), 0.5f)->Priority(), 123);
    EXPECT_EQ(player->Play(settings[1].get(), given.get(), 0.0f)->Priority(), 128);
}

TEST_F(SoundPlayerTest, AnimationEventsHandTheirModifierAndMultiplier)
{
    player->settings.SetSingle(settings[0].get());
    // Replace makes each event reuse source 0, so the three priority checks all read the latest
    // sound.
    player->overlapBehaviour = Overlap::Replace;
    std::unique_ptr<SO_SoundSettingModifier> own = SO_SoundSettingModifier::Create(10);
    std::unique_ptr<SO_SoundSettingModifier> carried = SO_SoundSettingModifier::Create(-10);
    player->modifier = own.get();
    AnimationEvent event;
    event.floatParameter = 2;
    event.objectReferenceParameter = carried.get();
    // The carried modifier wins over the player's own: 128 - 10 * 2 = 108. With the clip as
    // reference below, the own one gives 128 + 10 * 2 = 148.
    player->PlayFromAnimationEvent(&event);
    EXPECT_EQ(Source(0)->Priority(), 108);
    event.objectReferenceParameter = clips[0].get(); // not a modifier: the player's own
    player->PlayFromAnimationEvent(&event);
    EXPECT_EQ(Source(0)->Priority(), 148);
    // A null event still plays the sound, but brings no multiplier, so the priority stays at the
    // base.
    player->PlayFromAnimationEvent(nullptr);
    EXPECT_EQ(Source(0)->Priority(), 128);
}

TEST_F(SoundPlayerTest, OverwritingRedrawsTheBaseSettingThenAppliesTheModifier)
{
    std::unique_ptr<SO_SoundSettingModifier> own = SO_SoundSettingModifier::Create(4, 0.25f);
    player->modifier = own.get();
    settings[1]->SetVolume(0.5f);
    AudioSource* source = player->Play(settings[0].get());
    // A priority of 0 exposes any patch that builds on the current value: that would give 2, not
    // 130.
    source->SetPriority(0);
    // Starts again from setting 1, then adds half the modifier: priority 128 + 4 * 0.5 = 130 and
    // volume 0.5 + 0.25 * 0.5 = 0.625.
    player->OverwriteModifier(source, 0.5f, 1);
    EXPECT_EQ(source->Priority(), 130);
    EXPECT_FLOAT_EQ(source->Volume(), 0.625f);
    player->OverwriteModifier(source, 0.0f, 1); // no multiplier: untouched
    EXPECT_EQ(source->Priority(), 130);
    LogCapture log;
    player->OverwriteModifier(nullptr, 1.0f);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("SoundPlayer [Player]: : Cannot patch AudioSource NULL."));
}

TEST_F(SoundPlayerTest, StoppingEndsLocalAndIndependentSources)
{
    AudioSource* local = player->Play(settings[0].get());
    AudioSource* independent = player->Play(settings[1].get(), 0, true);
    player->StopLocalAudioSources();
    EXPECT_FALSE(local->IsPlaying());
    EXPECT_TRUE(independent->IsPlaying());
    // Restarts a local sound, so the next call has both kinds to stop.
    local = player->Play(settings[0].get());
    player->StopAllAudioSources();
    EXPECT_FALSE(local->IsPlaying());
    EXPECT_FALSE(independent->IsPlaying());
}

} // namespace
