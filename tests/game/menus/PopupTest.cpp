/*
 * Tests the popup dialog and the loading screen, both built as inactive objects, wired through
 * their stored fields and then activated. The popup tests show dialogs with callbacks, with a time
 * limit or with a localized text, and let game time pass to see them close. The loading screen
 * tests run frame by frame and watch the tile's angle and the ball's body type. The two meet in
 * one test, where hiding the loading screen leads to the popup's own warning.
 */
#include "game/menus/LoadingScreen.h"
#include "game/menus/Popup.h"

#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "game/extensions/Extensions.h"
#include "game/ui/AutoFadeUI.h"

#include "framework/core/localization/Loca.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"
#include "support/TempAssetFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using namespace Engine;
using Brindlet::UI::AutoFadeUI;
using Zemu::Localization::LocalizedString;

/// The dialog "Dialog" with its panel, texts and buttons; the panel fades in FADE seconds.
class PopupTest : public Support::GameFixture
{
protected:
    static constexpr float FADE = 0.5f;

    PopupTest()
    {
        // The language files must be in place before the Loca component is created, as it loads
        // them from there.
        assets.AddStreamingAsset("ZemuLoca/_supported.json", R"(["German"])");
        assets.AddStreamingAsset("ZemuLoca/ger.json", R"({"saved": "Saved!"})");
        SceneObject::Create("Loca")->AddComponent<Zemu::Localization::Loca>();
        // The texts arrive over several frames, so time advances until the key resolves, for at
        // most 1000 frames of 0.01 s, which is 10 s.
        for (int frame = 0; frame < 1000 && Zemu::Localization::Loca::Get("saved") != "Saved!"; ++frame)
            runtime.Advance(0.01);
        SceneObject* object = SceneObject::Create("Dialog");
        object->SetActive(false);
        SceneObject* panel = SceneObject::Create("Wrapper", object);
        wrapper = panel->AddComponent<AutoFadeUI>();
        wrapper->SetFadeDuration(FADE);
        // Without a delay for the children the whole fade takes FADE seconds, which the time sums
        // in the tests rely on.
        StoredFields::SetField(wrapper, "_childFadeDelay", 0.0f);
        mainText = SceneObject::Create("Text", panel)->AddComponent<RichTextLabel>();
        question = SceneObject::Create("Question", panel)->AddComponent<RichTextLabel>();
        yes = SceneObject::Create("Yes", panel)->AddComponent<Button>();
        no = SceneObject::Create("No", panel)->AddComponent<Button>();
        popup = object->AddComponent<Popup>();
        StoredFields::SetField(popup, "_wrapper", Ref<AutoFadeUI>(wrapper));
        StoredFields::SetField(popup, "_mainText", Ref<RichTextLabel>(mainText));
        StoredFields::SetField(popup, "_question", Ref<RichTextLabel>(question));
        StoredFields::SetField(popup, "_yesButton", Ref<Button>(yes));
        StoredFields::SetField(popup, "_noButton", Ref<Button>(no));
        // Activated last, when all fields are set, so the popup starts up with its wrapper, texts
        // and buttons.
        object->SetActive(true);
    }

    Support::TempAssetFolder assets;
    AutoFadeUI* wrapper = nullptr;
    RichTextLabel* mainText = nullptr;
    RichTextLabel* question = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
    Popup* popup = nullptr;
};

TEST_F(PopupTest, StartsClosedAndShowsTheButtonsOfTheGivenCallbacks)
{
    EXPECT_EQ(Popup::Instance(), popup);
    EXPECT_FALSE(popup->Open());
    int yesClicks = 0;
    // Only the first callback is given; the empty second one keeps the No button hidden. Neither
    // text is a key in the language file, so both appear as written.
    popup->ShowPopup(
        LocalizedString("Sure?"), LocalizedString("Really?"), [&] { ++yesClicks; }, {}, true);
    EXPECT_TRUE(popup->Open());
    EXPECT_EQ(mainText->Text(), "Sure?");
    EXPECT_EQ(question->Text(), "Really?");
    EXPECT_TRUE(yes->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(no->GetSceneObject()->ActiveSelf());

    // The first click runs the callback and detaches it, so the second click reaches nothing and
    // the count stays 1.
    yes->OnClick().Invoke();
    yes->OnClick().Invoke();
    EXPECT_EQ(yesClicks, 1) << "a click detaches the callbacks";
    // 0.1 s more than the fade lets it finish before Open is checked.
    GameSeconds(FADE + 0.1);
    EXPECT_FALSE(popup->Open());
}

TEST_F(PopupTest, AQuestionIsRefusedWhileOpenButATextReplacesTheOpenDialog)
{
    LogCapture capture;
    // A dialog with text alone has no callbacks and therefore shows no buttons.
    popup->ShowPopup(LocalizedString("First"));
    popup->ShowPopup(
        LocalizedString("Second"), LocalizedString("?"), [] {}, [] {});
    // The refused question leaves no trace: the first text stays and its Yes button is not
    // switched on.
    EXPECT_EQ(mainText->Text(), "First");
    EXPECT_FALSE(yes->GetSceneObject()->ActiveSelf());
    popup->ShowPopup(LocalizedString("Third"));
    EXPECT_EQ(mainText->Text(), "Third");
    EXPECT_TRUE(popup->Open());
    // The warning comes twice, once for the refused question and once for the text that did
    // replace the open dialog.
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ::testing::ElementsAre("Dialog: Already another popup open!", "Dialog: Already another popup open!"));
}

