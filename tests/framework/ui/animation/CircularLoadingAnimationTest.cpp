#include "framework/ui/animation/CircularLoadingAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using Zemu::UI::Animation::CircularLoadingAnimation;

namespace
{

/// A spinner with the default settings, enabled at the fixture's start.
class CircularLoadingAnimationTest : public Support::UiFixture
{
protected:
    CircularLoadingAnimation* Make(int balls = 5)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Spinner");
        object->ReplaceTransform<Engine::RectTransform>();
        object->SetActive(false);
        auto* spinner = object->AddComponent<CircularLoadingAnimation>();
        spinner->SetBallAmount(balls);
        object->SetActive(true);
        start = runtime.GameTime();
        return spinner;
    }
    /// Runs frames until seconds after the spinner was enabled.
    void At(double seconds) { GameSeconds(start + seconds - runtime.GameTime()); }
    static bool Turned(const Engine::RectTransform* ball)
    {
        return std::abs(ball->LocalRotation().EulerAngles().z) > 0.01f &&
               std::abs(ball->LocalRotation().EulerAngles().z - 360) > 0.01f;
    }

    double start = 0;
};

TEST_F(CircularLoadingAnimationTest, BallsComeFromTheTemplateColouredAlongTheRamp)
{
    CircularLoadingAnimation* spinner = Make();
    ASSERT_EQ(spinner->Balls().size(), 5u);
    auto colour = [&](int i)
    { return Engine::Color32(spinner->Balls()[i]->GetComponentInChildren<Engine::Image>()->GetColor()); };
    EXPECT_EQ(colour(0), Engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(colour(4), Engine::Color32(200, 200, 200, 255));
    EXPECT_EQ(spinner->Balls()[0]->SizeDelta(), Engine::Vector2(128, 128));
    // Ball 0 was moved first among its siblings last of all, so it is drawn on top.
    EXPECT_EQ(spinner->Balls()[4]->GetSceneObject()->SiblingIndex(), 0);

    CircularLoadingAnimation* single = Make(1);
    EXPECT_EQ(Engine::Color32(single->Balls()[0]->GetComponentInChildren<Engine::Image>()->GetColor()),
              Engine::Color32(255, 255, 255, 255));
}

TEST_F(CircularLoadingAnimationTest, EachBallTurnsOnceAfterTheOneBeforeItThenTheCycleRepeats)
{
    CircularLoadingAnimation* spinner = Make();
    auto balls = spinner->Balls();
    At(0.34);
    EXPECT_FALSE(Turned(balls[0]));
    At(0.5);
    EXPECT_TRUE(Turned(balls[0]));
    EXPECT_FALSE(Turned(balls[4]));
    At(1.25);
    EXPECT_TRUE(Turned(balls[4]));
    // Ball 4 ends at 1.75 s; the next cycle starts 0.25 s later, ball 0 0.1 s after that.
    At(2.05);
    EXPECT_FALSE(Turned(balls[0]));
    At(2.6);
    EXPECT_TRUE(Turned(balls[0]));
}

} // namespace
