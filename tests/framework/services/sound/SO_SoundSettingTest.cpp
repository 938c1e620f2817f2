/*
 * Checks sound settings as they are stored, as they are written to an audio source and as
 * modifiers change them. Setters clamp to the bounds of their property, and ConfigureSource copies
 * a whole setting to a source without starting it. A modifier adds its offsets, times a
 * multiplier, either straight to a source or to a patched copy of a setting, and a property
 * without an offset is left alone. The tests that need a source share a fixture with silent audio.
 */
#include "framework/services/sound/SO_SoundSetting.h"
#include "framework/services/sound/SO_SoundSettingModifier.h"

#include "framework/services/curves/XInterpolationCurve.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Zemu::FloatOrRange;
using Zemu::FloatRange;
using Zemu::IntOrRange;
using Zemu::Sound::SO_SoundSetting;
using Zemu::Sound::SO_SoundSettingModifier;

namespace
{

// Pairs a setter with a reader that returns the stored value as a low and a high end, so constants
// and ranges compare alike: a constant 1 reads as {1, 1}.
struct ClampCase
{
    std::string name;
    std::function<void(SO_SoundSetting&)> set;
    std::function<FloatRange(const SO_SoundSetting&)> read;
    FloatRange stored;
};

class SO_SoundSettingClamps : public testing::TestWithParam<ClampCase>
{
};

TEST_P(SO_SoundSettingClamps, SettersKeepValuesAndRangesInTheirBounds)
{
    SO_SoundSetting setting;
    GetParam().set(setting);
    EXPECT_EQ(GetParam().read(setting), GetParam().stored);
    // The expected pitch hangs on the case's name, so renaming the Pitch case breaks this line.
    // There 9 is clamped to 8; in the other cases the initial 1 shows that their setters leave
    // pitch alone.
    EXPECT_EQ(setting.Pitch().Constant(), GetParam().name == "Pitch" ? 8 : 1); // the others stay
}

FloatRange Ends(const FloatOrRange& value)
{
    return {value.Min(), value.Max()};
}

// Every input breaks a bound at one end or both, and each end is clamped by itself: the Doppler
// range (4, 7) keeps its 4 and becomes (4, 5), while the stereo pan (-2, 3) becomes (-1, 1).
INSTANTIATE_TEST_SUITE_P(
    Properties, SO_SoundSettingClamps,
    testing::Values(ClampCase{"Priority",
                              [](SO_SoundSetting& s) { s.SetPriority(IntOrRange(-5, 300)); },
                              [](const SO_SoundSetting& s) {
                                  // Priorities are integers and are converted so that all cases
                                  // share one result type; a float holds values up to 256 exactly.
                                  return FloatRange(static_cast<float>(s.Priority().Min()),
                                                    static_cast<float>(s.Priority().Max()));
                              },
                              {0, 256}},
                    ClampCase{"Volume",
                              [](SO_SoundSetting& s) { s.SetVolume(2.0f); },
                              [](const SO_SoundSetting& s) { return Ends(s.Volume()); },
                              {1, 1}},
                    ClampCase{"Pitch",
                              [](SO_SoundSetting& s) { s.SetPitch(9.0f); },
                              [](const SO_SoundSetting& s) { return Ends(s.Pitch()); },
                              {8, 8}},
                    ClampCase{"StereoPan",
                              [](SO_SoundSetting& s) { s.SetStereoPan(FloatOrRange(-2, 3)); },
                              [](const SO_SoundSetting& s) { return Ends(s.StereoPan()); },
                              {-1, 1}},
                    ClampCase{"SpatialBlend",
                              [](SO_SoundSetting& s) { s.SetSpatialBlend(FloatOrRange(-1, 0.5f)); },
                              [](const SO_SoundSetting& s) { return Ends(s.SpatialBlend()); },
                              {0, 0.5f}},
                    ClampCase{"ReverbZoneMix",
                              [](SO_SoundSetting& s) { s.SetReverbZoneMix(2.0f); },
                              [](const SO_SoundSetting& s) { return Ends(s.ReverbZoneMix()); },
                              {1.1f, 1.1f}},
                    ClampCase{"DopplerLevel",
                              [](SO_SoundSetting& s) { s.SetDopplerLevel(FloatOrRange(4, 7)); },
                              [](const SO_SoundSetting& s) { return Ends(s.DopplerLevel()); },
                              {4, 5}},
                    ClampCase{"Spread",
                              [](SO_SoundSetting& s) { s.SetSpread(400.0f); },
                              [](const SO_SoundSetting& s) { return Ends(s.Spread()); },
                              {360, 360}},
                    ClampCase{"RollOffRange",
                              [](SO_SoundSetting& s) { s.SetRollOffRange(FloatRange(-5, 2000)); },
                              [](const SO_SoundSetting& s) { return s.RollOffRange(); },
                              {0, 1000}}),
    [](const auto& entry) { return entry.param.name; });

/// A runtime with silent audio and a source to configure.
class SoundSettingOnSource : public testing::Test
{
protected:
    SoundSettingOnSource() { AudioSystem::SetSettings({AudioOutput::None, 4}); }
    // The audio settings are global, so the defaults are put back for the tests that follow.
    ~SoundSettingOnSource() override { AudioSystem::SetSettings({}); }

