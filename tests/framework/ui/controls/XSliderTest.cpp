/*
 * Checks a slider's value, its fill image and its drag handling. A value set in code or by a drag
 * is clamped or snapped, reported to the listeners and shown by moving the right anchor of the
 * fill, so the tests read the fill's end as a fraction of the bar. The fixture switches the fill
 * animation off; only the easing test turns it on again.
 */
#include "framework/ui/controls/XSlider.h"

#include "framework/ui/controls/ButtonFixture.h"

#include "engine/math/Color32.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Color;
using Zemu::UI::XSlider;

namespace
{

/// A slider of 200 x 40 canvas units in the middle of a canvas scaled by 2 (so 400 pixels wide on screen,
/// from x 120 to 520), with a fill image stretched from its left edge.
class XSliderTest : public UiTests::ButtonFixture
{
protected:
    XSliderTest()
    {
        auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
        scaler->SetScaleFactor(2);
        Engine::SceneObject* object = UiObject("Slider");
        object->GetComponent<Engine::RectTransform>()->SetSizeDelta({200, 40});
        object->AddComponent<Engine::Image>();
        object->SetActive(false);
        slider = object->AddComponent<XSlider>();
        Engine::SceneObject* fillObject = UiObject("Fill", object);
        auto* fill = fillObject->GetComponent<Engine::RectTransform>();
        // Both anchors start at the left edge and span the full height. With a size delta of zero
        // the fill is exactly as large as its anchor rectangle, so the x of the upper anchor alone
        // sets its width.
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({0, 1});
        fill->SetSizeDelta({0, 0});
        fillImage = fillObject->AddComponent<Engine::Image>();
        slider->SetFill(fill, fillImage);
        slider->SetContainer(object->GetComponent<Engine::RectTransform>());
        slider->SetMaxValue(1);
        slider->SetAnimateValueChange(false);
        object->SetActive(true);
        // Added after the set-up calls, so the list holds only changes made by a test.
        slider->OnValueChange.AddListener([this](float value) { changes.push_back(value); });
        Frames(1);
    }
    float FillEnd() const { return fillImage->GetRectTransform()->AnchorMax().x; }
    // Drags along the slider's middle line from x 140, just inside its left end, to x in screen
    // pixels, then runs enough frames for the scripted drag to finish. The value follows from (x -
    // 120) / 400.
    void DragTo(float x)
    {
        Script().Drag({140, 180}, {x, 180}, Engine::ScriptedInput::NextFrame(), 6);
        Frames(10);
    }

    XSlider* slider = nullptr;
    Engine::Image* fillImage = nullptr;
    std::vector<float> changes;
};

TEST_F(XSliderTest, ValuesStayInTheRangeAndFillTheBar)
{
    slider->SetMaxValue(100);
    slider->SetValue(150);
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    EXPECT_FLOAT_EQ(FillEnd(), 1);
    // One change is raised, carrying the clamped 100 and not the requested 150.
    EXPECT_EQ(changes, std::vector<float>{100});
    EXPECT_FLOAT_EQ(slider->ValueNormalized(), 1);
    slider->SetValueNormalized(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    EXPECT_FLOAT_EQ(FillEnd(), 0.25f);

    // With the maximum at 0 the range has no width, and the normalized value is 0 instead of the
    // result of a division by zero.
    slider->SetMaxValue(0);
    EXPECT_FLOAT_EQ(slider->ValueNormalized(), 0);
}

TEST_F(XSliderTest, AnAnimatedFillEasesToTheValueOverHalfASecond)
{
    slider->SetAnimateValueChange(true);
    slider->SetValue(0);
    // Longer than the half second of easing, so the fill rests at 0 before the next value starts
    // it again.
    GameSeconds(0.6);
    slider->SetValue(1);
    // The value itself jumps at once; only the fill lags behind it.
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    GameSeconds(0.25);
    EXPECT_GT(FillEnd(), 0.1f);
    EXPECT_LT(FillEnd(), 0.9f);
    GameSeconds(0.35);
    EXPECT_FLOAT_EQ(FillEnd(), 1);
}

TEST_F(XSliderTest, TheFillTakesTheColourOfTheLastStepPassed)
{
    slider->SetUseColorSteps(true);
    slider->SetFillColor(Color::Red());
    slider->SetColorSteps(
        {XSlider::ColorStep(0.3f, Color::Green()), XSlider::ColorStep(0.7f, Color::Blue())});
    struct Case
    {
        float value;
        Color colour;
    };
    // A step counts only once the value is greater than its threshold: 0.3 exactly still shows the
    // red base colour, 0.5 has passed the first step and 0.9 both.
    for (const Case& c : {Case{0.5f, Color::Green()}, Case{0.3f, Color::Red()}, Case{0.9f, Color::Blue()}})
    {
        slider->SetValue(c.value);
        EXPECT_EQ(Engine::Color32(fillImage->GetColor()), Engine::Color32(c.colour)) << c.value;
    }
}

TEST_F(XSliderTest, DragsOnAScaledCanvasSetTheValueSnappedToItsSteps)
{
    std::vector<std::string> events;
    slider->OnDragStart.AddListener([&] { events.push_back("start"); });
    slider->OnDragEnd.AddListener([&] { events.push_back("end"); });
    // (240 - 120) / 400 = 0.3 of the bar.
    DragTo(240);
    EXPECT_NEAR(slider->Value(), 0.3f, 0.01f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    // A quarter of the way between steps rounds to the even neighbour: 1.5 to 2 and 2.5 to 2.
    slider->SetNumberOfSteps(4);
    // 150 of 400 pixels is 0.375, or 1.5 of four steps, which rounds to 2 and so to 0.5. The drag
    // to 370 gives 0.625, or 2.5 steps, which also rounds to 2.
    DragTo(270);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    DragTo(370);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    slider->SetIsSettable(false);
    // The position would snap to 1, so an unchanged 0.5 shows that the drag was ignored.
    DragTo(500);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

} // namespace
