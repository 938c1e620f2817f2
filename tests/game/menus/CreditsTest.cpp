/*
 * Checks the credits' page texts and the timing with which they follow each other. The constructor
 * loads a small German translation from temporary assets and builds an inactive menu with label,
 * fade and credits. One test asks for the page texts directly; the other activates the menu and
 * lets game time pass, reading the label and the fade's alpha at chosen moments.
 */
#include "game/menus/Credits.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/Loca.h"
#include "game/ui/AutoFadeUI.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"
#include "support/TempAssetFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;
using Brindlet::UI::AutoFadeUI;
using Zemu::Localization::LocalizedString;

/// Credits of three pages on a label that fades in FADE seconds; pages stay SHOW seconds. The first two
/// pages have localized inserts, the third has none.
class CreditsTest : public Support::GameFixture
{
protected:
    static constexpr float FADE = 0.5f;
    static constexpr float SHOW = 2.0f;

    CreditsTest()
    {
        assets.AddStreamingAsset("ZemuLoca/_supported.json", R"(["German"])");
        assets.AddStreamingAsset("ZemuLoca/ger.json", R"({"music": "Musik von", "levels": "Level von"})");
        SceneObject::Create("Loca")->AddComponent<Zemu::Localization::Loca>();
        // The translation is not there at once, so frames are run until a known key resolves. The
        // limit of 1000 keeps a failed load from hanging the test.
        for (int frame = 0; frame < 1000 && Zemu::Localization::Loca::Get("music") != "Musik von"; ++frame)
            runtime.Advance(0.01);
        menu = SceneObject::Create("Credits");
        // Inactive while the fields are written, so the pages start only when a test activates the
        // menu.
        menu->SetActive(false);
        label = SceneObject::Create("Text", menu)->AddComponent<RichTextLabel>();
        fade = label->GetSceneObject()->AddComponent<AutoFadeUI>();
        fade->SetFadeDuration(FADE);
        // No extra delay, so the times below are made up of FADE and SHOW alone.
        StoredFields::SetField(fade, "_childFadeDelay", 0.0f);
        credits = menu->AddComponent<Credits>();
        StoredFields::SetField(credits, "_credits", Ref<RichTextLabel>(label));
        StoredFields::SetField(credits, "_showDuration", SHOW);
        StoredFields::SetField(
            credits, "_languageCredits",
            std::vector<LocalizedString>{LocalizedString("music"), LocalizedString("levels")});
        StoredFields::SetField(credits, "_texts",
                               std::vector<std::string>{"$VAR\nAnna", "Lines\n$VAR $VAR", "$VAR thanks"});
    }

    Support::TempAssetFolder assets;
    SceneObject* menu = nullptr;
    RichTextLabel* label = nullptr;
    AutoFadeUI* fade = nullptr;
    Credits* credits = nullptr;
};

TEST_F(CreditsTest, FillsEveryPlaceholderWithItsPagesTextAndKeepsOneWithout)
{
    // Page i takes entry i of the language credits: both placeholders of page 1 become "Level
    // von". Page 2 has no entry, so its $VAR stays as written.
    EXPECT_EQ(credits->PageText(0), "Musik von\nAnna");
    EXPECT_EQ(credits->PageText(1), "Lines\nLevel von Level von");
    EXPECT_EQ(credits->PageText(2), "$VAR thanks");
}

TEST_F(CreditsTest, ShowsThePagesInTurnFromTheFirstEachTimeAndKeepsTheLast)
{
    menu->SetActive(true);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    // The first page is due at 0.5 s; the label is read at 0.4 s and again at 0.6 s.
    GameSeconds(FADE - 0.1);
    EXPECT_EQ(label->Text(), "") << "the first page waits one fade duration";
    GameSeconds(0.2);
    EXPECT_EQ(label->Text(), "Musik von\nAnna");
    // Fade in, show, fade out: the second page follows.
    GameSeconds(FADE + SHOW + FADE + 0.1);
    EXPECT_EQ(label->Text(), "Lines\nLevel von Level von");
    // The third page is due about 6.5 s after activation. This wait ends at about 7.3 s, when its
    // fade in is over too.
    GameSeconds(FADE + SHOW + FADE + FADE + 0.1);
    EXPECT_EQ(label->Text(), "$VAR thanks");
    // Long enough for a page to be shown and faded out again, so full alpha means that the last
    // page never began to leave.
    GameSeconds(SHOW + 2 * FADE);
    EXPECT_EQ(label->Text(), "$VAR thanks");
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f) << "the last page stays";

    // Activating the menu again must start from the first page, with the same wait of one fade.
    menu->SetActive(false);
    menu->SetActive(true);
    GameSeconds(FADE + 0.1);
    EXPECT_EQ(label->Text(), "Musik von\nAnna");
}

} // namespace