    Runtime runtime;
    // A thousand samples at a rate of 1000 make one second of silence, so a start at 0.25 s lies
    // inside the clip.
    AudioClip clip{"Second", 1, 1000, std::vector<float>(1000, 0.0f)};
    AudioSource* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(SoundSettingOnSource, ConfiguringWritesEveryPropertyWithoutPlaying)
{
    SO_SoundSetting setting;
    setting.clip = &clip;
    setting.cutoff = 0.25f;
    setting.bypassEffects = setting.bypassListenerEffects = setting.bypassReverbZones = setting.loop = true;
    // These numbers differ from those of a new setting, such as priority 128, volume 1 and pitch
    // 1, so a property that was not written would show up.
    setting.SetPriority(7);
    setting.SetVolume(0.5f);
    setting.SetPitch(2.0f);
    setting.SetStereoPan(-0.5f);
    setting.SetSpatialBlend(1.0f);
    setting.SetReverbZoneMix(0.3f);
    setting.SetDopplerLevel(2.0f);
    setting.SetSpread(90.0f);
    setting.SetRollOffRange(FloatRange(2, 10));
    setting.audioRolloff = AudioRolloffMode::Custom;
    setting.customRolloff = std::make_shared<Zemu::Curves::XInterpolationCurve>(1, 0); // falls linearly

    setting.ConfigureSource(*source);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), &clip);
    EXPECT_TRUE(source->BypassEffects() && source->BypassListenerEffects() && source->BypassReverbZones());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Priority(), 7);
    EXPECT_EQ(source->Volume(), 0.5f);
    // The setting's cutoff arrives as the playback position in seconds.
    EXPECT_EQ(source->Time(), 0.25f);
    EXPECT_EQ(source->Pitch(), 2);
    EXPECT_EQ(source->PanStereo(), -0.5f);
    EXPECT_EQ(source->SpatialBlend(), 1);
    EXPECT_EQ(source->ReverbZoneMix(), 0.3f);
    EXPECT_EQ(source->DopplerLevel(), 2);
    EXPECT_EQ(source->Spread(), 90);
    EXPECT_EQ(source->MinDistance(), 2);
    EXPECT_EQ(source->MaxDistance(), 10);
    EXPECT_EQ(source->RolloffMode(), AudioRolloffMode::Custom);
    // The custom curve is read at the distance divided by the maximum: 2.5 / 10 = 0.25, where a
    // straight fall from 1 to 0 gives 0.75. The minimum distance of 2 does not shift it; counted
    // from there the result would be 1 - 0.5 / 8, about 0.94.
    EXPECT_FLOAT_EQ(source->AttenuationAt(2.5f), 0.75f);
}

TEST_F(SoundSettingOnSource, ANewSettingPlaysTheClipPlainly)
{
    SO_SoundSetting setting;
    EXPECT_EQ(setting.Priority().Value(), 128);
    EXPECT_EQ(setting.RollOffRange(), FloatRange(1, 500));
    EXPECT_EQ(setting.audioRolloff, AudioRolloffMode::Logarithmic);
    // The source first gets other values, so the checks below prove that the defaults are written
    // and not just found there.
    source->SetPriority(3);
    source->SetPitch(4);
    setting.ConfigureSource(*source);
    // A setting without a clip leaves the source without one as well.
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(source->Priority(), 128);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->Pitch(), 1);
    EXPECT_EQ(source->ReverbZoneMix(), 1);
    EXPECT_EQ(source->DopplerLevel(), 1);
    EXPECT_EQ(source->SpatialBlend(), 0);
}

