/*
 * Creates balls from a template and checks that each takes the ball colour equipped at that moment
 * and keeps it. The customization manager need not be running: without it a ball is white.
 */
#include "game/board/PlayerBall.h"

#include "engine/core/Instantiation.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"

#include "game/customization/CustomizationFixture.h"
#include "support/LevelTemplateBuilder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class PlayerBallTest : public Support::CustomizationFixture
{
protected:
    Color NewBallColor()
    {
        SceneObject* ball = Instantiate(*ballTemplate.Root());
        return ball->GetComponent<SpriteRenderer>()->GetColor();
    }

    Template ballTemplate{
        "Ball",
        std::move(SceneFile::BuildDetached(Support::LevelTemplateBuilder::BallTemplate(0.2f))).Value()};
};

TEST_F(PlayerBallTest, TakesTheBallColourCurrentAtItsCreation)
{
    EXPECT_EQ(NewBallColor(), Color::White());
    CustomizationManager* manager = StartManager();
    manager->EquipItem(BallOf("ruby"), true);
    SceneObject* ball = Instantiate(*ballTemplate.Root());
    // Equipping jade after the ruby ball exists must not repaint it; the next new ball is the one
    // that shows jade.
    manager->EquipItem(BallOf("jade"), true);
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->GetColor(), BallOf("ruby")->Color());
    EXPECT_EQ(NewBallColor(), BallOf("jade")->Color());
}

} // namespace
