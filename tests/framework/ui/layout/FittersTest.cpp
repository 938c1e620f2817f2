/*
 * Runs the layout fitters and matchers on rectangles under a canvas and compares the resulting
 * sizes, positions, driven properties and warnings with values worked out by hand. A test places
 * the source or child rectangles, adds the component while its object is inactive, writes the
 * settings and then activates the object, so the first layout already works with the full
 * configuration. Private settings are written through StoredFields, and where one changes later
 * the test asks for the update itself. PassCounter sits beside a fitter to show whether layout
 * passes still run.
 */
#include "LayoutFixture.h"

#include "framework/ui/layout/CanvasAspectMatcher.h"
#include "framework/ui/layout/ChildSizeFitter.h"
#include "framework/ui/layout/LargestChildFitter.h"
#include "framework/ui/layout/MonitoredRectTransform.h"
#include "framework/ui/layout/RawImageAspectFitter.h"
#include "framework/ui/layout/RectTransformData.h"
#include "framework/ui/layout/RectTransformPropertySetter.h"
#include "framework/ui/layout/SizeDeltaMatcher.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using Engine::DrivenTransformProperties;
using Engine::LogLevel;
using Engine::RectTransform;
using Engine::Vector2;
using testing::ElementsAre;
using namespace Zemu::UI;

namespace LayoutTests
{

/// Counts the layout passes over its rectangle.
class PassCounter : public Engine::Behaviour, public Engine::ILayoutController
{
public:
    static void Describe(Engine::TypeBuilder<PassCounter>& type) { type.Base<Engine::Behaviour>(); }
    // A layout pass has a horizontal and a vertical half. Counting in this half alone makes one
    // pass add exactly one.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
    int passes = 0;
};

// Builds its rectangles one by one through Rect; the group and children of the base fixture stay
// unset here.
class FittersTest : public UiTests::LayoutFixture
{
protected:
    /// A rectangle of width x height at (x, y) of parent (the canvas by default).
    RectTransform* Rect(float x, float y, float width, float height, Engine::SceneObject* parent = nullptr)
    {
        return Support::PlaceRect("Rect", parent ? parent : canvas, x, y, width, height);
    }
    /// component T added to an inactive rect, configured by setup, then activated.
    template <class T, class Setup>
    T* Added(RectTransform* rect, Setup setup)
    {
        // On an active object AddComponent would enable the component at once, with its default
        // settings and before setup has run.
        rect->GetSceneObject()->SetActive(false);
        T* component = rect->GetSceneObject()->AddComponent<T>();
        setup(component);
        rect->GetSceneObject()->SetActive(true);
        return component;
    }

