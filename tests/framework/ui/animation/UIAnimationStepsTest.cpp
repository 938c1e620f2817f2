/*
 * Checks, kind by kind, that a step moves its component's member to the target in four frames.
 * Cases() is a table in which each entry can build a step on a fresh element, read the member back
 * and name the four expected values. The parameterised test at the end runs each entry through a
 * controller. Numbers and colours move evenly, whole numbers by whole steps, while flags, enums,
 * texts and objects keep their old value until the last frame. The names ending in Jumps mark
 * those.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/UIAnimationState.h"
#include "framework/ui/effects/GradientEffect.h"

#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichTextLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Zemu::UI::Animation;
using Engine::Color;
using Engine::DynamicValue;
using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;
using UiTests::SameValue;

namespace
{

/// Pictures that steps can show.
struct Pictures
{
    // Neither pointer owns its object; the fixture's unique_ptrs keep both alive for the length of
    // the test.
    Engine::Texture* texture = nullptr;
    Engine::Sprite* sprite = nullptr;
};

/// One member of one step kind: build adds the component to element (setting its start value) and a linear
/// step of 0.4 s to the state; read reads the member back (an object member as whether it shows the picture).
/// expected holds the member after each of four frames of 0.1 s.
struct StepCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Runs before the controller exists, because the controller is made from the finished state.
    std::function<void(SceneObject* element, UIAnimationState& state, const Pictures& pictures)> build;
    // Returns a DynamicValue so that floats, integers, flags, enums, texts and colours fit into
    // one table.
    std::function<DynamicValue(SceneObject* element, const Pictures& pictures)> read;
    // Written in the member's own kind, for example 1.0f for a float and 1 for an index, and must
    // have four entries because the test indexes it by frame.
    std::vector<DynamicValue> expected;
};

// GoogleTest uses this to print a failing case by its name; without it the parameter would be
// shown as raw bytes. It stands in the namespace of StepCase so that it is found by argument
// lookup.
std::ostream& operator<<(std::ostream& os, const StepCase& c)
{
    return os << c.name;
}

/// A linear step of 0.4 s driving component's member of type, its target set by target.
template <class Step, class Component, class Type>
Step& AddStep(std::vector<Step>& list, Component* component, Type type,
              std::function<void(Zemu::Collections::SerializationWrapper&)> target)
{
    Step step;
    step.component = component;
    step.type = type;
    step.duration = 0.4f;
    step.interpolation = Zemu::InterpolationType::Linear;
    // Called before AddStep returns, so a lambda passed as target may capture the caller's
    // variables by reference.
    target(step.targetValue);
    list.push_back(step);
    // Refers to the stored copy, which lets the caller still set the axis. The reference ends with
    // the next push_back to the same list.
    return list.back();
}

// Finds the component or adds it, so build and read can both call this and reach the same one.
template <class Component>
Component* On(SceneObject* element)
{
    Component* found = element->GetComponent<Component>();
    return found ? found : element->AddComponent<Component>();
}

// Only stores functions and plain values; objects in the scene are created when a test calls
// build. Where build sets no start, the expected values rest on the component's default.
std::vector<StepCase> Cases()
{
    using Zemu::Axis;
    using Wrapper = Zemu::Collections::SerializationWrapper;
    return {
        {"TransformPosition",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // A known start of 0 makes each frame worth exactly 1 on the way to 4; only the x
             // axis is driven.
             e->GetTransform()->SetPosition({0, 0, 0});
             AddStep(s.anims_Transform, e->GetTransform(), TransformPropertyTypes::Position,
                     [](Wrapper& w) { w.f = 4; })
                 .axis = Axis::X;
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(e->GetTransform()->Position().x); },
         {1.0f, 2.0f, 3.0f, 4.0f}},
        {"TransformLocalRotationInSignedDegrees",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // 350 degrees counts as -10, so the way to 30 is 40 degrees long, or 10 a frame: 0,
             // 10, 20, 30. Taken as 350 it would run backwards through 270 first.
             e->GetTransform()->SetLocalEulerAngles({0, 0, 350});
             AddStep(s.anims_Transform, e->GetTransform(), TransformPropertyTypes::LocalRotation,
                     [](Wrapper& w) { w.f = 30; })
                 .axis = Axis::Z;
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(e->GetTransform()->LocalEulerAngles().z); },
         {0.0f, 10.0f, 20.0f, 30.0f}},
        {"TransformLocalScale",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // The scale starts at 1, so the way to 5 is 4 long and the first frame shows 2.
             AddStep(s.anims_Transform, e->GetTransform(), TransformPropertyTypes::LocalScale,
                     [](Wrapper& w) { w.f = 5; })
                 .axis = Axis::Y;
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(e->GetTransform()->LocalScale().y); },
         {2.0f, 3.0f, 4.0f, 5.0f}},
        {"TransformSiblingIndexThroughWholeNumbers",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // Index 4 exists only among at least five children, so four siblings join the
             // element.
             for (int i = 0; i < 4; ++i)
                 SceneObject::Create("Sibling", e->Parent());
             // The new siblings may not change where the element starts: it is put first, and then
             // moves up one place a frame.
             e->SetSiblingIndex(0);
             AddStep(s.anims_Transform, e->GetTransform(), TransformPropertyTypes::SiblingIndex,
                     [](Wrapper& w) { w.i = 4; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(e->GetTransform()->SiblingIndex()); },
         {1, 2, 3, 4}},
        {"TransformSceneObjectActiveJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // The step switches off a child, so the element itself stays active; read finds it
             // again as the first child.
             SceneObject* child = SceneObject::Create("Child", e);
             AddStep(s.anims_Transform, child->GetTransform(), TransformPropertyTypes::SceneObjectActive,
                     [](Wrapper& w) { w.b = false; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(e->Children()[0]->ActiveSelf()); },
         {true, true, true, false}},
        {"RectTransformAnchoredPosition",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             AddStep(s.anims_RectTransform, On<Engine::RectTransform>(e),
                     RectTransformPropertyTypes::AnchoredPosition, [](Wrapper& w) { w.f = 40; })
                 .axis = Axis::Y;
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Engine::RectTransform>(e)->AnchoredPosition().y); },
         {10.0f, 20.0f, 30.0f, 40.0f}},
        {"RectTransformSizeDelta",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // No axis is given, and the default one drives x. It grows from 100 by 10 a frame.
             AddStep(s.anims_RectTransform, On<Engine::RectTransform>(e),
                     RectTransformPropertyTypes::SizeDelta, [](Wrapper& w) { w.f = 140; });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Engine::RectTransform>(e)->SizeDelta().x); },
         {110.0f, 120.0f, 130.0f, 140.0f}},
        {"ImageColor",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // From white to opaque black: the three colour channels lose 0.25 a frame and alpha
             // stays 1.
             AddStep(s.anims_Image, On<Engine::Image>(e), ImagePropertyTypes::Color,
                     [](Wrapper& w) { w.col = Color(0, 0, 0, 1); });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::Image>(e)->GetColor()); },
         {Color(0.75f, 0.75f, 0.75f, 1), Color(0.5f, 0.5f, 0.5f, 1), Color(0.25f, 0.25f, 0.25f, 1),
          Color(0, 0, 0, 1)}},
        {"ImageFillAmount",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             AddStep(s.anims_Image, On<Engine::Image>(e), ImagePropertyTypes::FillAmount,
                     [](Wrapper& w) { w.f = 0; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::Image>(e)->FillAmount()); },
         {0.75f, 0.5f, 0.25f, 0.0f}},
        {"ImageFillOriginThroughWholeNumbers",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // An integer member is interpolated too, from 0 to 4, so each frame lands on a whole
             // number.
             AddStep(s.anims_Image, On<Engine::Image>(e), ImagePropertyTypes::FillOrigin,
                     [](Wrapper& w) { w.i = 4; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::Image>(e)->FillOrigin()); },
         {1, 2, 3, 4}},
        {"ImageSpriteJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures& p)
         {
             // The result is compared with the picture by pointer, so the table needs no sprite of
             // its own, only false or true.
             AddStep(s.anims_Image, On<Engine::Image>(e), ImagePropertyTypes::Sprite,
                     [&p](Wrapper& w) { w.obj = p.sprite; });
         },
         [](SceneObject* e, const Pictures& p)
         { return DynamicValue(On<Engine::Image>(e)->GetSprite() == p.sprite); },
         {false, false, false, true}},
        {"ImageTypeJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures&) {
             // Enum targets are given as integers; 3 is the value that reads back as Filled.
             AddStep(s.anims_Image, On<Engine::Image>(e), ImagePropertyTypes::ImageType,
                     [](Wrapper& w) { w.i = 3; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::Image>(e)->GetType()); },
         {Engine::Image::Type::Simple, Engine::Image::Type::Simple, Engine::Image::Type::Simple,
          Engine::Image::Type::Filled}},
        {"TextLabelTextJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // Sets a start text that differs from the target, since a text cannot be blended and
             // the old one must stay visible for three frames.
             On<Engine::RichTextLabel>(e)->SetText("before");
             AddStep(s.anims_TextLabel, On<Engine::RichTextLabel>(e), TextLabelPropertyTypes::Text,
                     [](Wrapper& w) { w.s = "after"; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::RichTextLabel>(e)->Text()); },
         {"before", "before", "before", "after"}},
        {"TextLabelFontSize",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // Starts at the label's default of 36, hence one unit a frame up to 40.
             AddStep(s.anims_TextLabel, On<Engine::RichTextLabel>(e), TextLabelPropertyTypes::FontSize,
                     [](Wrapper& w) { w.f = 40; });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Engine::RichTextLabel>(e)->FontSize()); },
         {37.0f, 38.0f, 39.0f, 40.0f}},
        {"TextLabelAlignmentJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // The label begins at TopLeft and keeps it until the last frame, as there is nothing
             // between two alignments.
             AddStep(s.anims_TextLabel, On<Engine::RichTextLabel>(e), TextLabelPropertyTypes::Alignment,
                     [](Wrapper& w) { w.i = static_cast<int>(Engine::TextAlignment::Center); });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Engine::RichTextLabel>(e)->Alignment()); },
         {Engine::TextAlignment::TopLeft, Engine::TextAlignment::TopLeft, Engine::TextAlignment::TopLeft,
          Engine::TextAlignment::Center}},
        {"CanvasGroupAlpha",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             AddStep(s.anims_CanvasGroup, On<Engine::CanvasGroup>(e), CanvasGroupPropertyTypes::Alpha,
                     [](Wrapper& w) { w.f = 0; });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::CanvasGroup>(e)->Alpha()); },
         {0.75f, 0.5f, 0.25f, 0.0f}},
        {"CanvasGroupInteractableJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // A flag has no values in between, so it stays true until the duration is over.
             AddStep(s.anims_CanvasGroup, On<Engine::CanvasGroup>(e),
                     CanvasGroupPropertyTypes::IsInteractable, [](Wrapper& w) { w.b = false; });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Engine::CanvasGroup>(e)->Interactable()); },
         {true, true, true, false}},
        {"GradientEffectColor1",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // Called for its effect only: the element gets its Image before the GradientEffect is
             // added.
             On<Engine::Image>(e);
             // White fades in green, blue and alpha by 0.25 a frame, while red is 1 at both ends
             // and must not move.
             AddStep(s.anims_GradientEffect, On<Zemu::UI::GradientEffect>(e),
                     GradientEffectPropertyTypes::Color1, [](Wrapper& w) { w.col = Color(1, 0, 0, 0); });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Zemu::UI::GradientEffect>(e)->Color1()); },
         {Color(1, 0.75f, 0.75f, 0.75f), Color(1, 0.5f, 0.5f, 0.5f), Color(1, 0.25f, 0.25f, 0.25f),
          Color(1, 0, 0, 0)}},
        {"GradientEffectAngle",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             On<Engine::Image>(e);
             // From 0 to 90 degrees in four frames makes 22.5 a frame.
             AddStep(s.anims_GradientEffect, On<Zemu::UI::GradientEffect>(e),
                     GradientEffectPropertyTypes::Angle, [](Wrapper& w) { w.f = 90; });
         },
         [](SceneObject* e, const Pictures&)
         { return DynamicValue(On<Zemu::UI::GradientEffect>(e)->Angle()); },
         {22.5f, 45.0f, 67.5f, 90.0f}},
        {"RawImageColor",
         [](SceneObject* e, UIAnimationState& s, const Pictures&)
         {
             // The target differs from the white start in alpha alone, so the colour channels have
             // to stay at 1.
             AddStep(s.anims_RawImage, On<Engine::RawImage>(e), RawImagePropertyTypes::Color,
                     [](Wrapper& w) { w.col = Color(1, 1, 1, 0); });
         },
         [](SceneObject* e, const Pictures&) { return DynamicValue(On<Engine::RawImage>(e)->GetColor()); },
         {Color(1, 1, 1, 0.75f), Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.25f), Color(1, 1, 1, 0)}},
        {"RawImageTextureJumps",
         [](SceneObject* e, UIAnimationState& s, const Pictures& p)
         {
             // Compared by pointer like the sprite: the old texture has to stay until the last
             // frame.
             AddStep(s.anims_RawImage, On<Engine::RawImage>(e), RawImagePropertyTypes::Texture,
                     [&p](Wrapper& w) { w.obj = p.texture; });
         },
         [](SceneObject* e, const Pictures& p)
         { return DynamicValue(On<Engine::RawImage>(e)->GetTexture() == p.texture); },
         {false, false, false, true}},
    };
}

// Supplies the pictures that object steps show and runs once for each entry of the table.
class UIAnimationStepKinds : public UiTests::AnimationFixture, public testing::WithParamInterface<StepCase>
{
protected:
    UIAnimationStepKinds()
    {
        texture = std::make_unique<Engine::Texture>("Picture", 2, 2);
        // The sprite takes over a sheet texture of its own, separate from the texture member used
        // by the raw image case.
        sprite =
            std::make_unique<Engine::Sprite>("Picture", std::make_unique<Engine::Texture>("Sheet", 2, 2));
    }

    std::unique_ptr<Engine::Texture> texture;
    std::unique_ptr<Engine::Sprite> sprite;
    /// Enum steps report their kind mismatch on every frame (shown elsewhere).
    Engine::LogCapture log;
};

TEST_P(UIAnimationStepKinds, ReachTheirTargetsAtTheEndOfTheirDuration)
{
    SceneObject* element = UiObject("Element");
    UIAnimationState state("Run");
    // Lives to the end of the test, because build and read receive it by reference.
    Pictures pictures{texture.get(), sprite.get()};
    // Has to come before MakeController, which needs the state with its step already in it.
    GetParam().build(element, state, pictures);
    UIAnimationController* controller = MakeController(state);

    Run(controller);
    for (int frame = 0; frame < 4; ++frame)
    {
        Step();
        EXPECT_THAT(GetParam().read(element, pictures),
                    SameValue(GetParam().expected[static_cast<std::size_t>(frame)]))
            << "frame " << frame + 1;
        // The state must finish in the fourth frame, the one that shows the target, and in none
        // before it.
        EXPECT_EQ(controller->CurrentState()->IsFinished(), frame == 3);
    }
}

// Names each instance after its case, so a failure or a test filter shows the member concerned
// instead of a number.
INSTANTIATE_TEST_SUITE_P(EveryKind, UIAnimationStepKinds, testing::ValuesIn(Cases()),
                         [](const auto& entry) { return entry.param.name; });

} // namespace
