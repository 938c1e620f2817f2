/*
 * Checks how a loose body registers itself with the current level and what that registration does.
 * A registered body sits under the level's "Objects" child and is listed in the controller's
 * MoveableObjects, where its motion can hold back turns. Registration happens when the component
 * starts, not when it is added, so tests that create a crate call runtime.Advance(0) before
 * looking.
 */
#include "game/board/MoveableObject.h"

#include "engine/base/Object.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class MoveableObjectTest : public Support::BoardFixture
{
protected:
    /// A loose crate at the root of the scene at position.
    MoveableObject* Crate(const Vector3& position)
    {
        SceneObject* crate = SceneObject::Create("Crate");
        crate->GetTransform()->SetPosition(position);
        crate->AddComponent<BoxCollider2D>();
        return crate->AddComponent<MoveableObject>();
    }
};

TEST_F(MoveableObjectTest, LooseBodiesJoinTheCurrentLevelsObjectsAndHoldBackTurns)
{
    Load(Support::LevelTemplateBuilder(2).Tile(0, 0, TileTypes::Pipe).Loose({0.5f, 0.5f}, {0.3f, 0.3f}));
    SceneObject* objects = Level()->GetSceneObject()->Find("Objects");
    ASSERT_EQ(controller->MoveableObjects.size(), 1u);
    EXPECT_EQ(controller->MoveableObjects.front()->GetSceneObject()->Parent(), objects);

    // This removes the holder together with the crate registered under it, so the next crate has
    // to get a new "Objects" made for it.
    Object::DestroyImmediate(objects);
    MoveableObject* crate = Crate({1, 2, 0});
    runtime.Advance(0);
    SceneObject* made = Level()->GetSceneObject()->Find("Objects");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(crate->GetSceneObject()->Parent(), made);
    // Moving under the new parent keeps the world position.
    EXPECT_THAT(crate->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));

    // Crate() adds no Rigidbody2D itself; the test relies on the components it adds to bring one
    // along.
    crate->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    TileAt(0, 0)->TileClicked(true);
    EXPECT_FALSE(TileAt(0, 0)->IsRotating());
    EXPECT_EQ(controller->MoveableObjects.size(), 1u) << "the destroyed crate is dropped";
}

TEST_F(MoveableObjectTest, WithoutALevelALooseBodyWarnsAndStaysWhereItIs)
{
    // The capture has to exist before the crate starts, or the warning would be missed.
    LogCapture capture;
    MoveableObject* crate = Crate({0, 0, 0});
    runtime.Advance(0);
    EXPECT_EQ(crate->GetSceneObject()->Parent(), nullptr);
    EXPECT_TRUE(controller->MoveableObjects.empty());
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ::testing::ElementsAre(
                    "MoveableObject 'Crate' started without a current level; it stays unregistered."));
}

} // namespace