    // Being a member, it records from before the test body starts, so messages logged during
    // activation are caught too.
    Engine::LogCapture capture;
};

using Property = RectTransformPropertySetter::Property;

TEST_F(FittersTest, APropertyRuleScalesAndOffsetsTheSourceAndDrivesTheTarget)
{
    RectTransform* source = Rect(0, 0, 200, 40);
    RectTransform* own = Rect(0, 50, 10, 10);
    auto* setter = Added<RectTransformPropertySetter>(
        own,
        [&](RectTransformPropertySetter* added)
        {
            // Source width 200 * 0.5 + 10 gives the target width 110.
            added->DerivedProperties().Add({source, Property::Width, 0.5f, 10, Property::Width});
            // A rule may read one property and write another: the height 40 * 1 + 0 becomes the
            // anchored y and replaces the 50 given at placement.
            added->DerivedProperties().Add({source, Property::Height, 1, 0, Property::AnchoredPositionY});
        });
    EXPECT_EQ(own->SizeDelta().x, 110);
    EXPECT_EQ(own->AnchoredPosition().y, 40);
    // Only the two written properties are driven; the target's height and anchored x stay free.
    EXPECT_EQ(own->DrivenPropertiesBy(setter),
              DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::AnchoredPositionY);
    EXPECT_EQ(RectTransformPropertySetter::DerivedProperty::GetProperty(source, Property::OffsetLeft), 0);
}

TEST_F(FittersTest, ThePropertySetterAppliesOncePerFrame)
{
    RectTransform* source = Rect(0, 0, 200, 40);
    RectTransform* own = Rect(0, 50, 10, 10);
    Added<RectTransformPropertySetter>(
        own,
        [&](RectTransformPropertySetter* added) {
            added->DerivedProperties().Add({source, Property::Width, 1, 0, Property::Width});
        });
    // Activation has already applied the rule in this frame, giving the width 200. The source now
    // shrinks, but the two writes to the target below must not bring its new width 100 across
    // before the next frame. Their heights differ so that each write really changes the rectangle.
    source->SetSizeDelta({100, 40});
    own->SetSizeDelta({110, 20});
    own->SetSizeDelta({110, 30});
    EXPECT_EQ(own->SizeDelta().x, 110);
    Frames(1);
    // In a new frame the same kind of change lets the rule run again, so the width goes from the
    // written 110 to the source's 100.
    own->SetSizeDelta({110, 20});
    EXPECT_EQ(own->SizeDelta().x, 100);
}

TEST_F(FittersTest, PropertiesOutsideTheEnumAreWarnedAbout)
{
    RectTransform* rect = Rect(0, 0, 10, 10);
    // The cast yields a value with no matching enumerator, which reaches the fallback of both the
    // getter and the setter.
    auto unknown = static_cast<Property>(99);
    EXPECT_EQ(RectTransformPropertySetter::DerivedProperty::GetProperty(rect, unknown), 0);
    RectTransformPropertySetter::DerivedProperty::SetProperty(rect, unknown, 3);
    // A null rectangle also reads as 0 but logs nothing: the two warnings expected below belong to
    // the two calls with the unknown property.
    EXPECT_EQ(RectTransformPropertySetter::DerivedProperty::GetProperty(nullptr, Property::Width), 0);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("DerivedProperty Unhandled property type '99'.",
                            "DerivedProperty Unhandled property type '99'."));
}

TEST_F(FittersTest, TheChildSizeFitterTakesTheBoundsOfItsFixedSizeChildrenPlusTheMargin)
{
    RectTransform* parent = Rect(0, 0, 10, 10);
    // The fixed children span x from 0 to 100 and from 150 to 250, so their common bounds are 250
    // x 50, including the empty 50 between them. The margin is added once per axis, which gives
    // 260 x 60.
    Rect(0, 0, 100, 50, parent->GetSceneObject());
    Rect(150, 0, 100, 50, parent->GetSceneObject());
    // A stretched child takes its size from the parent, so counting it would make the fitted size
    // depend on itself. The expected size shows that it is left out.
    Support::StretchRect("Stretched", parent->GetSceneObject(), -500);
    auto* fitter = Added<ChildSizeFitter>(parent,
                                          [](ChildSizeFitter* added)
                                          {
                                              StoredFields::SetField(added, "_updateWidth", true);
                                              StoredFields::SetField(added, "_updateHeight", true);
                                              StoredFields::SetField(added, "_margin", Vector2(10, 10));
                                          });
    EXPECT_EQ(parent->SizeDelta(), Vector2(260, 60));
    EXPECT_EQ(fitter->PreferredWidth(), 260);
    EXPECT_EQ(parent->DrivenPropertiesBy(fitter), DrivenTransformProperties::SizeDelta);
    // The minimum replaces the smaller fitted width 260 and leaves the height alone. The field is
    // written directly, so the layout is requested by hand.
    StoredFields::SetField(fitter, "_minWidth", Zemu::XNullable<float>(300));
    fitter->UpdateLayout();
    EXPECT_EQ(parent->SizeDelta(), Vector2(300, 60));
}

TEST_F(FittersTest, ASettledChildSizeFitterRebuildsNothing)
{
    RectTransform* parent = Rect(0, 0, 10, 10);
    RectTransform* child = Rect(0, 0, 100, 50, parent->GetSceneObject());
    // The counter is on the same object as the fitter, so it sees the passes that the fitter
    // causes for its own rectangle.
    auto* counter = parent->GetSceneObject()->AddComponent<PassCounter>();
    Added<ChildSizeFitter>(parent, [](ChildSizeFitter* added)
                           { StoredFields::SetField(added, "_updateWidth", true); });
    // The first frames may still lay out after activation. Only the count reached after them is
    // the baseline, and the five idle frames that follow must not raise it.
    Frames(3);
    int settled = counter->passes;
    Frames(5);
    EXPECT_EQ(counter->passes, settled);
    // Both a resized child and a new one have to wake the fitter. The resized child ends at 120
    // and the new one at 130 + 20 = 150, which is the expected width as no margin is set.
    child->SetSizeDelta({120, 50});
    Support::PlaceRect("Added", parent->GetSceneObject(), 130, 0, 20, 10);
    Frames(2);
    EXPECT_GT(counter->passes, settled);
    EXPECT_EQ(parent->SizeDelta().x, 150);
}

