/*
 * Checks that components holding palette indices write the matching colours into the UI component
 * beside them, both on activation and when ColorManager switches palettes. In each test the
 * applier goes onto an inactive object, gets its indices, and the object is then activated, so the
 * first colouring already uses them. The graphic and selectable tests run on the three palettes of
 * PaletteFixture, while the XButton tests build their own library of two palettes on top of
 * ButtonFixture.
 */
#include "PaletteFixture.h"

#include "framework/ui/colors/IndexedColor_Graphic.h"
#include "framework/ui/colors/IndexedColor_Selectable.h"
#include "framework/ui/colors/IndexedColor_XButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "framework/ui/controls/ButtonFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using Engine::Color;
using Engine::LogLevel;
using testing::ElementsAre;
using Zemu::Colors::ColorManager;
using Zemu::Colors::IndexedColor;
using Zemu::Colors::IndexedColor_Graphic;
using Zemu::Colors::IndexedColor_Selectable;
using Zemu::Colors::IndexedColor_XButton;
using Zemu::UI::XButtonStates;

namespace
{

class IndexedColorAppliersTest : public UiTests::PaletteFixture
{
protected:
    /// An inactive UI object with component T on it; activate it to create the appliers.
    template <class T>
    T* Inactive(const char* name)
    {
        Engine::SceneObject* object = UiObject(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
};

TEST_F(IndexedColorAppliersTest, TheGraphicApplierColoursAtCreationAndFollowsATimedSwitch)
{
    auto* image = Inactive<Engine::Image>("Label");
    auto* applier = image->GetSceneObject()->AddComponent<IndexedColor_Graphic>();
    applier->Color().SetIndex(1);
    image->GetSceneObject()->SetActive(true);
    EXPECT_EQ(image->GetColor(), Color::Red());
    // A timed switch blends: after five steps index 1 is halfway from red (1, 0, 0) to green (0,
    // 1, 0), which gives (0.5, 0.5, 0). Six more steps run past the end, and the colour rests on
    // green.
    ColorManager::SwitchPalette(1, 1);
    Step(5);
    EXPECT_EQ(image->GetColor(), Color(0.5f, 0.5f, 0, 1));
    Step(6);
    EXPECT_EQ(image->GetColor(), Color::Green());
}

TEST_F(IndexedColorAppliersTest, TheSelectableApplierSetsAllFiveColoursOnTheFirstFrameOfATimedSwitch)
{
    auto* button = Inactive<Engine::Button>("Button");
    Engine::ColorBlock block = button->Colors();
    // A value that isn't a colour, set beforehand to show that the applier changes the block's
    // colours and keeps the rest.
    block.colorMultiplier = 2;
    button->SetColors(block);
    auto* applier = button->GetSceneObject()->AddComponent<IndexedColor_Selectable>();
    applier->PressedColor().SetIndex(1);
    // Index 7 lies past the two colours of a palette and yields white. The normal colour's index
    // is left alone and resolves to colour 0, black.
    applier->DisabledColor().SetIndex(7);
    button->GetSceneObject()->SetActive(true);
    EXPECT_EQ(button->Colors().normalColor, Color::Black());
    EXPECT_EQ(button->Colors().pressedColor, Color::Red());
    EXPECT_EQ(button->Colors().disabledColor, Color::White());
    ColorManager::SwitchPalette(2, 1);
    // One step into the switch the colours are already the final ones of palette 2, with no blend
    // as on a graphic.
    Step(1);
    EXPECT_EQ(button->Colors().normalColor, Color::Blue());
    EXPECT_EQ(button->Colors().highlightedColor, Color::Blue());
    EXPECT_EQ(button->Colors().pressedColor, Color::Cyan());
    EXPECT_EQ(button->Colors().colorMultiplier, 2);
}

class XButtonColorsTest : public UiTests::ButtonFixture
{
protected:
    // The current palette belongs to ColorManager and outlives the test, so it is put back. The
    // library still exists here, because members are destroyed after this body.
    ~XButtonColorsTest() override { ColorManager::SwitchPalette(0); }

    Color Standard() { return button->GetComponent<Engine::Image>()->GetColor(); }
    /// Adds the applier with one entry per (state, position, palette index) to the button.
    IndexedColor_XButton* Apply(std::initializer_list<std::tuple<XButtonStates, int, int>> entries)
    {
        // MakeButton returns an active button, so it is switched off until the entries are
        // complete.
        button->GetSceneObject()->SetActive(false);
        auto* applier = button->GetSceneObject()->AddComponent<IndexedColor_XButton>();
        for (auto [state, position, index] : entries)
        {
            auto& entry = applier->Colors().emplace_back();
            entry.state = state;
            entry.animationIndex = position;
            entry.color->SetIndex(index);
        }
        button->GetSceneObject()->SetActive(true);
        return applier;
    }

    Engine::LogCapture capture;
    Zemu::Colors::ColorLibrary library{"Colors"};
    XButton* button = MakeButton("B");

private:
    void SetUp() override
    {
        // Index 1 is red in palette 0 and green in palette 1.
        for (auto colours : {std::pair{Color::Black(), Color::Red()}, {Color::White(), Color::Green()}})
        {
            auto& palette = library.Palettes().emplace_back();
            palette.Colors() = {{"", colours.first}, {"", colours.second}};
        }
    }
};

TEST_F(XButtonColorsTest, TheButtonApplierRecoloursStepTargetsAndShowsAFinishedLookAtOnce)
{
    Apply({{XButtonStates::Standard, 0, 1}, {XButtonStates::Hover, 0, 0}});
    Frames(1);
    EXPECT_EQ(Standard(), Color::Red());
    ColorManager::SwitchPalette(1);
    EXPECT_EQ(Standard(), Color::Green());
    // Hover isn't showing, so its change is visible in the step's target: index 0 of palette 1 is
    // white.
    EXPECT_EQ(button->GetAnimationState(XButtonStates::Hover).anims_Image[0].targetValue.col, Color::White());
    EXPECT_TRUE(capture.Messages(LogLevel::Warning).empty());
}

TEST_F(XButtonColorsTest, AStepPositionPastTheStatesStepsIsIgnoredWithAWarning)
{
    // MakeButton gives each look a single step, so position 1 is one past the end for Selected.
    // The valid Standard entry adds no second warning.
    Apply({{XButtonStates::Selected, 1, 1}, {XButtonStates::Standard, 0, 1}});
    // This green is the one MakeButton set. Had the entry been applied, the target would be red,
    // index 1 of palette 0.
    EXPECT_EQ(button->GetAnimationState(XButtonStates::Selected).anims_Image[0].targetValue.col,
              Color::Green());
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ElementsAre("IndexedColor_XButton [B]: : The state 'Selected' has no animation step at position 1."));
}

} // namespace
