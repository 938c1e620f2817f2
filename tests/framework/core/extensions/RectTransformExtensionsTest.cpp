/*
 * Checks the helpers that read and change UI rectangles inside a live scene: single axes, edge
 * offsets, anchors, resets, copies and conversions to and from world space. The fixture gives each
 * test a fresh child under a parent of known size, and expected values follow from that size and
 * the screen's. Within a test the same child is often changed step after step, so later checks
 * depend on earlier calls. Rejected input is checked too, and it differs by helper: a logged
 * warning or error, silence, or an exception.
 */
#include "framework/core/extensions/RectTransformExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zemu::Anchor;
using Zemu::Axis;
using Zemu::Direction;
using Zemu::Extensions::RectTransformExtensions;

/// A 400 x 200 screen and a 200 x 100 parent centred on it, rectangle (-100, -50, 200, 100).
class RectTransformExtensionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent sits in the middle of the screen, so this size puts it at world (200, 100).
        // The world space test counts on that.
        Screen::SetSize(400, 200);
        parent = MakeRect("parent");
        parent->SetAnchoredPosition(Vector2::Zero());
        parent->SetSizeDelta({200, 100});
        rt = MakeRect("rt", parent->GetSceneObject());
    }
    // The screen size is set through a static call and isn't tied to the fixture, so it is put
    // back for tests that run later in the same process.
    void TearDown() override { Screen::SetSize(1280, 720); }

    static RectTransform* MakeRect(const std::string& name, SceneObject* under = nullptr)
    {
        // The created object's transform is replaced, so callers must keep the returned pointer
        // and not one taken from the object earlier.
        return SceneObject::Create(name, under)->ReplaceTransform<RectTransform>();
    }

    // Built before SetUp and destroyed after TearDown, so it spans the life of each scene object
    // made in a test. The fixture doesn't delete the two pointers below.
    Runtime runtime;
    RectTransform* parent = nullptr;
    RectTransform* rt = nullptr;
};

