/*
 * Checks the merging of static child meshes into fewer combined ones. The fixture builds members
 * under an inactive Walls object; its Combine helper activates that object, then fills the
 * original and combined lists. Tests compare groups, vertex counts, renderers and colliders with
 * what went in. Members are either stripped of their mesh components or, when preserved, moved to
 * a container, where Separate can turn their renderers on again. Groups of one are left alone,
 * which several tests use to show that a member did not fit elsewhere.
 */
#include "framework/services/graphics/MeshCombiner.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/TransformMatrix.h"

#include "support/EngineMatchers.h"
#include "support/ServicesFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Zemu::Graphics::MeshCombiner;

namespace
{

/// Members made under a combiner named "Walls" that is activated once they are in place.
class MeshCombinerTest : public Support::ServicesFixture
{
protected:
    MeshCombinerTest()
    {
        walls = SceneObject::Create("Walls");
        walls->SetActive(false);
        combiner = walls->AddComponent<MeshCombiner>();
        // Keeps activation from combining, so the tests decide when it happens.
        StoredFields::SetField(combiner, "_combineOnCreate", false);
    }

    /// A mesh of count vertices (count / 3 triangles) spread over a unit square.
    Mesh* MeshOf(int count)
    {
        // Held by unique_ptr so that the returned address stays valid when the vector grows.
        auto& mesh = meshes.emplace_back(std::make_unique<Mesh>("Mesh" + std::to_string(meshes.size())));
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int index = 0; index < count; ++index)
        {
            // Three vertices in turn give (0, 0), (1, 0) and (0, 1), and integer division lifts
            // each triangle by 0.001. Index 4 gives x = 1, y = 0, z = 0.001.
            vertices.push_back({static_cast<float>(index % 3 == 1), static_cast<float>(index % 3 == 2),
                                static_cast<float>(index / 3) * 0.001f});
            if (index % 3 == 2)
                triangles.insert(triangles.end(), {index - 2, index - 1, index});
        }
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        return mesh.get();
    }
    /// A static member with a filter and a renderer of material.
    MeshFilter* Member(const std::string& name, Material* material, int vertices = 3,
                       SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent ? parent : walls);
        // Members that are not static are left out of combining.
        object->SetStatic(true);
        auto* filter = object->AddComponent<MeshFilter>();
        filter->SetSharedMesh(MeshOf(vertices));
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return filter;
    }
    /// Activates the combiner and combines.
    void Combine(bool preserve = false)
    {
        walls->SetActive(true);
        combiner->Combine(original, combined, preserve);
    }
    std::vector<std::string> CombinedNames() const
    {
        std::vector<std::string> names;
        for (const MeshCombiner::MeshProperties& made : combiner->CombinedMeshProperties())
            names.push_back(made.filter->Name());
        return names;
    }
    static bool Renders(const MeshFilter* filter)
    {
        // A stripped member without a renderer counts as not rendering, the same as a disabled
        // one.
        const auto* renderer = filter->GetComponent<MeshRenderer>();
        return renderer && renderer->Enabled();
    }
    /// The world positions of a filter's vertices.
    static std::vector<Vector3> WorldVertices(const MeshFilter& filter)
    {
        std::vector<Vector3> world;
        Matrix4x4 toWorld = TransformMatrix::LocalToWorld(*filter.GetTransform());
        for (const Vector3& vertex : filter.SharedMesh()->Vertices())
            world.push_back(toWorld.MultiplyPoint3x4(vertex));
        return world;
    }

    SceneObject* walls = nullptr;
    MeshCombiner* combiner = nullptr;
    std::vector<std::unique_ptr<Mesh>> meshes;
    Material stone{"Stone"};
    Material glass{"Glass"};
    std::vector<Mesh*> original;
    std::vector<Mesh*> combined;
    LogCapture log;
};

