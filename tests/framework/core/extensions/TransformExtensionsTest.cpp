/*
 * Exercises the Transform helpers on real scene objects: listing children and siblings, finding a
 * sibling by name or path, reading and writing one axis, and turning in the XZ plane. Each test
 * gets its own fixture and with it its own Runtime, which the exact lists of root objects depend
 * on. The Names overloads turn transforms into strings, so that both content and order can be
 * compared. Expected numbers come from small parent transforms whose offset, scale or tilt makes
 * world and local values differ.
 */
#include "framework/core/extensions/TransformExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using Zemu::Axis;
using Zemu::Extensions::TransformExtensions;

// A null entry becomes the text "null", so it fails a comparison readably instead of being
// dereferenced.
std::vector<std::string> Names(const std::vector<Transform*>& transforms)
{
    std::vector<std::string> names;
    for (const Transform* transform : transforms)
        names.push_back(transform ? transform->Name() : "null");
    return names;
}

// Enumerates the sequence on every call, so two calls on the same sequence can give different
// names once the scene has changed.
std::vector<std::string> Names(const TransformExtensions::SiblingSequence& siblings)
{
    std::vector<std::string> names;
    for (Transform* sibling : siblings)
        names.push_back(sibling->Name());
    return names;
}

class TransformExtensionsTest : public ::testing::Test
{
protected:
    // Constructed before the test body and destroyed after it, so it spans the life of the objects
    // a test creates.
    Runtime runtime;
};

TEST_F(TransformExtensionsTest, ChildrenAndActiveChildrenByOwnFlag)
{
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject::Create("a", parent);
    SceneObject::Create("b", parent)->SetActive(false);
    SceneObject::Create("c", parent);
    // With the parent switched off, "a" and "c" must still be listed as active: the child's own
    // flag decides, not the state it inherits.
    parent->SetActive(false);

    EXPECT_THAT(Names(TransformExtensions::GetChildren(*parent->GetTransform())), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Names(TransformExtensions::GetActiveChildren(*parent->GetTransform())),
                ElementsAre("a", "c"));
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(*parent->GetTransform()), 2);
}

TEST_F(TransformExtensionsTest, SiblingsAreReadAnewOnEachEnumeration)
{
    SceneObject* first = SceneObject::Create("first");
    SceneObject* self = SceneObject::Create("self");
    SceneObject::Create("last");
    // Stored once and enumerated twice. "later" is created between the two passes and must appear
    // in the second, which a list copied at the time of the call could not show.
    TransformExtensions::SiblingSequence roots =
        TransformExtensions::GetSiblings(*self->GetTransform(), false);
    EXPECT_THAT(Names(roots), ElementsAre("first", "last"));
    SceneObject::Create("later");
    EXPECT_THAT(Names(roots), ElementsAre("first", "last", "later"));

    SceneObject* a = SceneObject::Create("a", first);
    SceneObject::Create("b", first);
    // The flag decides whether the transform itself is part of the result: true gives "a" and "b",
    // false leaves out "a".
    EXPECT_THAT(Names(TransformExtensions::GetSiblings(*a->GetTransform(), true)), ElementsAre("a", "b"));
    EXPECT_THAT(Names(TransformExtensions::GetSiblings(*a->GetTransform(), false)), ElementsAre("b"));
}

TEST_F(TransformExtensionsTest, FindSiblingLooksUnderTheParentOrAmongTheRoots)
{
    SceneObject* root = SceneObject::Create("root");
    SceneObject* other = SceneObject::Create("other");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* deep = SceneObject::Create("deep", b);

    EXPECT_EQ(TransformExtensions::FindSibling(*a->GetTransform(), "b"), b->GetTransform());
    // A slash goes one level down: "b" is looked up under the parent of "a", then "deep" under
    // "b".
    EXPECT_EQ(TransformExtensions::FindSibling(*a->GetTransform(), "b/deep"), deep->GetTransform());
    // An object without a parent has the other root objects as its siblings.
    EXPECT_EQ(TransformExtensions::FindSibling(*root->GetTransform(), "other"), other->GetTransform());
    // Names are compared with regard to case, and no match gives null rather than an error.
    EXPECT_EQ(TransformExtensions::FindSibling(*root->GetTransform(), "Other"), nullptr);
    EXPECT_EQ(TransformExtensions::FindSibling(*a->GetTransform(), "missing"), nullptr);
}