TEST_F(RectTransformExtensionsTest, PerAxisAccessorsReachXAndYAndWarnForOtherAxes)
{
    using Get = float (*)(const RectTransform&, Axis);
    using Set = void (*)(RectTransform&, Axis, float);
    using Read = Vector2 (*)(const RectTransform&);
    struct Case
    {
        const char* property;
        Get get;
        Set set;
        // Reads the property straight from the transform, so a getter and setter that agree on a
        // wrong property would still be caught.
        Read read;
    };
    const Case cases[] = {
        {"AnchoredPosition", RectTransformExtensions::GetAnchoredPosition,
         RectTransformExtensions::SetAnchoredPosition,
         [](const RectTransform& r) { return r.AnchoredPosition(); }},
        {"AnchorMin", RectTransformExtensions::GetAnchorMin, RectTransformExtensions::SetAnchorMin,
         [](const RectTransform& r) { return r.AnchorMin(); }},
        {"AnchorMax", RectTransformExtensions::GetAnchorMax, RectTransformExtensions::SetAnchorMax,
         [](const RectTransform& r) { return r.AnchorMax(); }},
        {"OffsetMin", RectTransformExtensions::GetOffsetMin, RectTransformExtensions::SetOffsetMin,
         [](const RectTransform& r) { return r.OffsetMin(); }},
        {"OffsetMax", RectTransformExtensions::GetOffsetMax, RectTransformExtensions::SetOffsetMax,
         [](const RectTransform& r) { return r.OffsetMax(); }},
        {"Pivot", RectTransformExtensions::GetPivot, RectTransformExtensions::SetPivot,
         [](const RectTransform& r) { return r.Pivot(); }},
        {"SizeDelta", RectTransformExtensions::GetSizeDelta, RectTransformExtensions::SetSizeDelta,
         [](const RectTransform& r) { return r.SizeDelta(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.property);
        // The same child runs through all rows and keeps earlier changes, so the starting value is
        // read here and not assumed. Setting x must leave this y alone.
        Vector2 before = c.read(*rt);
        c.set(*rt, Axis::X, 0.25f);
        EXPECT_THAT(c.read(*rt), IsNear(Vector2(0.25f, before.y)));
        c.set(*rt, Axis::Y, 0.75f);
        EXPECT_THAT(c.read(*rt), IsNear(Vector2(0.25f, 0.75f)));
        EXPECT_THAT(c.get(*rt, Axis::X), IsNear(0.25f));
        EXPECT_THAT(c.get(*rt, Axis::Y), IsNear(0.75f));

        // Opened after the valid calls, so the list checked below holds one warning from the
        // getter and one from the setter, in that order.
        LogCapture log;
        EXPECT_EQ(c.get(*rt, Axis::Z), 0);
        c.set(*rt, Axis::W, 9);
        // A refused axis must not write anything: the 9 appears in neither component.
        EXPECT_THAT(c.read(*rt), IsNear(Vector2(0.25f, 0.75f)));
        std::string property = c.property;
        EXPECT_THAT(log.Messages(LogLevel::Warning),
                    ElementsAre("Can't get " + property + " for axis Z. Please use X or Y.",
                                "Can't set " + property + " for axis W. Please use X or Y."));
    }
}

TEST_F(RectTransformExtensionsTest, OffsetsAreInsetsFromTheParentsEdges)
{
    struct Case
    {
        Direction direction;
        Vector2 offsetMin, offsetMax;
    };
    // An inset is positive towards the inside on each edge. Left and bottom therefore add to the
    // minimum offset, while right and top are stored as negative values in the maximum offset.
    const Case cases[] = {
        {Direction::Left, {10, 0}, {0, 0}},
        {Direction::Right, {0, 0}, {-10, 0}},
        {Direction::Top, {0, 0}, {0, -10}},
        {Direction::Bottom, {0, 10}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Clears the inset of the previous row, which would otherwise still show in the offsets
        // compared below.
        RectTransformExtensions::ResetToFillParent(*rt);
        RectTransformExtensions::SetOffset(*rt, c.direction, 10);
        EXPECT_THAT(rt->OffsetMin(), IsNear(c.offsetMin));
        EXPECT_THAT(rt->OffsetMax(), IsNear(c.offsetMax));
        EXPECT_THAT(RectTransformExtensions::GetOffset(*rt, c.direction), IsNear(10));
    }

    LogCapture log;
    // Setting an unknown direction is ignored without a message, while reading one warns and
    // returns 0.
    RectTransformExtensions::SetOffset(*rt, static_cast<Direction>(7), 5);
    EXPECT_THAT(log.Messages(), IsEmpty());
    EXPECT_EQ(RectTransformExtensions::GetOffset(*rt, static_cast<Direction>(7)), 0);
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("Can't get Offset for direction 7."));

    // The child still has the fill-parent anchors from the loop, so each inset counts twice: 200 -
    // 2 * 10 = 180 and 100 - 2 * 5 = 90.
    RectTransformExtensions::SetOffsetUniform(*rt, Vector2(10, 5));
    EXPECT_EQ(rt->Rect().Size(), Vector2(180, 90));
    RectTransformExtensions::SetOffsetUniform(*rt, 20);
    EXPECT_THAT(rt->OffsetMin(), IsNear(Vector2(20, 20)));
    EXPECT_THAT(rt->OffsetMax(), IsNear(Vector2(-20, -20)));
}

TEST_F(RectTransformExtensionsTest, AnchorSetUps)
{
    // Each step works on the anchors left by the one before, so the order matters. Anchors run
    // from (0, 0) at the bottom left to (1, 1) at the top right.
    RectTransformExtensions::SetAnchorsUniform(*rt, Anchor::TopRight);
    EXPECT_EQ(rt->AnchorMin(), Vector2(1, 1));
    EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
    // Only the minimum moves. The maximum stays at (1, 1), which the later check of y = 1 relies
    // on.
    RectTransformExtensions::SetAnchorMin(*rt, Anchor::BottomLeft);
    RectTransformExtensions::SetPivot(*rt, Anchor::Left);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->Pivot(), Vector2(0, 0.5f));
    // A single number puts both anchors at the same place on that axis and leaves the other axis
    // alone.
    RectTransformExtensions::SetAnchorsForAxis(*rt, Axis::X, 0.5f);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.5f, 0));
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.5f, 1));
    // With a vector, its x is the minimum and its y the maximum on the chosen axis, here 0.2 and
    // 0.6.
    RectTransformExtensions::SetAnchorsForAxis(*rt, Axis::Y, Vector2(0.2f, 0.6f));
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.5f, 0.2f));
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.5f, 0.6f));
    RectTransformExtensions::SetAnchorsUniform(*rt, 0.3f);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.3f, 0.3f));
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.3f, 0.3f));
    // The number is the distance to each side of the centre, not the full span: 0.5 - 0.25 and 0.5
    // + 0.25.
    RectTransformExtensions::SetAnchorsAround(*rt, Vector2(0.5f, 0.5f), 0.25f);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.25f, 0.25f));
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.75f, 0.75f));

    // 50 x 20 pixels of a 200 x 100 parent around its centre.
    rt->SetSizeDelta(Vector2::Zero());
    // Pixels become shares of the parent: 50 / 200 = 0.25 and 20 / 100 = 0.2, half on each side of
    // 0.5. The rectangle matches the anchors' span because the size delta was set to zero first.
    RectTransformExtensions::SetAnchorsAroundSize(*rt, Vector2(0.5f, 0.5f), Vector2(50, 20));
    EXPECT_THAT(rt->AnchorMin(), IsNear(Vector2(0.375f, 0.4f)));
    EXPECT_THAT(rt->AnchorMax(), IsNear(Vector2(0.625f, 0.6f)));
    EXPECT_THAT(rt->Rect().Size(), IsNear(Vector2(50, 20)));

    // An unknown anchor throws here, whereas the shrinking of a plain rectangle accepts one.
    EXPECT_THROW(RectTransformExtensions::SetAnchorMax(*rt, static_cast<Anchor>(12)), std::invalid_argument);
    // Caught by hand because the message is compared as well. The failure line is reached only if
    // nothing was thrown.
    try
    {
        RectTransformExtensions::SetAnchorsUniform(*rt, static_cast<Anchor>(12));
        ADD_FAILURE() << "no error";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Unhandled Anchor '12'.");
    }
}

