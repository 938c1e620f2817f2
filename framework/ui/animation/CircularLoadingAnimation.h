#pragma once

#include "framework/core/math/InterpolationType.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Zemu::UI::Animation
{

/// A loading spinner: balls that each turn once clockwise around the centre, one after another, then a
/// pause, and again, while it is enabled. The balls are copies of the resource "ZemuUI/LoadingScreen_Ball"
/// (a holder rectangle whose first child is the ball), coloured along a ramp from the first ball's colour
/// to the last's.
class CircularLoadingAnimation : public Engine::Behaviour
{
public:
    static constexpr const char* LOADING_SCREEN_BALL_PATH = "ZemuUI/LoadingScreen_Ball";

    static void Describe(Engine::TypeBuilder<CircularLoadingAnimation>& type);

    /// The holders of the balls, ball 0 first (drawn on top).
    std::vector<Engine::RectTransform*> Balls() const;
    void SetBallAmount(int amount) { m_ballAmount = amount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_cycleStartTime = -1; }
    void Update() override;

private:
    void CreateBalls();
    Engine::Color BallColor(int index) const;
    /// Turns the balls for the time now; true when every ball has turned fully.
    bool TurnBalls(double now);

    int m_ballAmount = 5;
    int m_radius = 128;
    int m_ballSize = 24;
    float m_cycleDelay = 0.25f;
    float m_cycleDuration = 1;
    float m_cycleDurationMultiplier = 1;
    float m_ballDelay = 0.1f;
    float m_ballDelayMultiplier = 1;
    InterpolationType m_movementInterpolation = InterpolationType::Smooth;
    Engine::Color m_firstBallColor{1, 1, 1, 1};
    Engine::Color m_lastBallColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
    InterpolationType m_colorInterpolation = InterpolationType::Linear;
    std::vector<Engine::Ref<Engine::RectTransform>> m_balls;
    double m_cycleStartTime = -1;
};

} // namespace Zemu::UI::Animation
