#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/registration/EngineTypes.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Engine;

/// The shipped UI scene "UiDemo", drawn headless at its reference size of 1280 x 720, where canvas units are
/// pixels: the panel stands at (40, 40), its parts at the places the scene gives them.
class UiDemoSceneTest : public ::testing::Test
{
protected:
    UiDemoSceneTest()
    {
        RegisterEngineTypes();
        runtime.System<RenderSystem>().SetTarget(&target);
        SceneFile::RegisterSceneFolder();
        EXPECT_NE(SceneManager::LoadScene("UiDemo"), nullptr);
        Frames(2);
    }
    ~UiDemoSceneTest() override { Screen::SetSize(1280, 720); }

    void Frames(int count)
    {
        runtime.AdvanceFrames(count, 1.0 / 60);
        frame = runtime.System<RenderSystem>().ReadLastFrame();
    }
    ScriptedInput& Script() { return InputSystem::Current().Script(); }
    Color32 Pixel(int x, int y) const { return frame->GetPixel(x, y); }
    /// The pixels of (x, y, width, height) that differ from colour by more than the rounding.
    int Differing(int x, int y, int width, int height, const Color32& colour) const
    {
        int count = 0;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                count += !ChannelsNear(Pixel(column, row), colour, 3);
        return count;
    }
    template <class T>
    static T* Find(const char* name)
    {
        SceneObject* object = SceneObject::FindByName(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static constexpr Color32 PANEL{41, 46, 61, 255};
    static constexpr Color32 SCROLL_BACK{26, 28, 38, 255};
    static constexpr Color32 ORANGE_ROW{242, 140, 51, 255};

    Runtime runtime;
    Headless target{1280, 720};
    std::unique_ptr<Texture> frame;
};

TEST_F(UiDemoSceneTest, TheButtonShowsTheColourOfEachState)
{
    ASSERT_NE(Find<Button>("Button"), nullptr);
    // Beside the button's label, inside its rounded corners.
    const Vector2 onButton{92, 385};
    EXPECT_TRUE(ChannelsNear(Pixel(92, 385), Color32(64, 140, 242, 255)));
    Script().MoveMouse(onButton, ScriptedInput::NextFrame());
    Frames(2);
    EXPECT_TRUE(ChannelsNear(Pixel(92, 385), Color32(115, 191, 255, 255)));
    Script().Click(onButton, 0, ScriptedInput::NextFrame(), 4);
    Frames(2);
    EXPECT_TRUE(ChannelsNear(Pixel(92, 385), Color32(26, 77, 166, 255)));
    EXPECT_FALSE(SceneObject::FindByName("Clicked"));
    Frames(4);
    // Released: clicked, so selected; its click listener set in the scene shows the "Clicked!" label.
    EXPECT_TRUE(ChannelsNear(Pixel(92, 385), Color32(77, 153, 250, 255)));
    EXPECT_GT(Differing(290, 350, 200, 60, PANEL), 100);
}

TEST_F(UiDemoSceneTest, TheScrollViewCutsItsRowsAtItsViewport)
{
    // The viewport ends 10 units inside the view (y 130); the seventh row reaches below it, the eighth lies
    // wholly below it.
    EXPECT_TRUE(ChannelsNear(Pixel(860, 135), ORANGE_ROW));
    EXPECT_TRUE(ChannelsNear(Pixel(640, 127), SCROLL_BACK));
    EXPECT_TRUE(ChannelsNear(Pixel(640, 122), SCROLL_BACK));
    // Dragged up by two rows, the eighth row shows.
    Script().Drag({740, 300}, {740, 440}, ScriptedInput::NextFrame(), 8);
    Frames(60);
    EXPECT_GT(Differing(580, 130, 320, 60, SCROLL_BACK), 1000);
    EXPECT_NE(SceneObject::FindByName("Row 8"), nullptr);
}

TEST_F(UiDemoSceneTest, TheLabelDrawsItsInkInsideItsRectangleAndTheMaskCutsTheStar)
{
    // The title: bold, sized and with an inline jewel, inside (70, 600, 760, 60).
    EXPECT_GT(Differing(70, 600, 760, 60, PANEL), 3000);
    EXPECT_EQ(Differing(70, 662, 760, 14, PANEL), 0);
    EXPECT_EQ(Differing(832, 600, 150, 60, PANEL), 0);
    // The jewel is drawn white and grey, not in the text's colour alone.
    EXPECT_GT(Differing(405, 605, 50, 40, PANEL), 300);
    // The star reaches past the masked region's right edge (x 1210) but is not drawn there.
    EXPECT_TRUE(ChannelsNear(Pixel(1205, 345), Color32(255, 217, 77, 255), 6));
    EXPECT_TRUE(ChannelsNear(Pixel(1215, 345), PANEL));
}

TEST_F(UiDemoSceneTest, TheControlsAnswerThePointerAndTheKeys)
{
    auto* toggle = Find<Toggle>("Toggle");
    auto* slider = Find<Slider>("Slider");
    auto* field = Find<InputField>("InputField");
    ASSERT_TRUE(toggle && slider && field);
    Script().Click({98, 298}, 0, ScriptedInput::NextFrame());
    Frames(3);
    EXPECT_FALSE(toggle->IsOn());
    Script().Click({370, 225}, 0, ScriptedInput::NextFrame());
    Frames(3);
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    Script().Click({250, 152}, 0, ScriptedInput::NextFrame());
    Frames(2);
    Script().TypeText("Ada", ScriptedInput::NextFrame());
    Frames(2);
    EXPECT_EQ(field->Text(), "Ada");
    EXPECT_FALSE(SceneObject::FindByName("Placeholder")->GetComponent<RichTextLabel>()->Enabled());
}

} // namespace