TEST_F(MeshCombinerTest, GroupsTheHierarchyByMaterialAndLayer)
{
    MeshFilter* a = Member("A", &stone);
    MeshFilter* b = Member("B", &glass);
    // A child of another member, which shows that the search goes below the direct children.
    MeshFilter* c = Member("C", &stone, 3, a->GetSceneObject());
    MeshFilter* d = Member("D", &glass);
    MeshFilter* e = Member("E", &stone);
    MeshFilter* f = Member("F", &stone);
    e->GetSceneObject()->SetLayer(8);
    f->GetSceneObject()->SetLayer(8);
    // Alone with its material and layer, so it is not combined and keeps rendering.
    MeshFilter* lonely = Member("Lonely", &glass);
    lonely->GetSceneObject()->SetLayer(8);
    Combine();

    EXPECT_THAT(CombinedNames(), ElementsAre("Walls_Combine_01", "Walls_Combine_02", "Walls_Combine_03"));
    const auto& made = combiner->CombinedMeshProperties();
    EXPECT_EQ(made[0].renderer->SharedMaterial(), &stone);
    EXPECT_EQ(made[1].renderer->SharedMaterial(), &glass);
    EXPECT_EQ(made[2].renderer->SharedMaterial(), &stone);
    EXPECT_EQ(made[2].filter->GetSceneObject()->Layer(), 8);
    EXPECT_TRUE(made[0].filter->GetSceneObject()->IsStatic());
    EXPECT_EQ(made[0].filter->GetSceneObject()->Parent(), walls);
    EXPECT_EQ(made[0].filter->SharedMesh()->VertexCount(), 6);
    EXPECT_EQ(made[0].meshCollider.Get(), nullptr);
    // Meshes are listed group by group, not in creation order, so C comes ahead of B.
    EXPECT_THAT(original, ElementsAre(a->SharedMesh(), c->SharedMesh(), b->SharedMesh(), d->SharedMesh(),
                                      e->SharedMesh(), f->SharedMesh()));
    EXPECT_THAT(combined, SizeIs(3));
    // A Ref turns false once its target is destroyed, unlike a raw pointer. The member object
    // itself stays; its filter and renderer are gone after a frame.
    Ref<MeshFilter> stripped = a;
    SceneObject* member = a->GetSceneObject();
    Frames(1);
    EXPECT_FALSE(stripped);
    EXPECT_EQ(member->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_TRUE(Renders(lonely));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(MeshCombinerTest, LeavesOutIgnoredMovingAndAnimatedMembers)
{
    Member("A", &stone);
    Member("B", &stone);
    MeshFilter* ignored = Member("Ignored", &stone);
    ignored->GetSceneObject()->SetTag(MeshCombiner::IGNORE_TAG);
    MeshFilter* moving = Member("Moving", &stone);
    moving->GetSceneObject()->SetStatic(false);
    SceneObject* rig = SceneObject::Create("Rig", walls);
    rig->AddComponent<Animator>();
    // The Animator sits on the parent, so an animated ancestor is enough to leave a member out.
    MeshFilter* animated = Member("Animated", &stone, 3, rig);
    Combine();
    ASSERT_THAT(combiner->CombinedMeshProperties(), SizeIs(1));
    EXPECT_EQ(combiner->CombinedMeshProperties()[0].filter->SharedMesh()->VertexCount(), 6);
    EXPECT_TRUE(Renders(ignored));
    EXPECT_TRUE(Renders(moving));
    EXPECT_TRUE(Renders(animated));
}

TEST_F(MeshCombinerTest, StartsAnotherGroupWhenTheFirstOfItsKeyIsFull)
{
    // A and B give 60000 vertices. C would make 90000, which is too many for one group, so it
    // starts a second one; D still fits the first, 60000 + 999 = 60999. C ends up alone in its
    // group and is left as it was.
    Member("A", &stone, 30000);
    Member("B", &stone, 30000);
    MeshFilter* third = Member("C", &stone, 30000);
    Member("D", &stone, 999);
    Combine();
    ASSERT_THAT(CombinedNames(), ElementsAre("Walls_Combine_01"));
    EXPECT_EQ(combiner->CombinedMeshProperties()[0].filter->SharedMesh()->VertexCount(), 60999);
    EXPECT_TRUE(Renders(third));
}

TEST_F(MeshCombinerTest, KeepsEveryVertexInPlaceUnderAScaledAndTurnedCombiner)
{
    walls->GetTransform()->SetPosition({1, 2, 3});
    walls->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    walls->GetTransform()->SetLocalScale({2, 2, 2});
    MeshFilter* a = Member("A", &stone, 6);
    a->GetTransform()->SetLocalPosition({1, 0, 0});
    MeshFilter* b = Member("B", &stone, 3);
    b->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // On top of the combiner's scale of 2, an edge of length 1 along the member's y axis becomes 1
    // * 3 * 2 = 6 long in the world.
    b->GetTransform()->SetLocalScale({1, 3, 1});
    // Taken before combining, which strips the members. The order matters too: the merged mesh
    // holds A's vertices and then B's, 6 + 3 = 9.
    std::vector<Vector3> expected = WorldVertices(*a);
    for (const Vector3& vertex : WorldVertices(*b))
        expected.push_back(vertex);
    Combine();
    ASSERT_THAT(combiner->CombinedMeshProperties(), SizeIs(1));
    const MeshFilter& merged = *combiner->CombinedMeshProperties()[0].filter;
    // The merged object sits at the world origin despite its parent at (1, 2, 3).
    EXPECT_THAT(merged.GetTransform()->Position(), IsNear(Vector3::Zero()));
    std::vector<Vector3> actual = WorldVertices(merged);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index)
        EXPECT_THAT(actual[index], IsNear(expected[index], 1e-4f)) << index;
}

TEST_F(MeshCombinerTest, PreservedMembersToggleWithTheCombinedForm)
{
    // An object without a mesh stays where it is when its member A moves to the container.
    SceneObject* group = SceneObject::Create("Group", walls);
    MeshFilter* a = Member("A", &stone, 3, group);
    MeshFilter* b = Member("B", &stone);
    Combine(true);
    SceneObject* container = combiner->PreservedMeshesParent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "PreservedMeshesParent");
    EXPECT_EQ(a->GetSceneObject()->Parent(), container);
    EXPECT_EQ(group->Parent(), walls);
    EXPECT_EQ(b->GetSceneObject()->Parent(), container);
    const MeshFilter* merged = combiner->CombinedMeshProperties()[0].filter.Get();
    EXPECT_FALSE(Renders(a));
    EXPECT_TRUE(Renders(merged));

    // Turns the originals on and the merged form off, without destroying either.
    combiner->Separate();
    EXPECT_TRUE(Renders(a));
    EXPECT_TRUE(Renders(b));
    EXPECT_FALSE(Renders(merged));

    std::vector<Mesh*> againOriginal, againCombined;
    // Switches back to the merged form built earlier: the same mesh is reported and there is still
    // one combined entry.
    combiner->Combine(againOriginal, againCombined, false);
    EXPECT_THAT(againOriginal, ElementsAre(a->SharedMesh(), b->SharedMesh()));
    EXPECT_THAT(againCombined, ElementsAre(merged->SharedMesh()));
    EXPECT_THAT(combiner->CombinedMeshProperties(), SizeIs(1));
    EXPECT_FALSE(Renders(a));
    EXPECT_TRUE(Renders(merged));
}