TEST_F(RectTransformExtensionsTest, AnchorsAroundSizeNeedAParentRectTransform)
{
    // This object has an ordinary transform, so the child has a parent but no parent rectangle to
    // turn pixels into shares of.
    SceneObject* plain = SceneObject::Create("plain");
    RectTransform* orphan = MakeRect("orphan", plain);
    Vector2 before = orphan->AnchorMin();
    LogCapture log;
    RectTransformExtensions::SetAnchorsAroundSize(*orphan, Vector2(0.5f, 0.5f), 10);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("RectTransform 'orphan' has no parent RectTransform."));
    // The error must come before any change, so the anchors are as they were.
    EXPECT_EQ(orphan->AnchorMin(), before);
}

TEST_F(RectTransformExtensionsTest, ResetsAndCopies)
{
    rt->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    rt->SetLocalScale({2, 3, 4});
    rt->SetLocalPosition({5, 6, 7});
    // Centres a 40 x 40 square on the parent and clears rotation and scale. The depth of 7
    // survives this reset, while filling the parent below sets it to 0.
    RectTransformExtensions::ResetToSize(*rt, 40);
    EXPECT_THAT(rt->LocalRotation(), IsNear(Quaternion::Identity()));
    EXPECT_EQ(rt->LocalScale(), Vector3::One());
    EXPECT_EQ(rt->Rect(), Rect(-20, -20, 40, 40));
    EXPECT_THAT(rt->LocalPosition(), IsNear(Vector3(0, 0, 7)));

    RectTransformExtensions::ResetToFillParent(*rt);
    EXPECT_EQ(rt->Rect(), parent->Rect());
    EXPECT_THAT(rt->LocalPosition(), IsNear(Vector3(0, 0, 0)));

    // Made under the same parent, so equal anchors and offsets also mean the same place and size.
    RectTransform* target = MakeRect("target", parent->GetSceneObject());
    target->SetRotation(Quaternion::Euler(0, 0, 45));
    target->SetLocalScale({2, 2, 1});
    target->SetAnchorMin({0, 0.5f});
    target->SetAnchorMax({1, 0.5f});
    target->SetPivot({0, 1});
    target->SetAnchoredPosition({3, 4});
    target->SetSizeDelta({-10, 30});

    // With true the scale is left at the value from the reset. This call must come before the
    // plain one, which copies the scale of (2, 2, 1).
    RectTransformExtensions::SetIdenticalTo(*rt, *target, true);
    EXPECT_EQ(rt->LocalScale(), Vector3::One());
    EXPECT_EQ(rt->AnchorMin(), target->AnchorMin());
    EXPECT_EQ(rt->AnchorMax(), target->AnchorMax());
    EXPECT_EQ(rt->Pivot(), target->Pivot());
    EXPECT_THAT(rt->AnchoredPosition(), IsNear(target->AnchoredPosition()));
    EXPECT_THAT(rt->SizeDelta(), IsNear(target->SizeDelta()));
    RectTransformExtensions::SetIdenticalTo(*rt, *target);
    EXPECT_THAT(rt->Rotation(), IsNear(target->Rotation()));
    EXPECT_EQ(rt->LocalScale(), Vector3(2, 2, 1));
}

