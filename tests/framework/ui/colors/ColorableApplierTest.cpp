/*
 * Checks which images below a root receive a colour from an applier, depending on the group asked
 * for and on whether inactive objects count. The three images differ in just these two respects
 * and start out white, so an image that was passed over can be told by its colour.
 */
#include "framework/ui/colors/ColorableApplier.h"
#include "framework/ui/colors/ColorableGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

using Engine::Color;
using Zemu::UI::ColorableApplier;
using Zemu::UI::ColorableGraphic;

namespace
{

/// An applier over three colourable images: group 2, group -1, and an inactive one of group 2.
class ColorableApplierTest : public Support::UiFixture
{
protected:
    ColorableApplierTest()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Root");
        root->ReplaceTransform<Engine::RectTransform>();
        applier = root->AddComponent<ColorableApplier>();
        grouped = Colourable("Grouped", root, 2);
        ungrouped = Colourable("Ungrouped", root, -1);
        hidden = Colourable("Hidden", root, 2);
        hidden->GetSceneObject()->SetActive(false);
    }
    // Builds an image together with the component that makes it colourable, and returns the image
    // because the tests read the colour there.
    static Engine::Image* Colourable(const std::string& name, Engine::SceneObject* parent, int group)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->ReplaceTransform<Engine::RectTransform>();
        auto* image = object->AddComponent<Engine::Image>();
        object->AddComponent<ColorableGraphic>()->SetGroup(group);
        return image;
    }

    ColorableApplier* applier = nullptr;
    Engine::Image* grouped = nullptr;
    Engine::Image* ungrouped = nullptr;
    Engine::Image* hidden = nullptr;
};

TEST_F(ColorableApplierTest, AGroupReachesOnlyItsOwnAndNoGroupReachesAll)
{
    applier->ApplyColor(Color::Red(), 2);
    EXPECT_EQ(grouped->GetColor(), Color::Red());
    EXPECT_EQ(ungrouped->GetColor(), Color::White());
    // Inactive objects are included unless the caller says otherwise, so the hidden image of group
    // 2 turns red as well.
    EXPECT_EQ(hidden->GetColor(), Color::Red());

    // Without a group the filter is off: the colour reaches group 2 and group -1 alike.
    applier->ApplyColor(Color::Blue());
    EXPECT_EQ(grouped->GetColor(), Color::Blue());
    EXPECT_EQ(ungrouped->GetColor(), Color::Blue());
    EXPECT_EQ(hidden->GetColor(), Color::Blue());
}

TEST_F(ColorableApplierTest, InactiveColourablesCanBeLeftOut)
{
    // The group matches for both images of group 2; the last argument alone keeps the hidden one
    // white.
    applier->ApplyColor(Color::Green(), 2, false);
    EXPECT_EQ(grouped->GetColor(), Color::Green());
    EXPECT_EQ(hidden->GetColor(), Color::White());
}

} // namespace
