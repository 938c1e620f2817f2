/*
 * Checks a mixer group's volume, which can be set and read as a linear factor or in decibels, and
 * its chain of parents, whose volumes multiply into the effective one. The limits count as much as
 * the formula: loudness is held between silence and full, a chain may not loop, and a destroyed
 * parent drops out of it.
 */
#include "engine/audio/AudioMixerGroup.h"
#include "engine/diagnostics/LogCapture.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

struct DecibelCase
{
    float decibels;
    float volume;
};

class Decibels : public ::testing::TestWithParam<DecibelCase>
{
};

TEST_P(Decibels, ConvertToAndFromTheLinearVolume)
{
    AudioMixerGroup group;
    group.SetVolumeDecibels(GetParam().decibels);
    EXPECT_NEAR(group.Volume(), GetParam().volume, 1e-5);
    group.SetVolume(GetParam().volume);
    // Decibels read back no lower than -80: -120 gives volume 0, and volume 0 reads as -80, so the
    // expected value is raised to that floor.
    EXPECT_NEAR(group.VolumeDecibels(), std::max(GetParam().decibels, -80.0f), 1e-3);
}

// The volume is 10 to the power of decibels / 20, so -20 gives 0.1. At -80 that would be 0.0001,
// but the floor counts as silence and gives exactly 0.
INSTANTIATE_TEST_SUITE_P(Cases, Decibels,
                         ::testing::Values(DecibelCase{0, 1}, DecibelCase{-6.0206f, 0.5f},
                                           DecibelCase{-20, 0.1f}, DecibelCase{-80, 0}, DecibelCase{-120, 0}),
                         [](const auto& row) { return Support::CaseName(row.param.decibels); });

TEST(AudioMixerGroup, LoudnessAboveFullIsHeldAtFull)
{
    AudioMixerGroup group;
    // 6 decibels would be a factor of about 2.
    group.SetVolumeDecibels(6);
    EXPECT_EQ(group.Volume(), 1.0f);
    group.SetVolume(3);
    EXPECT_EQ(group.VolumeDecibels(), 0.0f);
}

TEST(AudioMixerGroup, ParentsThatWouldCloseALoopAreRefused)
{
    AudioMixerGroup master("Master", 0.5f), music("Music", 0.5f), loud("Loud", 0.5f);
    ASSERT_TRUE(music.SetParent(&master));
    ASSERT_TRUE(loud.SetParent(&music));
    LogCapture capture;
    // "Loud" feeds "Music", which feeds "Master", so either parent tried here would close a
    // circle. A refusal returns false and leaves the old parent, here none; the chain below stays
    // whole at 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_FALSE(master.SetParent(&loud));
    EXPECT_FALSE(master.SetParent(&master));
    EXPECT_EQ(master.Parent(), nullptr);
    EXPECT_FLOAT_EQ(loud.EffectiveVolume(), 0.125f);
    EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(HasSubstr("'Master' can't feed 'Loud'"),
                                                               HasSubstr("'Master' can't feed 'Master'")));
}

TEST(AudioMixerGroup, ADestroyedParentNoLongerCounts)
{
    auto master = std::make_unique<AudioMixerGroup>("Master", 0.5f);
    AudioMixerGroup music("Music", 0.5f);
    ASSERT_TRUE(music.SetParent(master.get()));
    // The group does not own its parent, so the link has to be cleared when the parent goes. The
    // effective volume then rises from 0.25 to the group's own 0.5.
    master.reset();
    EXPECT_EQ(music.Parent(), nullptr);
    EXPECT_FLOAT_EQ(music.EffectiveVolume(), 0.5f);
}

} // namespace
