/*
 * Checks that a mesh collider answers bounds and overlap queries with its mesh's box, moved and
 * scaled with the object.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Mesh.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

TEST(MeshCollider, QueriesSeeTheBoxAroundItsMeshWhereItsObjectIs)
{
    Runtime runtime;
    Mesh mesh("Ramp");
    mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 4}});
    SceneObject* object = SceneObject::Create("Ramp");
    object->GetTransform()->SetPosition({10, 0, 0});
    object->GetTransform()->SetLocalScale({1, 2, 1});
    auto* collider = object->AddComponent<MeshCollider>();
    EXPECT_THAT(collider->GetBounds().center, IsNear(Vector3(10, 0, 0)));

    collider->SetSharedMesh(&mesh);
    Bounds bounds = collider->GetBounds();
    // Mesh y runs from 0 to 1 and doubles to 0 to 2, while x shifts by 10 to span 10 to 12.
    EXPECT_THAT(bounds.center, IsNear(Vector3(11, 1, 2)));
    EXPECT_THAT(bounds.extents, IsNear(Vector3(1, 1, 2)));
    // This point is inside the box but clear of the triangle itself.
    EXPECT_EQ(Physics::OverlapSphere({11, 1.5f, 3.5f}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({11, 2.5f, 2}, 0.1f).empty());
}
