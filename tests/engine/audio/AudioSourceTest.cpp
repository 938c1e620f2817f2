/*
 * Plays silent clips through an AudioSource and reads back position, voice counts and gain while a
 * Runtime advances in fixed steps, so the expected times are plain arithmetic. The base fixture
 * owns the runtime and two clips, and the derived fixtures each add one parameter, such as the
 * output, the pausing party or a row of numbers. Output settings, listener volume and listener
 * pause are reached through static calls rather than through a source. A test builds a source,
 * acts on it, advances whole frames of 0.1 s and then asks the source or the system what is left.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

// One zero sample per frame is enough because the clips here have a single channel. Only the
// length matters to the tests: 500 frames at 1000 per second last 0.5 s.
std::vector<float> Silence(int frames)
{
    return std::vector<float>(static_cast<std::size_t>(frames), 0.0f);
}

/// A runtime on the virtual clock whose audio goes to the output under test; clips are silent and short.
class AudioTest : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the settings are applied while the runtime
    // already exists and before the test creates any source.
    explicit AudioTest(AudioOutput output = AudioOutput::None, int channels = 4)
    {
        AudioSystem::SetSettings({output, channels});
    }
    // The settings are static and would outlive the fixture, so they go back to their defaults
    // before the next test.
    ~AudioTest() override { AudioSystem::SetSettings({}); }

    // The clip is assigned after AddComponent, so the source becomes enabled with nothing to play
    // on awake and the test decides when playback begins. The source keeps the address of a
    // fixture member.
    AudioSource* MakeSource(const std::string& name = "Speaker")
    {
        auto* source = SceneObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(&halfSecond);
        return source;
    }
    AudioSystem& System() { return runtime.System<AudioSystem>(); }

    // Members are destroyed in reverse order, so the clips go before the runtime and the sources
    // it still holds.
    Runtime runtime;
    /// 0.5 s at 1 kHz.
    AudioClip halfSecond{"HalfSecond", 1, 1000, Silence(500)};
    /// 0.2 s at 1 kHz.
    AudioClip fifthSecond{"FifthSecond", 1, 1000, Silence(200)};
};

/// The same behaviour with OpenAL's null output and with no device at all.
class AudioOutputs : public AudioTest, public ::testing::WithParamInterface<AudioOutput>
{
protected:
    // Two channels are fewer than the three voices that the channel test below starts.
    AudioOutputs() : AudioTest(GetParam(), 2) {}
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioOutputs, ::testing::Values(AudioOutput::Null, AudioOutput::None),
                         [](const auto& entry)
                         { return entry.param == AudioOutput::Null ? "Null" : "None"; });

TEST_P(AudioOutputs, NeverReachesASoundDevice)
{
    EXPECT_NE(System().Output(), AudioOutput::Default);
}

// One row of playback: after the given number of 0.1 s frames, whether the source still plays and
// its position within the clip, which is not the time elapsed.
struct ClockCase
{
    bool loop;
    float pitch;
    int frames;
    bool playing;
    float time;
};

class PlaybackClock : public AudioTest, public ::testing::WithParamInterface<ClockCase>
{
};

// The position grows by 0.1 times the pitch each frame. A looping clip wraps at 0.5 s, while one
// played once stops there and reports 0 again.
TEST_P(PlaybackClock, PlaysForTheClipLengthOverThePitchOnTheGameClock)
{
    const ClockCase& clock = GetParam();
    AudioSource* source = MakeSource();
    source->SetLoop(clock.loop);
    source->SetPitch(clock.pitch);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());

    runtime.AdvanceFrames(clock.frames, 0.1);
    EXPECT_EQ(source->IsPlaying(), clock.playing);
    EXPECT_NEAR(source->Time(), clock.time, 1e-4);
}

// Seven looping frames reach 0.7 s, which wraps to 0.2. At pitch 2 two frames give 0.4 and the
// third passes 0.5, so the clip has ended. Landing exactly on the end, as five frames at pitch 1
// do, also counts as ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaybackClock,
    ::testing::Values(ClockCase{false, 1, 4, true, 0.4f}, ClockCase{false, 1, 5, false, 0},
                      ClockCase{true, 1, 7, true, 0.2f}, ClockCase{false, 2, 2, true, 0.4f},
                      ClockCase{false, 2, 3, false, 0}, ClockCase{false, 0.5f, 9, true, 0.45f}),
    [](const auto& row)
    { return Support::CaseName(row.param.loop ? "looping" : "once", row.param.pitch, row.param.frames); });

TEST_P(AudioOutputs, PlayDelayedIsPlayingWhileScheduledAndStartsAfterTheDelay)
{
    AudioSource* source = MakeSource();
    source->PlayDelayed(0.3f);
    EXPECT_TRUE(source->IsPlaying());

    // Frame by frame (0.1 s each): still waiting, started at 0.3 s, played out at 0.8 s.
    const float times[] = {0, 0, 0, 0.1f, 0.2f, 0.3f, 0.4f};
    // The third entry is still 0 because the frame that reaches 0.3 s is the one in which the clip
    // starts, at its beginning.
    for (float time : times)
    {
        runtime.Advance(0.1);
        EXPECT_TRUE(source->IsPlaying()) << "at " << runtime.GameTime();
        EXPECT_NEAR(source->Time(), time, 1e-4) << "at " << runtime.GameTime();
    }
    // The eighth frame reaches 0.8 s, the 0.3 s delay plus the 0.5 s clip, and the finished voice
    // must leave the system as well.
    runtime.Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(System().VoiceCount(), 0);
}

// No frame passes between Stop and the checks, so the voices have to go within the call and not at
// the next update.
TEST_P(AudioOutputs, StopEndsTheClipAndTheOneShotsAtOnce)
{
    AudioSource* source = MakeSource();
    source->Play();
    source->PlayOneShot(&fifthSecond);
    // The clip and the one-shot hold a voice each. Without this check the zero counts below could
    // pass with nothing ever started.
    ASSERT_EQ(System().VoiceCount(), 2);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(System().VoiceCount(), 0);
    EXPECT_EQ(System().HeardVoiceCount(), 0);
}

TEST_P(AudioOutputs, OneShotsPlayBesideTheClipWhichPlayReplaces)
{
    AudioSource* source = MakeSource();
    source->Play();
    source->PlayOneShot(&fifthSecond, 0.5f);
    runtime.Advance(0.1);
    // The second Play reuses the place of the clip's voice, so the count stays at two: the
    // restarted clip and the one-shot, which is left running.
    source->Play();
    EXPECT_EQ(System().VoiceCount(), 2);
    EXPECT_NEAR(source->Time(), 0, 1e-6) << "Play starts the clip again";

    // The one-shot has now had 0.3 s and is over, while the clip restarted at 0.1 s and stands at
    // 0.2 of its 0.5 s.
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_EQ(System().VoiceCount(), 1) << "the one-shot played out after 0.2 s";
    EXPECT_TRUE(source->IsPlaying());
}

enum class Holder
{
    Source,
    Listener,
};

// Runs the same pause test through two switches: the source's own Pause and UnPause, or the
// listener's pause, which covers all sources.
class Pausing : public AudioTest, public ::testing::WithParamInterface<Holder>
{
protected:
    // With the listener as holder the source argument is ignored, so holding two sources sets the
    // same static flag twice, and repeating it must change nothing.
    void Hold(AudioSource& source, bool held)
    {
        if (GetParam() == Holder::Listener)
            AudioListener::SetPause(held);
        else if (held)
            source.Pause();
        else
            source.UnPause();
    }
};

// When held, one source stands at 0.1 s and the other has 0.1 s of its delay left. The ten held
// frames last 1 s, long enough to finish both if either clock kept running.
TEST_P(Pausing, HoldsPositionsAndScheduledStartsUntilReleased)
{
    AudioSource* playing = MakeSource("Playing");
    AudioSource* waiting = MakeSource("Waiting");
    playing->Play();
    waiting->PlayDelayed(0.2f);
    runtime.Advance(0.1);

    Hold(*playing, true);
    Hold(*waiting, true);
    runtime.AdvanceFrames(10, 0.1);
    EXPECT_NEAR(playing->Time(), 0.1, 1e-4);
    EXPECT_NEAR(waiting->Time(), 0, 1e-4);

    Hold(*playing, false);
    Hold(*waiting, false);
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_NEAR(playing->Time(), 0.3, 1e-4);
    EXPECT_NEAR(waiting->Time(), 0.1, 1e-4) << "the start waited for the 0.1 s it still had to wait";
    // Four frames after the release the first source has reached 0.5 s and ended, while the late
    // starter is only at 0.3 s.
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_FALSE(playing->IsPlaying());
    EXPECT_TRUE(waiting->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Holders, Pausing, ::testing::Values(Holder::Source, Holder::Listener),
                         [](const auto& entry)
                         { return entry.param == Holder::Source ? "Source" : "Listener"; });

TEST_F(AudioTest, APausedSourceIsNotPlaying)
{
    AudioSource* source = MakeSource();
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}

// A time set before Play is kept as the starting point; one set during playback moves the running
// voice.
TEST_F(AudioTest, SetTimeChoosesWhereTheNextPlayStartsAndSeeksWhilePlaying)
{
    AudioSource* source = MakeSource();
    source->SetTime(0.3f);
    source->Play();
    EXPECT_NEAR(source->Time(), 0.3, 1e-6);
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_FALSE(source->IsPlaying()) << "0.2 s were left from 0.3 s";

    source->Play();
    // Seeking past the end leaves the voice at 0.5 s, still in place until the next frame finds it
    // finished.
    source->SetTime(9.0f);
    EXPECT_NEAR(source->Time(), 0.5, 1e-6) << "clamped to the clip's length";
    runtime.Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

// The action is a plain function pointer, so the lambdas in the table must not capture anything.
struct StopCase
{
    const char* name;
    void (*act)(AudioSource&);
};

class Stopping : public AudioTest, public ::testing::WithParamInterface<StopCase>
{
};

// The clip loops and the one-shot lasts 0.2 s, so after a single 0.1 s frame neither could have
// ended by itself. The source is not touched after the action, since some of the actions destroy
// it.
TEST_P(Stopping, EndsEveryVoiceOfTheSource)
{
    AudioSource* source = MakeSource();
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(&fifthSecond);
    GetParam().act(*source);
    // A frame has to pass because Destroy, unlike DestroyImmediate, need not take effect within
    // the call.
    runtime.Advance(0.1);
    EXPECT_EQ(System().VoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Stopping,
    ::testing::Values(
        StopCase{"Disabled", [](AudioSource& source) { source.SetEnabled(false); }},
        StopCase{"ObjectDeactivated", [](AudioSource& source) { source.GetSceneObject()->SetActive(false); }},
        StopCase{"Destroyed", [](AudioSource& source) { Object::Destroy(&source); }},
        StopCase{"ObjectDestroyed", [](AudioSource& source) { Object::Destroy(source.GetSceneObject()); }},
        StopCase{"DestroyedAtOnce", [](AudioSource& source) { Object::DestroyImmediate(&source); }}),
    [](const auto& entry) { return std::string(entry.param.name); });

// Both voices come from a clip of 1 s, so after 0.1 s only its destruction can have ended them.
// The source must also drop its pointer, or Clip would return a dangling address.
TEST_F(AudioTest, ADestroyedClipEndsItsVoices)
{
    auto clip = std::make_unique<AudioClip>("Gone", 1, 1000, Silence(1000));
    AudioSource* source = MakeSource();
    source->SetClip(clip.get());
    source->Play();
    source->PlayOneShot(clip.get());
    clip.reset();
    runtime.Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(AudioTest, PlaysOnAwakeWhenEnabledUnlessSwitchedOff)
{
    SceneObject* object = SceneObject::Create("Speaker");
    // While the object is inactive the new components are not enabled, which leaves time to set
    // the clips and the flag before activation triggers play on awake.
    object->SetActive(false);
    auto* eager = object->AddComponent<AudioSource>();
    auto* quiet = object->AddComponent<AudioSource>();
    eager->SetClip(&halfSecond);
    quiet->SetClip(&halfSecond);
    quiet->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_TRUE(eager->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioTest, ADisabledSourceRefusesToPlayWithAWarning)
{
    AudioSource* source = MakeSource();
    source->SetEnabled(false);
    // Capturing starts after the source is disabled, so the list holds just the warnings of the
    // two calls below, one each, naming the scene object.
    LogCapture capture;
    source->Play();
    source->PlayOneShot(&fifthSecond);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre(HasSubstr("'Speaker' can't play while it is disabled"),
                            HasSubstr("'Speaker' can't play while it is disabled")));
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing)
{
    AudioSource* source = MakeSource();
    source->SetClip(nullptr);
    LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Messages without a level covers every level, so the missing clip must not even be logged as
    // information.
    EXPECT_TRUE(capture.Messages().empty());
}

// Being heard and playing are separate: all three sources play, but at most two get a channel, and
// with no device none does.
TEST_P(AudioOutputs, MoreVoicesThanChannelsAllPlayAndTakeChannelsAsTheyFree)
{
    std::vector<AudioSource*> sources = {MakeSource("A"), MakeSource("B"), MakeSource("C")};
    for (AudioSource* source : sources)
        source->Play();
    const int channels = System().Output() == AudioOutput::None ? 0 : 2;
    for (AudioSource* source : sources)
        EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(System().HeardVoiceCount(), channels);

    // Two voices remain for two channels, so the one that had been waiting is heard after the next
    // frame.
    sources[0]->Stop();
    runtime.Advance(0.1);
    EXPECT_EQ(System().VoiceCount(), 2);
    EXPECT_EQ(System().HeardVoiceCount(), channels) << "the waiting voice took the freed channel";
}

struct GainCase
{
    float volume;
    float groupVolume;
    float parentVolume;
    float listenerVolume;
    bool mute;
    float gain;
};

class Gains : public AudioTest, public ::testing::WithParamInterface<GainCase>
{
};

// The gain is source volume times group, parent group and listener volume, and mute turns the
// result into 0.
TEST_P(Gains, SourceMixerChainAndListenerVolumesMultiply)
{
    const GainCase& gains = GetParam();
    AudioMixerGroup parent("Master", gains.parentVolume);
    AudioMixerGroup group("Effects", gains.groupVolume);
    ASSERT_TRUE(group.SetParent(&parent));
    AudioSource* source = MakeSource();
    source->SetOutputAudioMixerGroup(&group);
    source->SetVolume(gains.volume);
    source->SetMute(gains.mute);
    AudioListener::SetVolume(gains.listenerVolume);
    EXPECT_NEAR(source->OutputGain(), gains.gain, 1e-6);
}

// In the second row 0.5 * 0.5 * 0.8 * 1 gives 0.2. Volumes of 2 and 3 still give 1, so values
// above the range do not amplify.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gains,
    ::testing::Values(GainCase{1, 1, 1, 1, false, 1}, GainCase{0.5f, 0.5f, 0.8f, 1, false, 0.2f},
                      GainCase{0.5f, 1, 1, 0.5f, false, 0.25f}, GainCase{1, 0.5f, 0.5f, 0.5f, false, 0.125f},
                      GainCase{2, 1, 1, 3, false, 1}, GainCase{1, 1, 1, 1, true, 0}),
    [](const auto& row)
    {
        return Support::CaseName(row.param.volume, row.param.groupVolume, row.param.parentVolume,
                                 row.param.listenerVolume, row.param.mute ? "muted" : "heard");
    });

struct RolloffCase
{
    AudioRolloffMode mode;
    float minDistance;
    float maxDistance;
    float distance;
    float gain;
};

class Rolloff : public AudioTest, public ::testing::WithParamInterface<RolloffCase>
{
};

TEST_P(Rolloff, GainFallsWithDistanceByMode)
{
    const RolloffCase& rolloff = GetParam();
    AudioSource* source = MakeSource();
    source->SetRolloffMode(rolloff.mode);
    source->SetMinDistance(rolloff.minDistance);
    source->SetMaxDistance(rolloff.maxDistance);
    // Set for every mode, though the Linear and Logarithmic rows must not be affected by it.
    source->SetCustomRolloffCurve([](float x) { return 1.0f - x; });
    EXPECT_NEAR(source->AttenuationAt(rolloff.distance), rolloff.gain, 1e-6);
}

// Logarithmic is the minimum over the distance, 1 / 4 = 0.25, held at 1 inside the minimum and at
// 1 / 500 beyond the maximum. Linear gives (11 - 6) / (11 - 1) = 0.5. Custom feeds distance over
// maximum to the curve, so 2.5 / 10 gives 1 - 0.25 = 0.75. Rows with a zero range or a maximum
// below the minimum must yield 0, not a division error.
INSTANTIATE_TEST_SUITE_P(Cases, Rolloff,
                         ::testing::Values(RolloffCase{AudioRolloffMode::Logarithmic, 1, 500, 0.5f, 1},
                                           RolloffCase{AudioRolloffMode::Logarithmic, 1, 500, 4, 0.25f},
                                           RolloffCase{AudioRolloffMode::Logarithmic, 1, 500, 1000,
                                                       1.0f / 500},
                                           RolloffCase{AudioRolloffMode::Logarithmic, 0, 0, 3, 0},
                                           RolloffCase{AudioRolloffMode::Linear, 1, 11, 6, 0.5f},
                                           RolloffCase{AudioRolloffMode::Linear, 1, 11, 20, 0},
                                           RolloffCase{AudioRolloffMode::Linear, 5, 2, 6, 0},
                                           RolloffCase{AudioRolloffMode::Custom, 1, 10, 2.5f, 0.75f},
                                           RolloffCase{AudioRolloffMode::Custom, 1, 10, 30, 0}),
                         [](const auto& row)
                         {
                             return Support::CaseName(row.param.mode, row.param.minDistance,
                                                      row.param.maxDistance, row.param.distance);
                         });

TEST_F(AudioTest, SpatialBlendMixesTheDistanceGainFromTheListener)
{
    SceneObject* ears = SceneObject::Create("Camera");
    ears->GetTransform()->SetPosition({10, 0, 0});
    ears->AddComponent<AudioListener>();
    AudioSource* source = MakeSource();
    // The source is 4 units from the listener, which gives 1 / 4, but almost 11 from the origin,
    // so measuring from the wrong point would show.
    source->GetTransform()->SetPosition({10, 4, 0});

    source->SetSpatialBlend(0.0f);
    EXPECT_NEAR(source->OutputGain(), 1.0f, 1e-6);
    source->SetSpatialBlend(1.0f);
    EXPECT_NEAR(source->OutputGain(), 0.25f, 1e-6);
    // Halfway between the flat gain 1 and the distance gain 0.25 lies 0.625.
    source->SetSpatialBlend(0.5f);
    EXPECT_NEAR(source->OutputGain(), 0.625f, 1e-6);
}

// The static volume belongs to the current runtime: a nested one starts at 1, and when it ends the
// outer value of 0, clamped from -1, is back.
TEST_F(AudioTest, ListenerVolumeIsClampedAndKeptPerRuntime)
{
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    {
        Runtime inner;
        EXPECT_EQ(AudioListener::Volume(), 1.0f);
    }
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
}

} // namespace
