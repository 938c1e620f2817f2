/*
 * Tests how sound holders play their clip through the sound manager and its pool of audio sources.
 * A holder finds the manager by itself, so the tests call Play on a holder and then look at the
 * sources on the manager's object. Time advances in steps of 0.05 s, against which the 0.1 s clip
 * and the delays are reckoned.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "game/persistence/SettingsManager.h"
#include "game/sound/SoundHolder.h"

#include "support/StoredFields.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace
{

/// A sound manager that starts with two sources, and holders of a 0.1 s clip.
class SoundManagerTest : public Support::GameFixture
{
protected:
    SoundManagerTest()
    {
        AudioSystem::SetSettings({AudioOutput::None, 8});
        SceneObject* object = SceneObject::Create("Sounds");
        object->SetActive(false);
        manager = object->AddComponent<SoundManager>();
        // Set before activation, when the manager creates its first sources.
        StoredFields::SetField(manager, "_audioSourceStartAmount", 2);
        object->SetActive(true);
    }
    // The audio settings are static, so the defaults are restored for the tests that follow.
    ~SoundManagerTest() override { AudioSystem::SetSettings({}); }
    SoundHolder* Holder(float autoDelay = 0, float pitchShiftRange = 0)
    {
        auto* holder = SceneObject::Create("Holder")->AddComponent<SoundHolder>();
        StoredFields::SetField(holder, "_clip", Ref<AudioClip>(&clip));
        StoredFields::SetField(holder, "_autoDelay", autoDelay);
        StoredFields::SetField(holder, "_pitchShiftRange", pitchShiftRange);
        return holder;
    }
    std::vector<AudioSource*> Sources() const { return manager->GetComponents<AudioSource>(); }
    int Playing() const
    {
        auto sources = Sources();
        return static_cast<int>(
            std::ranges::count_if(sources, [](AudioSource* s) { return s->IsPlaying(); }));
    }

    // 100 samples at 1000 per second make 0.1 s. Holders refer to this member directly, so it has
    // to outlive their use.
    AudioClip clip{"Click", 1, 1000, std::vector<float>(100, 0.0f)};
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, OverlappingEffectsGrowThePoolWhichKeepsItsSources)
{
    EXPECT_EQ(Sources().size(), 2u);
    SoundHolder* holder = Holder();
    // All three start at the same moment; two sources are busy, so the third play adds one.
    for (int i = 0; i < 3; ++i)
        holder->Play(0);
    EXPECT_EQ(Sources().size(), 3u);
    EXPECT_EQ(Playing(), 3);
    // 3 x 0.05 = 0.15 s, longer than the clip, so every source is free again.
    runtime.AdvanceFrames(3, 0.05);
    EXPECT_EQ(Playing(), 0);
    // With two arguments the volume comes first and the delay second; a single argument is the
    // delay. The free first source is taken again, so the pool stays at three.
    holder->Play(0.5f, 0);
    EXPECT_EQ(Sources().size(), 3u);
    EXPECT_FLOAT_EQ(Sources().front()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, PitchesSpreadWithinTheRange)
{
    // A fixed seed gives the same pitches in every run, so the spread checks below cannot fail by
    // chance.
    Random::InitState(7);
    Holder()->Play(0);
    EXPECT_FLOAT_EQ(Sources().front()->Pitch(), 1);

    SoundHolder* spread = Holder(0, 0.1f);
    float lowest = 2, highest = 0;
    for (int i = 0; i < 40; ++i)
    {
        spread->Play(0);
        // Even at the lowest pitch of 0.9 the clip lasts about 0.11 s, so after 0.15 s the first
        // source is free for the next round.
        runtime.AdvanceFrames(3, 0.05);
        float pitch = Sources().front()->Pitch();
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // Staying in range is not enough: the 40 pitches must also reach well to both sides of 1.
    EXPECT_LT(lowest, 0.97f);
    EXPECT_GT(highest, 1.03f);
}

TEST_F(SoundManagerTest, AHoldersDelayAddsToTheCallersAndTheWaitingSourceCountsAsBusy)
{
    // The holder's 0.2 s and the caller's 0.3 s make a start after 0.5 s.
    Holder(0.2f)->Play(0.3f);
    AudioSource* waiting = Sources().front();
    Holder()->Play(0);
    EXPECT_NE(Sources()[1], waiting);
    // After 0.45 s the source is still waiting at time 0 but already counts as playing, which
    // keeps others from taking it. Two more frames bring 0.55 s, so 0.05 s of the clip have
    // passed.
    runtime.AdvanceFrames(9, 0.05);
    EXPECT_TRUE(waiting->IsPlaying());
    EXPECT_FLOAT_EQ(waiting->Time(), 0);
    runtime.AdvanceFrames(2, 0.05);
    EXPECT_NEAR(waiting->Time(), 0.05f, 1e-4);
}

TEST_F(SoundManagerTest, NothingPlaysWithoutAClipOrAManager)
{
    SceneObject::Create("Silent")->AddComponent<SoundHolder>()->Play(0);
    EXPECT_EQ(Playing(), 0);
    SoundHolder* holder = Holder();
    // Destroyed at once and not at the end of the frame, so the next Play finds no manager. The
    // manager pointer must not be used after this.
    Object::DestroyImmediate(manager->GetSceneObject());
    holder->Play(0);
    EXPECT_FALSE(SoundManager::HasInstance());
}

TEST_F(SoundManagerTest, WithTheSoundSettingOffNothingPlaysAndNoSourceIsTaken)
{
    auto* settings = SceneObject::Create("Settings")->AddComponent<SettingsManager>();
    // Without a stored file the template applies, and there the sound is on.
    EXPECT_FALSE(SoundManager::SoundMuted());
    settings->SetSound(false);
    EXPECT_TRUE(SoundManager::SoundMuted());
    SoundHolder* holder = Holder();
    for (int i = 0; i < 3; ++i)
        holder->Play(0);
    EXPECT_EQ(Playing(), 0);
    // Three overlapping plays would have grown the pool to three, so two shows that muted plays do
    // not ask for a source.
    EXPECT_EQ(Sources().size(), 2u);
}

} // namespace
