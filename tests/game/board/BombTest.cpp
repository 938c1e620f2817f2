/*
 * Checks a bomb's blast along its four rays and that it goes off a single time. The constructor
 * loads the board and places resting balls; each test then sets the bomb off, by a press or by
 * Explode(), and reads the balls' velocities at once. No physics step runs in between, so a
 * velocity is the kick alone, without gravity or collisions.
 */
#include "game/board/Bomb.h"

#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace Engine;

namespace
{

/// A 5x5 board with a bomb of force 2 in the centre: a second bomb above it, a crossing to its left whose
/// walls stand in the way, and balls everywhere on its four rays.
class BombTest : public Support::BoardFixture
{
protected:
    BombTest()
    {
        Support::LevelTemplateBuilder builder(5);
        builder.Bomb(2, 2, 2).Bomb(2, 3, 2).Tile(1, 2, TileTypes::Pipe);
        Load(builder);
        for (auto [name, cell] : std::map<std::string, Vector2>{{"right1", {1, 0}},
                                                                {"right2", {2, 0}},
                                                                {"below1", {0, -1}},
                                                                {"below2", {0, -2}},
                                                                {"above", {0, 2}},
                                                                {"left", {-2, 0}}})
            balls[name] = AddBall(cell);
        // AddBall() places balls through their transforms; this hands the positions to the physics
        // before the blast looks for bodies.
        Physics2D::SyncTransforms();
        bomb = TileAt(2, 2)->GetComponentInChildren<Bomb>();
    }

    std::map<std::string, Rigidbody2D*> balls;
    Bomb* bomb = nullptr;
};

TEST_F(BombTest, APressKicksEveryBodyUpToAWallOrTheNextBomb)
{
    bomb->OnPointerDown(PointerEventData{});
    EXPECT_THAT(balls["right1"]->Velocity(), IsNear(Vector2(2, 0)));
    // The ball two units out gets the same speed as the one a single unit out: the kick doesn't
    // fade with distance.
    EXPECT_THAT(balls["right2"]->Velocity(), IsNear(Vector2(2, 0)));
    EXPECT_THAT(balls["below1"]->Velocity(), IsNear(Vector2(0, -2)));
    EXPECT_THAT(balls["below2"]->Velocity(), IsNear(Vector2(0, -2)));
    EXPECT_THAT(balls["above"]->Velocity(), IsNear(Vector2::Zero())) << "the next bomb stops the blast";
    EXPECT_THAT(balls["left"]->Velocity(), IsNear(Vector2::Zero())) << "a wall stops the blast";
}

TEST_F(BombTest, ABombGoesOffOnceAndSwitchesItselfOff)
{
    bomb->Explode();
    EXPECT_FALSE(bomb->Enabled());
    EXPECT_FALSE(bomb->GetComponent<SpriteRenderer>()->Enabled());
    EXPECT_FALSE(bomb->GetComponent<Collider2D>()->Enabled());
    // The first blast has already kicked this ball. Clearing its velocity lets a second kick show.
    balls["right1"]->SetVelocity(Vector2::Zero());
    bomb->Explode();
    EXPECT_THAT(balls["right1"]->Velocity(), IsNear(Vector2::Zero()));
}

} // namespace