TEST_F(TransformExtensionsTest, PerAxisAccessorsReadAndReplaceOneComponent)
{
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    Transform& t = *SceneObject::Create("t", parent)->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({4, 5, 6});

    // The parent's scale applies to the local offset: 10 + 2 * 1 = 12. The world scale on Y is
    // likewise 2 * 5 = 10.
    EXPECT_FLOAT_EQ(TransformExtensions::GetPosition(t, Axis::X), 12);
    EXPECT_FLOAT_EQ(TransformExtensions::GetLocalPosition(t, Axis::Z), 3);
    EXPECT_FLOAT_EQ(TransformExtensions::GetLossyScale(t, Axis::Y), 10);
    EXPECT_FLOAT_EQ(TransformExtensions::GetLocalScale(t, Axis::Z), 6);

    // The value is a world coordinate. The parent sits at Y 0 with scale 2, so world 8 becomes
    // local 4, while local X and Z stay as they were.
    TransformExtensions::SetPosition(t, Axis::Y, 8);
    EXPECT_THAT(t.LocalPosition(), IsNear(Vector3(1, 4, 3)));
    TransformExtensions::SetLocalPosition(t, Axis::X, -1);
    EXPECT_THAT(t.LocalPosition(), IsNear(Vector3(-1, 4, 3)));
    TransformExtensions::SetLocalScale(t, Axis::Y, 7);
    EXPECT_THAT(t.LocalScale(), IsNear(Vector3(4, 7, 6)));
}

TEST_F(TransformExtensionsTest, SettingOneEulerAngleKeepsTheOthers)
{
    SceneObject* parent = SceneObject::Create("parent");
    // The tilted parent keeps world and local angles apart, so a mix-up of the two spaces would
    // change the results.
    parent->GetTransform()->SetEulerAngles({0, 0, 10});
    Transform& t = *SceneObject::Create("t", parent)->GetTransform();
    t.SetEulerAngles({30, 20, 45});

    TransformExtensions::SetRotation(t, Axis::Y, 90);
    // Angles are compared with a tolerance of a thousandth of a degree, wider than for the
    // position and scale checks.
    EXPECT_THAT(t.EulerAngles(), IsNear(Vector3(30, 90, 45), 1e-3f));
    EXPECT_THAT(TransformExtensions::GetRotation(t, Axis::Y), IsNear(90, 1e-3f));

    t.SetLocalEulerAngles({10, 20, 30});
    TransformExtensions::SetLocalRotation(t, Axis::Z, 60);
    EXPECT_THAT(t.LocalEulerAngles(), IsNear(Vector3(10, 20, 60), 1e-3f));
    EXPECT_THAT(TransformExtensions::GetLocalRotation(t, Axis::X), IsNear(10, 1e-3f));
}

TEST_F(TransformExtensionsTest, LossyScaleIsDividedByTheParentsWorldScale)
{
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform()->SetLocalScale({2, 4, 1});
    Transform& child = *SceneObject::Create("child", parent)->GetTransform();
    Transform& root = *SceneObject::Create("root")->GetTransform();

    // Each component is divided by the parent's scale (2, 4, 1): 2 / 2 = 1, 2 / 4 = 0.5 and 2 / 1
    // = 2.
    TransformExtensions::SetLossyScale(child, Vector3(2, 2, 2));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(1, 0.5f, 2)));
    // Only Y is replaced, giving 8 / 4 = 2; X and Z keep the local values set just before.
    TransformExtensions::SetLossyScale(child, Axis::Y, 8);
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(1, 2, 2)));
    // Without a parent there is nothing to divide by, so world and local scale are the same.
    TransformExtensions::SetLossyScale(root, Vector3(3, 4, 5));
    TransformExtensions::SetLossyScale(root, Axis::X, 9);
    EXPECT_THAT(root.LocalScale(), IsNear(Vector3(9, 4, 5)));
}