TEST_F(FittersTest, TheLargestChildFitterTakesTheLargestActiveChildAndKeepsItWithoutOne)
{
    RectTransform* parent = Rect(0, 0, 10, 10);
    RectTransform* small = Rect(0, 0, 40, 30, parent->GetSceneObject());
    RectTransform* large = Rect(0, 0, 80, 20, parent->GetSceneObject());
    // Each axis takes its own maximum, so the two children contribute one side each: 80 + 5 = 85
    // for the width and 30 + 6 = 36 for the height.
    auto* fitter = Added<LargestChildFitter>(parent,
                                             [](LargestChildFitter* added)
                                             {
                                                 added->SetMatchX(true);
                                                 StoredFields::SetField(added, "_padding", Vector2(5, 6));
                                             });
    fitter->UpdateLayout();
    EXPECT_EQ(parent->SizeDelta(), Vector2(85, 36));
    EXPECT_EQ(fitter->FlexibleWidth(), 85);
    // With no active child left there is nothing to measure. The last result stays in place
    // instead of collapsing to the bare padding of 5 x 6.
    large->GetSceneObject()->SetActive(false);
    small->GetSceneObject()->SetActive(false);
    fitter->UpdateLayout();
    EXPECT_EQ(fitter->PreferredWidth(), 85);
    EXPECT_EQ(parent->SizeDelta(), Vector2(85, 36));
}

TEST_F(FittersTest, TheSizeDeltaMatcherFollowsTheMonitoredRectangleAtLeastToItsMinimum)
{
    RectTransform* watched = Rect(0, 0, 60, 10);
    auto* monitored = watched->GetSceneObject()->AddComponent<MonitoredRectTransform>();
    RectTransform* own = Rect(0, 20, 10, 10);
    Added<SizeDeltaMatcher>(own,
                            [&](SizeDeltaMatcher* added)
                            {
                                StoredFields::SetField(added, "_toMatch",
                                                       Engine::Ref<MonitoredRectTransform>(monitored));
                                StoredFields::SetField(added, "_matchX", true);
                                // The minimum applies to the sum of width and spacing: 60 + 20 =
                                // 80 is raised to 100, while 120 + 20 = 140 later passes
                                // unchanged. The height stays 10 because only x is matched.
                                StoredFields::SetField(added, "_minSizeX", 100.0f);
                                StoredFields::SetField(added, "_spacingX", 20.0f);
                            });
    EXPECT_EQ(own->SizeDelta(), Vector2(100, 10));
    watched->SetSizeDelta({120, 10});
    EXPECT_EQ(own->SizeDelta(), Vector2(140, 10));
    auto* self = own->GetSceneObject()->AddComponent<MonitoredRectTransform>();
    Added<SizeDeltaMatcher>(
        Rect(0, 0, 1, 1), [&](SizeDeltaMatcher* added)
        { StoredFields::SetField(added, "_toMatch", Engine::Ref<MonitoredRectTransform>(self)); });
    // The event carries no rectangle, so the matcher listening to it has nothing to follow and
    // answers with a single warning.
    self->onChanged.Invoke(nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("SizeDeltaMatcher [Rect]: : To match not assigned!"));
}

