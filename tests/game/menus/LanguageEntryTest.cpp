/*
 * Checks how a language entry shows a language's name and flag. The name tests call the static
 * DisplayName without a scene; the others build a row with label and flag image and call Init.
 * Flag pictures come from the VectorSprites registry by a path ending in the language's name, and
 * the log shows whether a lookup failed or was skipped.
 */
#include "game/menus/LanguageEntry.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/VectorCanvas.h"
#include "engine/rendering/VectorSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Localization::Language;

struct NameCase
{
    Language language;
    const char* shown;
};

class LanguageEntryNames : public ::testing::TestWithParam<NameCase>
{
};

// A blank goes before each capital except the first letter: "SerboCroatian" becomes "Serbo
// Croatian", while "German" stays as it is.
TEST_P(LanguageEntryNames, InsertABlankBeforeInnerCapitals)
{
    EXPECT_EQ(LanguageEntry::DisplayName(GetParam().language), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageEntryNames,
                         ::testing::Values(NameCase{Language::SerboCroatian, "Serbo Croatian"},
                                           NameCase{Language::German, "German"},
                                           NameCase{Language::ChineseSimplified, "Chinese Simplified"}),
                         [](const auto& entry) { return EnumInfo::ToString(entry.param.language); });

class LanguageEntryTest : public Support::GameFixture
{
protected:
    // The registry outlives the test object, so the picture registered by one test is taken out
    // again here. This also runs after the tests that registered nothing.
    ~LanguageEntryTest() override { VectorSprites::Unregister("Language/Sprites/German"); }

    LanguageEntry* MakeEntry(bool flagShown = true)
    {
        SceneObject* row = SceneObject::Create("Row");
        label = SceneObject::Create("Name", row)->AddComponent<RichTextLabel>();
        flag = SceneObject::Create("Flag", row)->AddComponent<Image>();
        // Only the flag's own object is switched off; the row and its label stay active.
        flag->GetSceneObject()->SetActive(flagShown);
        auto* entry = row->AddComponent<LanguageEntry>();
        StoredFields::SetField(entry, "_text", Ref<RichTextLabel>(label));
        StoredFields::SetField(entry, "_flag", Ref<Image>(flag));
        return entry;
    }

    RichTextLabel* label = nullptr;
    Image* flag = nullptr;
};

TEST_F(LanguageEntryTest, ShowsTheFlagPictureOfTheLanguage)
{
    // The sprite takes the name it was requested under, so checking that name below proves which
    // path the entry asked for.
    VectorSprites::Register("Language/Sprites/German", [](const std::string& name)
                            { return std::make_unique<Sprite>(name, VectorCanvas(6, 4).ToTexture(name)); });
    LogCapture log;
    MakeEntry()->Init(Language::German);
    EXPECT_EQ(label->Text(), "German");
    ASSERT_NE(flag->GetSprite(), nullptr);
    EXPECT_EQ(flag->GetSprite()->Name(), "Language/Sprites/German");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(LanguageEntryTest, AMissingFlagIsWarnedAboutAndLeavesTheImage)
{
    LogCapture log;
    // No picture is registered for this language. The label gets the spaced name, but the warning
    // uses the plain enum name, "LowGerman".
    MakeEntry()->Init(Language::LowGerman);
    EXPECT_EQ(label->Text(), "Low German");
    EXPECT_EQ(flag->GetSprite(), nullptr);
    EXPECT_THAT(log.Messages(), ::testing::ElementsAre("No Flag Sprite for language 'LowGerman'!"));
}

TEST_F(LanguageEntryTest, AHiddenFlagIsNotLoaded)
{
    LogCapture log;
    // The same language as in the test above, where the lookup logs a warning. An empty log
    // therefore means that no lookup took place for the inactive flag.
    MakeEntry(false)->Init(Language::LowGerman);
    EXPECT_TRUE(log.Messages().empty());
}

} // namespace