TEST_F(RectTransformExtensionsTest, WidthAndHeightComeFromTheRectangleOnlyForSplitAnchors)
{
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({10, 30});
    // The x anchors span half of the parent's 200, and the size delta adds 10, which gives 110.
    // The y anchors coincide, so the height is the size delta itself.
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(*rt), 110);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(*rt), 30);
    EXPECT_EQ(RectTransformExtensions::GetSize(*rt), Vector2(110, 30));
}

TEST_F(RectTransformExtensionsTest, WorldSpaceRectAndBoundsSpanTheWorldCorners)
{
    // A negative scale makes the opposite corners swap order on y, which shows whether the results
    // keep the sign.
    parent->SetLocalScale({2, -1, 1});
    rt->SetAnchoredPosition({10, 5});
    rt->SetSizeDelta({40, 20});
    // Local corners (-10, -5) to (30, 15), under a parent at (200, 100) that doubles x and mirrors y.
    EXPECT_EQ(RectTransformExtensions::ToWorldSpaceRect(*rt), Rect(180, 105, 80, -20));
    Bounds bounds = RectTransformExtensions::ToWorldSpaceBounds(*rt);
    EXPECT_THAT(bounds.center, IsNear(Vector3(220, 95, 0)));
    EXPECT_THAT(bounds.extents, IsNear(Vector3(40, -10, 0)));
}

TEST_F(RectTransformExtensionsTest, WorldToAnchorPositionMeasuresInTheOwnRectangle)
{
    {
        // Neither a canvas nor a camera exists yet, so the call logs an error and falls back to
        // zero. The block ends the capture before the scene is completed.
        LogCapture log;
        EXPECT_EQ(RectTransformExtensions::WorldToAnchorPosition(*rt, {1, 1}), Vector2::Zero());
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("Could not find Canvas or Camera"));
    }
    // An overlay canvas over the 400 x 200 screen and a camera that shows the same 400 x 200 units.
    Canvas* canvas = MakeRect("canvas")->GetSceneObject()->AddComponent<Canvas>();
    SceneObject* eye = SceneObject::Create("camera");
    eye->SetTag(Camera::MAIN_CAMERA_TAG);
    eye->GetTransform()->SetPosition({200, 100, -10});
    // The size is half the visible height, so 200 units are visible, and 400 across on this 2:1
    // screen. With the camera at (200, 100), world coordinates equal screen pixels.
    eye->AddComponent<Camera>()->SetOrthographicSize(100);

    struct Case
    {
        Vector2 anchoredPosition, world, expected;
    };
    // The result is a share of the element's own size, counted from its lower left corner. Moving
    // the element and the point together by (100, 50) therefore gives the same (0.5, 0.5).
    const Case cases[] = {
        {{0, 0}, {50, 25}, {0.5f, 0.5f}},
        {{100, 50}, {150, 75}, {0.5f, 0.5f}},
        {{0, 0}, {100, 0}, {1, 0}},
    };
    RectTransform* element = MakeRect("element", canvas->GetSceneObject());
    // With anchors and pivot at zero, the anchored position is the element's lower left corner
    // measured from that of the canvas.
    element->SetAnchorMin({0, 0});
    element->SetAnchorMax({0, 0});
    element->SetPivot({0, 0});
    element->SetSizeDelta({100, 50});
    for (const Case& c : cases)
    {
        element->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_THAT(RectTransformExtensions::WorldToAnchorPosition(*element, c.world), IsNear(c.expected));
    }
}

} // namespace