TEST_F(FittersTest, TheCanvasAspectMatcherMatchesByTheCamerasAspect)
{
    struct Case
    {
        int width;
        int height;
        CanvasAspectMatcher::MatchingModes mode;
        float match;
    };
    using Modes = CanvasAspectMatcher::MatchingModes;
    // Square mode compares the screen with the aspect 1: equal gives 0.5, wider 1 and taller 0.
    // ReferenceResolution compares with 1600 / 900, about 1.78, so 400 x 300 (1.33) counts as
    // narrow and gives 0, while 800 x 300 (2.67) counts as wide and gives 1.
    for (Case c : {Case{400, 400, Modes::Square, 0.5f}, Case{400, 300, Modes::Square, 1},
                   Case{300, 400, Modes::Square, 0}, Case{400, 300, Modes::ReferenceResolution, 0},
                   Case{800, 300, Modes::ReferenceResolution, 1}})
    {
        Engine::Screen::SetSize(c.width, c.height);
        Engine::SceneObject* object = Engine::SceneObject::Create("Canvas");
        object->ReplaceTransform<RectTransform>();
        object->SetActive(false);
        auto* matcher = object->AddComponent<CanvasAspectMatcher>();
        // The test adds only the matcher; the canvas scaler comes along with it.
        auto* scaler = object->GetComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution({1600, 900});
        StoredFields::SetField(matcher, "_matchingMode", c.mode);
        object->SetActive(true);
        EXPECT_EQ(scaler->UiScaleMode(), Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
        // The ratio is taken against the reference resolution in both modes, for example 1.33 /
        // 1.78 = 0.75 for 400 x 300. The tolerance absorbs float rounding.
        EXPECT_NEAR(matcher->AspectRatioRatio(), (static_cast<float>(c.width) / c.height) / (16.0f / 9),
                    1e-5f);
    }
}

TEST_F(FittersTest, TheRawImageAspectFitterSetsTheTexturesAspect)
{
    RectTransform* parent = Rect(0, 0, 300, 300);
    RectTransform* rect = Rect(0, 0, 10, 10, parent->GetSceneObject());
    // The test owns the texture and the image gets a plain pointer, so the texture has to outlive
    // the checks below.
    auto texture = std::make_unique<Engine::Texture>("Photo", 400, 200);
    rect->GetSceneObject()->SetActive(false);
    auto* fitter = rect->GetSceneObject()->AddComponent<RawImageAspectFitter>();
    auto* image = rect->GetSceneObject()->GetComponent<Engine::RawImage>();
    // Set before activation, so the fitter finds the texture when it is enabled and can derive 400
    // / 200 = 2.
    image->SetTexture(texture.get());
    rect->GetSceneObject()->SetActive(true);
    auto* aspect = rect->GetSceneObject()->GetComponent<Engine::AspectRatioFitter>();
    EXPECT_EQ(aspect->AspectRatio(), 2);
    EXPECT_EQ(aspect->GetAspectMode(), Engine::AspectRatioFitter::AspectMode::FitInParent);
    // Stretching ignores the aspect, so the aspect fitter must be off or it would go on resizing
    // the rectangle. Zero offsets put the edges exactly on the anchors.
    fitter->type = RawImageAspectFitter::FittingTypes::Stretch;
    fitter->UpdateFit();
    EXPECT_FALSE(aspect->Enabled());
    EXPECT_EQ(rect->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), Vector2(0, 0));
    // Destroying at once, not at the end of the frame, lets the next line check that the fitter
    // clears the image's texture as it goes.
    Engine::Object::DestroyImmediate(fitter);
    EXPECT_EQ(image->GetTexture(), nullptr);
}

TEST_F(FittersTest, RectTransformDataCopiesARectangle)
{
    RectTransform* rect = Rect(5, 6, 70, 80);
    // An uneven pivot makes x and y differ, so a swapped or default value in the snapshot would
    // show.
    rect->SetPivot({0.25f, 0.75f});
    RectTransformData snapshot(*rect);
    EXPECT_EQ(snapshot.sizeDelta, Vector2(70, 80));
    EXPECT_EQ(snapshot.anchoredPos, Vector2(5, 6));
    EXPECT_EQ(snapshot.pivot, Vector2(0.25f, 0.75f));
    // The offset follows from position, size and pivot together, so it is compared with the
    // rectangle's own value.
    EXPECT_EQ(snapshot.offsetMax, rect->OffsetMax());
    EXPECT_EQ(snapshot.localScale, Engine::Vector3(1, 1, 1));
}

} // namespace LayoutTests