TEST_F(PopupTest, ATimedDialogCountsItsTimeFromTheEndOfItsFadeIn)
{
    bool closed = false;
    popup->ShowPopup(LocalizedString("saved"), 1.0f, [&] { closed = true; });
    EXPECT_EQ(mainText->Text(), "Saved!");
    // The dialog is due to close at 0.5 + 1.0 = 1.5 s. At 1.4 s it is still open; 0.2 s later, at
    // 1.6 s, the callback has run. If the time counted from the call, it would already have closed
    // at 1.0 s.
    GameSeconds(FADE + 0.9);
    EXPECT_TRUE(popup->Open());
    EXPECT_FALSE(closed);
    GameSeconds(0.2);
    EXPECT_TRUE(closed);
    // The callback does not wait for this last stretch, in which the panel fades out and Open
    // turns false.
    GameSeconds(FADE + 0.1);
    EXPECT_FALSE(popup->Open());
}

TEST_F(PopupTest, TheShownTextFollowsALanguageLoad)
{
    // The English file is added after the start but before the change of language, which is when
    // it is read.
    assets.AddStreamingAsset("ZemuLoca/eng.json", R"({"saved": "Kept."})");
    LocalizedString saved("saved");
    popup->ShowPopup(saved);
    Zemu::Localization::Loca::ChangeLanguage(Zemu::Localization::Language::English);
    // The change is not immediate. If the new text never came, the loop would end after 1000
    // frames and the next check would fail.
    for (int frame = 0; frame < 1000 && mainText->Text() == "Saved!"; ++frame)
        runtime.Advance(0.01);
    EXPECT_EQ(mainText->Text(), "Kept.");
    // The load refreshes the main text only; a dialog without a question keeps that label empty.
    EXPECT_EQ(question->Text(), "");
}

TEST_F(PopupTest, ClosingAClosedDialogOrHidingAnEmptyLoadingScreenWarns)
{
    LogCapture capture;
    popup->ClosePopup();
    // This loading screen has neither tile nor ball, and hiding it must cope with that. It also
    // tries to close the popup, which gives the second warning.
    SceneObject::Create("Loading")->AddComponent<LoadingScreen>()->Toggle(false);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ::testing::Each("Dialog: Popup can't be closed, because it's not open!"));
    // The size is checked as well because Each also accepts an empty list.
    EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), 2u);
}

/// A loading screen whose tile holds a ball with a body.
class LoadingScreenTest : public Support::GameFixture
{
protected:
    LoadingScreenTest()
    {
        SceneObject* object = SceneObject::Create("Loading");
        object->SetActive(false);
        tile = SceneObject::Create("Tile", object)->GetTransform();
        SceneObject* ballObject = SceneObject::Create("Ball", tile->GetSceneObject());
        body = ballObject->AddComponent<Rigidbody2D>();
        // Kinematic keeps the ball from falling by itself. The loading screen makes it Dynamic
        // while it may roll, which the tests use as the sign that the tile rests.
        body->SetBodyType(RigidbodyType2D::Kinematic);
        loading = object->AddComponent<LoadingScreen>();
        StoredFields::SetField(loading, "_loadingTile", Ref<Transform>(tile));
        StoredFields::SetField(loading, "_ball", Ref<Transform>(ballObject->GetTransform()));
        object->SetActive(true);
    }

    Transform* tile = nullptr;
    Rigidbody2D* body = nullptr;
    LoadingScreen* loading = nullptr;
};

TEST_F(LoadingScreenTest, TurnsTheTileClockwiseByQuarterTurnsAndLetsTheBallRollBetween)
{
    // 90 degrees at 200 per second take 0.45 s; then the ball rolls for 0.5 s of real time.
    std::vector<int> visited;
    bool rolledAtRest = true;
    // Ends after five rests; the limit of 480 frames stops a tile that does not turn.
    for (int frame = 0; frame < 60 * 8 && visited.size() < 5; ++frame)
    {
        Frames(1);
        // The angle is rounded first, so that tiny floating point errors at a rest do not count as
        // being between quarter turns.
        if (body->BodyType() == RigidbodyType2D::Dynamic &&
            std::lround(Extensions::LocalRotationZ(*tile)) % 90 != 0)
            rolledAtRest = false;
        // An angle just under a full turn, such as 359.8, rounds to 360 and is brought back to 0.
        int angle = static_cast<int>(std::lround(Extensions::LocalRotationZ(*tile))) % 360;
        // A rest lasts many frames, so its angle is recorded only when it differs from the last
        // one.
        if (body->BodyType() == RigidbodyType2D::Dynamic && (visited.empty() || visited.back() != angle))
            visited.push_back(angle);
    }
    // Clockwise lowers the angle: from 0 it goes to 270, then down to 0, and the fifth rest at 270
    // shows that the cycle starts over.
    EXPECT_THAT(visited, ::testing::ElementsAre(270, 180, 90, 0, 270));
    EXPECT_TRUE(rolledAtRest) << "the ball rolls only while the tile rests";
}

TEST_F(LoadingScreenTest, StopsInRealTimeWhenHidden)
{
    loading->Toggle(false);
    EXPECT_FALSE(loading->GetSceneObject()->ActiveSelf());
    // The angle is taken after hiding; 30 further frames must not change it at all.
    double start = Extensions::LocalRotationZ(*tile);
    Frames(30);
    EXPECT_DOUBLE_EQ(Extensions::LocalRotationZ(*tile), start);
}

} // namespace
