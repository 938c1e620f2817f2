/*
 * Sends balls through a pair of linked portals and checks pairing, exit position, velocity and the
 * cases in which a portal refuses. Tests first add to the builder, then call Build(), which loads
 * the board and fills a and b; both are null before that. Some tests call Round for a single check
 * without motion or gravity, others run whole steps to follow a ball over time. A playing sound
 * serves as the sign that a body was sent.
 */
#include "game/board/Teleporter.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/board/RigidBodySoundMonitor.h"
#include "game/sound/SoundHolder.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

/// Two portals of index 1 on the bottom row of a 3x3 board: A at the left facing up, B at the right
/// facing right.
class TeleporterTest : public Support::BoardFixture
{
protected:
    TeleporterTest() { builder.Portal(0, 0, 1, 90).Portal(2, 0, 1, 0); }
    void Build()
    {
        Load(builder);
        a = PortalAt(0, 0);
        b = PortalAt(2, 0);
        // Of the two portals only the exit gets a clip, so a passage from a to b gives one sound.
        StoredFields::SetField(b->GetComponent<SoundHolder>(), "_clip", Ref<AudioClip>(&click));
    }
    Teleporter* PortalAt(int column, int row) const
    {
        return TileAt(column, row)->Trans()->Find("Portal")->GetComponent<Teleporter>();
    }
    static Bounds Zone(const Teleporter* portal)
    {
        return portal->GetComponent<BoxCollider2D>()->GetBounds();
    }
    /// A ball at offset from portal's centre, moving at velocity, seen by queries at once.
    Rigidbody2D* BallAt(const Teleporter* portal, const Vector2& offset, const Vector2& velocity)
    {
        Rigidbody2D* ball = AddBall(Cell(portal) + offset);
        ball->SetVelocity(velocity);
        Physics2D::SyncTransforms();
        return ball;
    }
    Vector2 Cell(const Teleporter* portal) const
    {
        // Position of the tile that holds the portal; the portal's own transform position is read
        // separately where the tests need it.
        return Vector2(portal->GetTransform()->Parent()->LocalPosition());
    }
    /// One collect-and-check round of portal, as its physics step runs it.
    static void Round(Teleporter* portal)
    {
        portal->GetContainedObjects(Zone(portal));
        portal->CheckContainedObjects(Zone(portal));
    }

    Support::LevelTemplateBuilder builder{3};
    Teleporter* a = nullptr;
    Teleporter* b = nullptr;
};

// The three values are the dots in child order. Indices 0 and 8, the ends of the tested range,
// show none.
TEST(TeleporterDots, EachIndexShowsItsPattern)
{
    const std::array<std::array<bool, 3>, 9> patterns = {
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}}};
    for (int index = 0; index < 9; ++index)
        EXPECT_EQ(Teleporter::GetDotStates(index), patterns[static_cast<std::size_t>(index)])
            << "index " << index;
}

TEST_F(TeleporterTest, PortalsShowTheirDotsAndPairByIndex)
{
    // The two portals of index 6 find each other. Index 7 occurs once, so that portal keeps an
    // empty link.
    builder.Portal(0, 2, 6).Portal(2, 2, 6).Portal(1, 1, 7);
    Build();
    Teleporter* six = PortalAt(0, 2);
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(six->GetTransform()->GetChild(i)->GetSceneObject()->ActiveSelf());
    // Index 6 has the pattern 1, 1, 0.
    EXPECT_THAT(shown, ElementsAre(true, true, false));
    EXPECT_EQ(a->LinkedTeleporter.Get(), b);
    EXPECT_EQ(b->LinkedTeleporter.Get(), a);
    EXPECT_EQ(six->LinkedTeleporter.Get(), PortalAt(2, 2));
    EXPECT_EQ(PortalAt(2, 2)->LinkedTeleporter.Get(), six);
    EXPECT_FALSE(PortalAt(1, 1)->LinkedTeleporter);
}