struct RoundingCase
{
    std::string name;
    int offset;
    float multiplier;
    int priority;
};

class SoundModifierRounding : public SoundSettingOnSource, public testing::WithParamInterface<RoundingCase>
{
};

TEST_P(SoundModifierRounding, PriorityStepsRoundHalvesToEven)
{
    // An even starting priority makes it irrelevant whether the step or the sum is rounded: 1.5
    // gives 2 and 129.5 gives 130.
    source->SetPriority(128);
    source->SetVolume(0.5f);
    SO_SoundSettingModifier::Create(GetParam().offset)->ApplyToAudioSource(*source, GetParam().multiplier);
    EXPECT_EQ(source->Priority(), GetParam().priority);
    EXPECT_EQ(source->Volume(), 0.5f); // no volume offset
}

// Halves go to the even neighbour: steps of 1.5 and 2.5 both become 2 and give 130, 0.5 becomes 0,
// and -1.5 becomes -2 and gives 126. Rounding away from zero would give 131 in the second case and
// 129 in the third. The last case shows that the sum is clamped to 256.
INSTANTIATE_TEST_SUITE_P(Offsets, SoundModifierRounding,
                         testing::Values(RoundingCase{"OneAndAHalfUp", 3, 0.5f, 130},
                                         RoundingCase{"TwoAndAHalfDown", 5, 0.5f, 130},
                                         RoundingCase{"AHalfToZero", 1, 0.5f, 128},
                                         RoundingCase{"Negative", 3, -0.5f, 126},
                                         RoundingCase{"ClampedAtTheTop", 1000, 1, 256}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(SoundSettingOnSource, ModifiersAddScaledOffsetsToTheSource)
{
    source->SetVolume(0.5f);
    source->SetPitch(1);
    source->SetPanStereo(0);
    // The multiplier of 2 scales each offset before it is added: volume 0.5 + 0.5 = 1, pitch 1 - 1
    // = 0 and pan 0 + 0.8. The empty priority offset leaves the source at 128.
    SO_SoundSettingModifier::Create(std::nullopt, 0.25f, -0.5f, 0.4f)->ApplyToAudioSource(*source, 2);
    EXPECT_EQ(source->Priority(), 128);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->Pitch(), 0);
    EXPECT_FLOAT_EQ(source->PanStereo(), 0.8f);
}

TEST(SO_SoundSettingModifier, PatchedSettingsHoldOneClampedDrawPlusTheOffset)
{
    SO_SoundSetting setting("Click");
    // A range with equal ends makes the draw predictable, yet its mode is still Range, so the
    // change to Constant in the copy can be seen.
    setting.SetPriority(IntOrRange(100, 100));
    setting.SetVolume(FloatOrRange(0.9f, 0.9f));
    setting.SetPitch(FloatOrRange(0.5f, 2));
    setting.loop = true;
    // The caller owns the copy. Its priority is 100 plus 1.5 rounded to 2, so 102; its volume
    // would be 0.9 + 0.25 = 1.15 and is clamped to 1.
    std::unique_ptr<SO_SoundSetting> patched =
        SO_SoundSettingModifier::Create(3, 0.5f)->CreatePatchedSoundSetting(setting, 0.5f);
    EXPECT_EQ(patched->Name(), "Click (Copy)");
    EXPECT_EQ(patched->clip.Get(), setting.clip.Get());
    EXPECT_EQ(patched->Priority().Mode(), Zemu::SingleOrRangeMode::Constant);
    EXPECT_EQ(patched->Priority().Value(), 102);
    EXPECT_EQ(patched->Volume().Value(), 1);
    // Without an offset nothing is drawn, so the copy keeps the whole pitch range.
    EXPECT_EQ(patched->Pitch().Mode(), Zemu::SingleOrRangeMode::Range); // no pitch offset
    EXPECT_TRUE(patched->loop);
    // Drawing and patching touch the copy alone; the setting passed in still holds its range and
    // can be patched again.
    EXPECT_EQ(setting.Priority().Mode(), Zemu::SingleOrRangeMode::Range);
}

} // namespace