TEST_F(TransformExtensionsTest, AnAxisOtherThanXYZThrowsBeforeAnythingChanges)
{
    Transform& t = *SceneObject::Create("t")->GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({4, 5, 6});
    // Getters and setters are wrapped alike, so that one loop can run them all with the same
    // unusable axes. A new accessor that takes an axis belongs in this list.
    const std::function<void(Axis)> operations[] = {
        [&](Axis a) { TransformExtensions::GetPosition(t, a); },
        [&](Axis a) { TransformExtensions::GetLocalPosition(t, a); },
        [&](Axis a) { TransformExtensions::GetRotation(t, a); },
        [&](Axis a) { TransformExtensions::GetLocalRotation(t, a); },
        [&](Axis a) { TransformExtensions::GetLossyScale(t, a); },
        [&](Axis a) { TransformExtensions::GetLocalScale(t, a); },
        [&](Axis a) { TransformExtensions::SetPosition(t, a, 1); },
        [&](Axis a) { TransformExtensions::SetLocalPosition(t, a, 1); },
        [&](Axis a) { TransformExtensions::SetLocalScale(t, a, 1); },
        [&](Axis a) { TransformExtensions::SetRotation(t, a, 1); },
        [&](Axis a) { TransformExtensions::SetLocalRotation(t, a, 1); },
        [&](Axis a) { TransformExtensions::SetLossyScale(t, a, 1); },
    };
    // W is a named axis that these operations refuse, and 7 is no named axis at all, so the
    // message must fall back to the number.
    for (const auto& operation : operations)
        for (auto [axis, name] : {std::pair{Axis::W, "W"}, std::pair{static_cast<Axis>(7), "7"}})
        {
            try
            {
                operation(axis);
                // Reached only if the operation did not throw. It records a failure and lets the
                // loop go on to the remaining operations.
                ADD_FAILURE() << "no error for " << name;
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_EQ(error.what(), "Axis " + std::string(name) + " is not valid for this operation.");
            }
        }
    // The setters were called with 1, which differs from the stored values, so a write made before
    // the axis check would show up here.
    EXPECT_THAT(t.LocalPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(t.LocalScale(), IsNear(Vector3(4, 5, 6)));
    EXPECT_THAT(t.LocalRotation(), IsNear(Quaternion::Identity()));
}

TEST_F(TransformExtensionsTest, RotateTowardsXZTurnsByAtMostTheGivenAngle)
{
    Transform& t = *SceneObject::Create("t")->GetTransform();
    t.SetPosition({1, 0, 1});
    // Starts at a value the helper is not expected to give, so the 0 below proves that the call
    // wrote it.
    float remaining = -1;

    // The target is straight above, so the direction in the XZ plane has no length. The rotation
    // must stay untouched and no angle remains.
    TransformExtensions::RotateTowardsXZ(t, {1, 5, 1}, 30, remaining);
    EXPECT_FLOAT_EQ(remaining, 0);
    EXPECT_THAT(t.Rotation(), IsNear(Quaternion::Identity()));

    // The target lies along +X, 90 degrees from the starting forward +Z, and its height is
    // ignored. A limit of 30 leaves 60, and forward becomes (sin 30, 0, cos 30).
    TransformExtensions::RotateTowardsXZ(t, {11, 3, 1}, 30, remaining);
    EXPECT_THAT(remaining, IsNear(60, 1e-3f));
    EXPECT_THAT(t.Forward(), IsNear(Vector3(0.5f, 0, 0.8660254f)));
    // The limit of 90 is larger than the 60 degrees left, so the turn must stop at the target and
    // not overshoot it.
    TransformExtensions::RotateTowardsXZ(t, {11, 3, 1}, 90, remaining);
    EXPECT_THAT(remaining, IsNear(0, 1e-3f));
    EXPECT_THAT(t.Forward(), IsNear(Vector3(1, 0, 0)));
}

} // namespace