TEST_F(TeleporterTest, ABodyHeadingForTheBackLeavesThePartnerAlongItsAxisAtItsSpeed)
{
    Build();
    // Portal a faces up, so falling at 3 heads for its back and qualifies for sending.
    Rigidbody2D* ball = BallAt(a, {0, 0.1f}, {0, -3});
    Round(a);
    float size = 0.4f * std::sqrt(2.0f);
    // The body appears a quarter of size in front of b: 0.25 * 0.566 is about 0.141 to the right.
    EXPECT_THAT(ball->Position(), IsNear(Vector2(b->GetTransform()->Position()) + Vector2(0.25f * size, 0)));
    EXPECT_THAT(ball->Velocity(), IsNear(Vector2(3, 0)));
    // The body turns with the passage: its up direction, along the axis of a before, now lies
    // along that of b.
    EXPECT_THAT(Vector2(ball->GetTransform()->Up()), IsNear(Vector2::Right()));
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    // The monitor is muted because the sudden change of velocity would otherwise look like a
    // landing.
    EXPECT_TRUE(ball->GetComponent<RigidBodySoundMonitor>()->Muted);
}

TEST_F(TeleporterTest, ABodyLeavingItsSideIsNotSent)
{
    Build();
    // Same place as in the test above, but moving up and out of a; the direction alone makes the
    // difference.
    Rigidbody2D* ball = BallAt(a, {0, 0.1f}, {0, 0.1f});
    Round(a);
    EXPECT_THAT(ball->Position(), IsNear(Cell(a) + Vector2(0, 0.1f)));
}

TEST_F(TeleporterTest, ABlockedExitRefusesUntilItClears)
{
    builder.Walls(2, 0, {{{0.05f, -0.4f}, {0.05f, 0.4f}}});
    Build();
    // The wall stands 0.05 in front of b, too little room for the ball to come out.
    EXPECT_NEAR(b->GetAvailableSpace(), 0.05f, 1e-5);
    Rigidbody2D* ball = AddBall(Cell(a) + Vector2(0, 0.5f));
    Steps(20);
    EXPECT_THAT(ball->Position(), IsNear(Cell(a), 0.5f));
    EXPECT_TRUE(PlayingVolumes().empty());

    // The ball is still waiting in the zone of a. Once the wall is off, a single step sends it, so
    // the refusal is not remembered.
    TileAt(2, 0)->Trans()->Find("Colliders")->GetSceneObject()->SetActive(false);
    Steps(1);
    EXPECT_EQ(PlayingVolumes().size(), 1u);
    EXPECT_GT(ball->Position().x, Cell(b).x);
}

TEST_F(TeleporterTest, AFastFallIsNeverSentUntilTheBodyHasLeftTheZone)
{
    Build();
    Rigidbody2D* ball = BallAt(a, {0, 0.2f}, {0, -16});
    // Ten steps give the ball time to slow down inside the zone, and it still is not sent: unlike
    // a blocked exit, this refusal lasts as long as the body stays in.
    Steps(10);
    EXPECT_THAT(ball->Position(), IsNear(Cell(a), 0.5f));
    EXPECT_TRUE(PlayingVolumes().empty());

    // Lifting the ball by 1.2 takes it out of the zone. From rest it falls back in slowly enough
    // to be sent within 15 steps.
    ball->SetPosition(Vector2(a->GetTransform()->Position()) + Vector2(0, 1.2f));
    ball->SetVelocity(Vector2::Zero());
    Steps(15);
    EXPECT_GT(ball->Position().x, Cell(b).x);
}

TEST_F(TeleporterTest, ASentBallGoesOnWithoutComingBackAndItsLandingSoundRestsTwoSteps)
{
    Build();
    Rigidbody2D* ball = AddBall(Cell(a) + Vector2(0, 0.5f));
    auto* monitor = ball->GetComponent<RigidBodySoundMonitor>();
    int step = 0;
    // The limit of 30 ends the loop if the ball is never sent; the assertion below then stops the
    // test.
    while (PlayingVolumes().empty() && step < 30)
    {
        Steps(1);
        ++step;
    }
    ASSERT_LT(step, 30);
    std::vector<bool> muted;
    for (int i = 0; i < 3; ++i)
    {
        // Read before each step: true right after the sending, true one step later, false after
        // two.
        muted.push_back(monitor->Muted);
        Steps(1);
    }
    EXPECT_THAT(muted, ElementsAre(true, true, false));
    Steps(10);
    // Ten further steps carry the ball more than half a unit past the cell of b, so b did not send
    // it back.
    EXPECT_GT(ball->Position().x, Cell(b).x + 0.5f);
}

} // namespace
