/*
 * Checks how a rect transform turns anchors, pivot, anchored position and size delta into a
 * rectangle and a pose, and back again. Most tests hang children under one centred parent, change
 * one of these values and compare the outcome with hand-worked coordinates. Others cover moving
 * between parents, change notifications, records of which component drives which property, and
 * storing or copying the fields. After some changes ForceUpdateRectTransforms is called first, so
 * that the values read are up to date.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/UITypes.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;

/// Counts the rectangle changes its object hears of.
class DimensionsProbe : public Behaviour
{
public:
    static void Describe(TypeBuilder<DimensionsProbe>& type) { type.Base<Behaviour>(); }
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};

/// A component that drives rect transforms in tests.
class Driver : public Behaviour
{
public:
    static void Describe(TypeBuilder<Driver>& type) { type.Base<Behaviour>(); }
};

/// A 400 x 200 screen with a 200 x 100 rect transform centred on it: its rectangle is (-100, -50, 200, 100)
/// and it stands at (200, 100).
class RectTransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen is the parent rectangle of root rect transforms, so its size enters the
        // expected numbers of roots and their children. It is set before the first object is made.
        Screen::SetSize(400, 200);
        parent = MakeRect("parent");
        // Replacing a transform keeps its pose at the origin, which would be an anchored position
        // of (-200, -100) here. Zero moves the object to its anchors' reference point, the
        // screen's centre.
        parent->SetAnchoredPosition(Vector2::Zero());
        parent->SetSizeDelta({200, 100});
    }
    // The screen size is static and outlives the fixture, so it is set back for tests that run
    // later in the same process.
    void TearDown() override { Screen::SetSize(1280, 720); }

    // Creates a scene object and swaps its plain transform for a rect transform. The returned
    // pointer belongs to the object, and a null parent makes a root.
    static RectTransform* MakeRect(const std::string& name, RectTransform* under = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, under ? under->GetSceneObject() : nullptr);
        return object->ReplaceTransform<RectTransform>();
    }

    // A member, so it is built before SetUp creates objects, and each test gets a new one along
    // with its fixture.
    Runtime runtime;
    RectTransform* parent = nullptr;
};

// The pose (10, 20) measured from the screen's centre at (200, 100) gives the anchored position
// (-190, -80). The replacement must also become the object's transform instead of standing beside
// the old one.
TEST_F(RectTransformTest, ReplacingATransformKeepsThePoseAndARootLiesOnTheScreen)
{
    SceneObject* object = SceneObject::Create("plain");
    object->GetTransform()->SetLocalPosition({10, 20, 3});
    auto* rect = object->ReplaceTransform<RectTransform>();
    EXPECT_EQ(object->GetTransform(), rect);
    EXPECT_THAT(rect->LocalPosition(), IsNear(Vector3(10, 20, 3)));
    // The anchors' reference point of a root is the screen's centre.
    EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vector2(-190, -80)));
    EXPECT_EQ(rect->ParentRect(), Rect(0, 0, 400, 200));

    // The rectangle is relative to the pivot in the middle, hence the negative corner, while the
    // position is that pivot in world space.
    EXPECT_EQ(parent->Rect(), Rect(-100, -50, 200, 100));
    EXPECT_THAT(parent->Position(), IsNear(Vector3(200, 100, 0)));
}

// Inputs and expected results for one child. The size is given separately so that an error in the
// rectangle shows apart from an error in the pose.
struct CornerCase
{
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Vector2 size;
    /// Lower left, upper left, upper right, lower right; under a plain parent and under one turned a quarter
    /// counter-clockwise and scaled by 2.
    std::array<Vector3, 4> plain, turnedAndScaled;
};

// In the first case both anchors sit on the parent's upper right corner at (300, 150), so the
// offsets (-50, -25) and (-10, -5) give corners at (250, 125) and (290, 145). In the second the
// anchors span the parent, and the offsets are insets from (100, 50) and (300, 150).
TEST_F(RectTransformTest, WorldCornersFollowAnchorsOffsetsAndTheParentsPose)
{
    const CornerCase cases[] = {
        {"fixed at the upper right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-50, -25},
         {-10, -5},
         {40, 20},
         {Vector3(250, 125, 0), Vector3(250, 145, 0), Vector3(290, 145, 0), Vector3(290, 125, 0)},
         {Vector3(150, 200, 0), Vector3(110, 200, 0), Vector3(110, 280, 0), Vector3(150, 280, 0)}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {10, 5},
         {-20, -10},
         {170, 85},
         {Vector3(110, 55, 0), Vector3(110, 140, 0), Vector3(280, 140, 0), Vector3(280, 55, 0)},
         {Vector3(290, -80, 0), Vector3(120, -80, 0), Vector3(120, 260, 0), Vector3(290, 260, 0)}},
    };
    for (const CornerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case left the parent turned and scaled, which would spoil the plain corners
        // of the next one.
        parent->SetLocalRotation(Quaternion::Identity());
        parent->SetLocalScale(Vector3::One());
        RectTransform* child = MakeRect(c.name, parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        // Offsets are measured from the anchors, and a later pivot change would shift the
        // rectangle, so they are set last. Reading both back below shows that setting the second
        // one left the first alone.
        child->SetOffsetMin(c.offsetMin);
        child->SetOffsetMax(c.offsetMax);
        EXPECT_THAT(child->Rect().Size(), IsNear(c.size));
        EXPECT_THAT(child->OffsetMin(), IsNear(c.offsetMin));
        EXPECT_THAT(child->OffsetMax(), IsNear(c.offsetMax));
        std::array<Vector3, 4> corners = child->GetWorldCorners();
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(corners[i], IsNear(c.plain[i])) << "corner " << i;

        // The expected corners follow by scaling and then turning about the parent's pivot. The
        // lower left corner (250, 125) is (50, 25) from (200, 100), becomes (100, 50) when doubled
        // and (-50, 100) when turned, and lands at (150, 200).
        parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        parent->SetLocalScale({2, 2, 1});
        corners = child->GetWorldCorners();
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(corners[i], IsNear(c.turnedAndScaled[i], 1e-3f)) << "corner " << i;
    }
}

// The parent reaches from -100 to 100 across and from -50 to 50 upwards. Insets count inwards from
// the named edge: 10 from the right with size 30 covers 60 to 90, and 5 from the bottom with size
// 20 covers -45 to -25.
TEST_F(RectTransformTest, InsetAndSizeFromAParentEdge)
{
    struct Case
    {
        RectTransform::Edge edge;
        float inset, size;
        int axis;
        /// The rectangle's extent on that axis in the parent's space.
        float from, to;
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 30, 0, -90, -60},
        {RectTransform::Edge::Right, 10, 30, 0, 60, 90},
        {RectTransform::Edge::Bottom, 5, 20, 1, -45, -25},
        {RectTransform::Edge::Top, 5, 20, 1, 25, 45},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform* child = MakeRect("child", parent);
        // An off-centre pivot that differs per axis makes a result that ignores the pivot or mixes
        // up the axes miss the expected extent.
        child->SetPivot({0.25f, 0.75f});
        child->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        std::array<Vector3, 4> corners = child->GetWorldCorners();
        // The parent is neither turned nor scaled and its pivot is its centre, so subtracting its
        // position is enough to bring world corners into its space. Corner 0 is the lower left and
        // corner 2 the upper right.
        Vector3 origin = parent->Position();
        EXPECT_THAT(corners[0][c.axis] - origin[c.axis], IsNear(c.from));
        EXPECT_THAT(corners[2][c.axis] - origin[c.axis], IsNear(c.to));
    }
}

// Horizontally the anchors span half of the parent's 200, so a width of 30 needs a size delta of
// 30 - 100 = -70. Vertically they coincide, so the delta is the height itself.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsLetsTheSizeDeltaTakeTheRest)
{
    RectTransform* child = MakeRect("child", parent);
    child->SetAnchorMin({0, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 30);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_THAT(child->SizeDelta(), IsNear(Vector2(-70, 40)));
    EXPECT_THAT(child->Rect().Size(), IsNear(Vector2(30, 40)));
}

// The anchored position is the value that holds when the parent's rectangle changes, and the local
// position is recomputed from it. Setting a pose directly works the other way round and rewrites
// the anchored position.
TEST_F(RectTransformTest, RectangleChangesKeepTheAnchoredPositionAndPoseChangesMoveIt)
{
    RectTransform* child = MakeRect("child", parent);
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -5});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(90, 45, 0)));

    parent->SetSizeDelta({300, 100});
    EXPECT_THAT(child->AnchoredPosition(), IsNear(Vector2(-10, -5)));
    // The parent's right edge moved from 100 to 150, and the child stays 10 to the left of it.
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(140, 45, 0)));
    parent->SetPivot({0, 0});
    // With the pivot at the lower left, the parent's upper right corner is at (300, 100) in its
    // own space, so the child's offset of (-10, -5) puts it at (290, 95).
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(290, 95, 0)));

    child->SetLocalPosition({0, 0, 3});
    // The local origin is now the parent's lower left corner, which lies (-300, -100) from the
    // anchor at the upper right. The z of 3 has no part in the two-dimensional value.
    EXPECT_THAT(child->AnchoredPosition(), IsNear(Vector2(-300, -100)));
    child->SetPosition(parent->Position() + Vector3(300, 100, 3));
    EXPECT_THAT(child->AnchoredPosition(), IsNear(Vector2(0, 0)));
    EXPECT_THAT(child->AnchoredPosition3D(), IsNear(Vector3(0, 0, 3)));
}

// The first parent's lower left corner is at (100, 50) and the other's at (50, 25). Anchored to
// that corner, the child at world (120, 60) is (20, 10) from one and (70, 35) from the other.
TEST_F(RectTransformTest, MovingToAnotherParent)
{
    RectTransform* other = MakeRect("other");
    other->SetAnchoredPosition({-100, -50});
    other->SetSizeDelta({100, 50});
    RectTransform* child = MakeRect("child", parent);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({20, 10});
    Vector3 world = child->Position();
    EXPECT_THAT(world, IsNear(Vector3(120, 60, 0)));

    // Keeping the world pose moves the anchored position along.
    child->SetParent(other);
    EXPECT_THAT(child->Position(), IsNear(world));
    EXPECT_THAT(child->AnchoredPosition(), IsNear(Vector2(70, 35)));

    // Keeping the local values holds the anchored position once the rect transforms are brought up to date.
    child->SetParent(parent, false);
    // The local position depends on the new parent's rectangle, so it is brought up to date before
    // it is read: (-100, -50) + (70, 35) = (-30, -15).
    parent->ForceUpdateRectTransforms();
    EXPECT_THAT(child->AnchoredPosition(), IsNear(Vector2(70, 35)));
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(-30, -15, 0)));
}

// A notification stands for a changed rectangle, not for a call to a setter. Setting the same size
// again, moving or scaling must leave the counts at zero, also for the children.
TEST_F(RectTransformTest, DimensionsChangeIsRaisedOnlyOnARealChange)
{
    auto* parentProbe = parent->GetSceneObject()->AddComponent<DimensionsProbe>();
    RectTransform* stretched = MakeRect("stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    // The probe is added after the anchors are set, so the change of size they cause is not
    // counted.
    auto* stretchedProbe = stretched->GetSceneObject()->AddComponent<DimensionsProbe>();
    RectTransform* fixed = MakeRect("fixed", parent);
    auto* fixedProbe = fixed->GetSceneObject()->AddComponent<DimensionsProbe>();
    // Reads the counters through the pointers at each call, so every check sees the running totals
    // and not just the latest step.
    auto counts = [&] {
        return std::array{parentProbe->changes, stretchedProbe->changes, fixedProbe->changes};
    };

    parent->SetSizeDelta({200, 100});
    parent->SetAnchoredPosition({5, 5});
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalScale({2, 2, 2});
    parent->ForceUpdateRectTransforms();
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0));

    parent->SetSizeDelta({300, 100});
    // The stretched child widens with its parent. The fixed one has coinciding anchors, so it
    // moves along at most and its rectangle stays the same.
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0));
    fixed->SetSizeDelta({50, 20});
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
    // A new pivot moves the parent's rectangle, not the children's against their own pivots.
    parent->SetPivot({0, 0});
    EXPECT_THAT(counts(), ElementsAre(2, 1, 1));

    // A disabled behaviour is not notified: the stretched rectangle does shrink here, yet its
    // count stays at 1 while the parent's goes to 3.
    stretchedProbe->SetEnabled(false);
    parent->SetSizeDelta({100, 100});
    EXPECT_THAT(counts(), ElementsAre(3, 1, 1));
}

// Records are kept per driver and target. Properties added by the same driver are combined and it
// is listed once, while DrivenProperties joins the records of all its drivers.
TEST_F(RectTransformTest, DrivenRecordsNameTheirLiveDrivers)
{
    auto* first = SceneObject::Create("first")->AddComponent<Driver>();
    auto* second = SceneObject::Create("second")->AddComponent<Driver>();
    DrivenRectTransformTracker firstTracker;
    DrivenRectTransformTracker secondTracker;
    firstTracker.Add(first, parent, DrivenTransformProperties::AnchoredPosition);
    firstTracker.Add(first, parent, DrivenTransformProperties::SizeDeltaX);
    secondTracker.Add(second, parent, DrivenTransformProperties::Pivot);

    EXPECT_EQ(parent->DrivenProperties(), DrivenTransformProperties::AnchoredPosition |
                                              DrivenTransformProperties::SizeDeltaX |
                                              DrivenTransformProperties::Pivot);
    EXPECT_EQ(parent->DrivenPropertiesBy(first),
              DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::SizeDeltaX);
    EXPECT_THAT(parent->Drivers(), ElementsAre(first, second));

    // Clearing one tracker drops that driver's records and leaves the second driver's pivot in
    // force.
    firstTracker.Clear();
    EXPECT_EQ(parent->DrivenPropertiesBy(first), DrivenTransformProperties::None);
    EXPECT_EQ(parent->DrivenProperties(), DrivenTransformProperties::Pivot);

    // The second tracker is never cleared. Its record has to stop counting because its driver is
    // gone, or a destroyed component would go on being reported as driving the transform.
    Object::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(parent->DrivenProperties(), DrivenTransformProperties::None);
    EXPECT_TRUE(parent->Drivers().empty());
}

// Every field gets a value of its own, so one that is lost or swapped with another on the way
// shows up. The file's values are compared exactly, without a tolerance.
TEST_F(RectTransformTest, StoredFieldsSurviveSceneFilesAndCopies)
{
    // Done before writing, so that the type is known to the scene file code by name when the
    // object is written and built again.
    RegisterUITypes();
    RectTransform* child = MakeRect("child", parent);
    child->SetAnchorMin({0, 0.25f});
    child->SetAnchorMax({1, 0.75f});
    child->SetPivot({0, 1});
    child->SetSizeDelta({-20, 10});
    child->SetAnchoredPosition({7, -3});

    Json document = SceneFile::Write({child->GetSceneObject()});
    EXPECT_EQ(document["objects"][0]["transform"]["type"], "Engine.RectTransform");
    Result<std::unique_ptr<SceneObject>> built = SceneFile::BuildDetached(document);
    // Stops the test here on failure, because the next line reaches into the result. The result
    // owns the detached object, so the pointer taken from it is good for as long as the result
    // lives.
    ASSERT_TRUE(built);
    auto* read = dynamic_cast<RectTransform*>(built.Value()->GetTransform());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AnchorMin(), Vector2(0, 0.25f));
    EXPECT_EQ(read->AnchorMax(), Vector2(1, 0.75f));
    EXPECT_EQ(read->Pivot(), Vector2(0, 1));
    EXPECT_EQ(read->SizeDelta(), Vector2(-20, 10));
    EXPECT_EQ(read->AnchoredPosition(), Vector2(7, -3));

    // A copy under a wider parent keeps its anchored position and is laid out in its new parent.
    RectTransform* wide = MakeRect("wide");
    wide->SetSizeDelta({300, 100});
    SceneObject* copy = Instantiate(*child->GetSceneObject(), wide->GetSceneObject());
    wide->ForceUpdateRectTransforms();
    auto* copied = dynamic_cast<RectTransform*>(copy->GetTransform());
    ASSERT_NE(copied, nullptr);
    EXPECT_THAT(copied->AnchoredPosition(), IsNear(Vector2(7, -3)));
    // The anchors span all of the 300 width and half of the 100 height, so the size delta of (-20,
    // 10) gives 300 - 20 = 280 and 50 + 10 = 60.
    EXPECT_THAT(copied->Rect().Size(), IsNear(Vector2(280, 60)));
    // The pivot (0, 1) takes the upper left of the anchored area as reference, which is (-150, 25)
    // in the wide parent. Adding the anchored position (7, -3) gives (-143, 22).
    EXPECT_THAT(copied->LocalPosition(), IsNear(Vector3(-143, 22, 0)));
}

} // namespace
