/*
 * Checks a component that captures its object's position and rotation when enabled and puts them
 * back after each frame's updates. Another component disturbs the pose during the update, and the
 * tests read what is left once the frame is over. Two switches decide separately whether position
 * and rotation are held.
 */
#include "framework/services/scene/FixedTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Zemu::FixedTransform;

namespace
{

/// Moves and turns its object in every frame's update, as other code may.
class Shaker : public Behaviour
{
public:
    static void Describe(TypeBuilder<Shaker>& type) { type.Base<Behaviour>(); }

protected:
    void Update() override
    {
        // A step in world space stays on the x axis however far the object has been turned.
        GetTransform()->Translate({1, 0, 0}, Space::World);
        GetTransform()->Rotate({0, 0, 90});
    }
};

struct FixCase
{
    std::string name;
    bool fixPosition;
    bool fixRotation;
    Vector3 position;
    Quaternion rotation;
};

class FixedTransformFixes : public testing::TestWithParam<FixCase>
{
protected:
    Runtime runtime;
};

TEST_P(FixedTransformFixes, PutsTheCapturedPoseBackAfterTheFramesUpdates)
{
    SceneObject* object = SceneObject::Create("Fixed");
    // The object stays inactive until the position, the switches and the shaker are set, so
    // enabling captures (2, 3, 0) with the switches already chosen.
    object->SetActive(false);
    object->GetTransform()->SetPosition({2, 3, 0});
    auto* fixed = object->AddComponent<FixedTransform>();
    fixed->SetFixPosition(GetParam().fixPosition);
    fixed->SetFixRotation(GetParam().fixRotation);
    object->AddComponent<Shaker>();
    object->SetActive(true);
    runtime.Advance(0.1);
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(GetParam().position));
    EXPECT_THAT(object->GetTransform()->Rotation(), IsNear(GetParam().rotation));
    // Expected in all four cases, even with both switches off, where the shaker's changes remain.
    EXPECT_FALSE(object->GetTransform()->HasChanged());
}

// One update adds 1 to x and turns the object 90 degrees about z. A held part therefore reads (2,
// 3, 0) or no turn, and a free one reads (3, 3, 0) or the quarter turn.
INSTANTIATE_TEST_SUITE_P(
    Switches, FixedTransformFixes,
    testing::Values(FixCase{"Both", true, true, {2, 3, 0}, Quaternion()},
                    FixCase{"PositionOnly", true, false, {2, 3, 0}, Quaternion::Euler(0, 0, 90)},
                    FixCase{"RotationOnly", false, true, {3, 3, 0}, Quaternion()},
                    FixCase{"Neither", false, false, {3, 3, 0}, Quaternion::Euler(0, 0, 90)}),
    [](const auto& entry) { return entry.param.name; });

TEST(FixedTransform, CapturesThePoseAnewAtEachEnablingAndAllowsOneCopy)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("Fixed");
    auto* fixed = object->AddComponent<FixedTransform>();
    // A second copy is refused with a null pointer, so callers cannot count on getting a component
    // back.
    EXPECT_EQ(object->AddComponent<FixedTransform>(), nullptr);
    fixed->SetEnabled(false);
    // Moved while the component is disabled, so (4, 0, 0) is the pose captured at the next
    // enabling. The later move to (9, 9, 9) is undone within one frame.
    object->GetTransform()->SetPosition({4, 0, 0});
    fixed->SetEnabled(true);
    object->GetTransform()->SetPosition({9, 9, 9});
    runtime.Advance(0.1);
    EXPECT_THAT(object->GetTransform()->Position(), IsNear(Vector3(4, 0, 0)));
    EXPECT_THAT(fixed->b_position, IsNear(Vector3(4, 0, 0)));
}

} // namespace