TEST_F(MeshCombinerTest, AnEmptyContainerGoesAgain)
{
    // Two materials make two groups of one, so nothing is combined and no container remains.
    Member("A", &stone);
    Member("B", &glass);
    Combine(true);
    EXPECT_EQ(combiner->PreservedMeshesParent(), nullptr);
    EXPECT_THAT(combiner->CombinedMeshProperties(), IsEmpty());
}

TEST_F(MeshCombinerTest, GroupsByColliderKindAndGivesTheCombinedObjectItsCollider)
{
    std::vector<MeshFilter*> members;
    for (const char* name : {"Solid1", "Solid2", "Trigger1", "Trigger2", "Off1", "Off2", "Bare"})
        members.push_back(Member(name, &stone));
    for (int index = 0; index < 6; ++index)
        members[static_cast<std::size_t>(index)]->GetSceneObject()->AddComponent<MeshCollider>();
    members[2]->GetComponent<MeshCollider>()->SetIsTrigger(true);
    members[3]->GetComponent<MeshCollider>()->SetIsTrigger(true);
    // A disabled collider counts as none, so Off1, Off2 and Bare form one group of 3 * 3 = 9
    // vertices without a collider.
    members[4]->GetComponent<MeshCollider>()->SetEnabled(false);
    members[5]->GetComponent<MeshCollider>()->SetEnabled(false);
    Combine();
    const auto& made = combiner->CombinedMeshProperties();
    ASSERT_THAT(made, SizeIs(3));
    EXPECT_FALSE(made[0].meshCollider->IsTrigger());
    EXPECT_EQ(made[0].meshCollider->SharedMesh(), made[0].filter->SharedMesh());
    EXPECT_TRUE(made[1].meshCollider->IsTrigger());
    EXPECT_EQ(made[2].meshCollider.Get(), nullptr);
    EXPECT_EQ(made[2].filter->SharedMesh()->VertexCount(), 9);
}

TEST_F(MeshCombinerTest, OneMaterialForAllWarnsWhenThereIsNone)
{
    // Stone and glass members now share one group. No single material is set for it, so a warning
    // names the group and points to the combiner's object.
    combiner->groupByMaterial = false;
    Member("A", &stone);
    Member("B", &glass);
    Combine();
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("There is no material for group 'Walls_Combine_01'."));
    EXPECT_EQ(log.Entries()[0].context, walls);
}

TEST_F(MeshCombinerTest, CombinesAtCreationWhenAsked)
{
    // Replaces the value set by the fixture. Both flags must be stored before activation, which
    // combines without a call to Combine.
    StoredFields::SetField(combiner, "_combineOnCreate", true);
    StoredFields::SetField(combiner, "_preserveOnCreate", true);
    Member("A", &stone);
    Member("B", &stone);
    walls->SetActive(true);
    EXPECT_THAT(CombinedNames(), ElementsAre("Walls_Combine_01"));
    EXPECT_THAT(combiner->PreservedMeshProperties(), SizeIs(2));
}

} // namespace
