/*
 * Spins a set of balls by rotating their holders. Awake makes the copies, OnEnable puts the start
 * of the first cycle one pause ahead, and Update hands the time to TurnBalls until that reports
 * the end, then sets the next start. The cycle start time is the state they share; OnDisable makes
 * it negative, which means that no cycle runs. Angles come from the time passed and not from a
 * step per frame, so the frame rate does not change the speed.
 */
#include "framework/ui/animation/CircularLoadingAnimation.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/core/math/ZemuMath.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/files/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI::Animation
{

void CircularLoadingAnimation::Describe(Engine::TypeBuilder<CircularLoadingAnimation>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_ballAmount", &CircularLoadingAnimation::m_ballAmount)
        .Field("_radius", &CircularLoadingAnimation::m_radius)
        .Field("_ballSize", &CircularLoadingAnimation::m_ballSize)
        .Field("_cycleDelay", &CircularLoadingAnimation::m_cycleDelay)
        .Field("_cycleDuration", &CircularLoadingAnimation::m_cycleDuration)
        .Field("_cycleDurationMultiplier", &CircularLoadingAnimation::m_cycleDurationMultiplier)
        .Field("_ballDelay", &CircularLoadingAnimation::m_ballDelay)
        .Field("_ballDelayMultiplier", &CircularLoadingAnimation::m_ballDelayMultiplier)
        .Field("_movementInterpolation", &CircularLoadingAnimation::m_movementInterpolation)
        .Field("_firstBallColor", &CircularLoadingAnimation::m_firstBallColor)
        .Field("_lastBallColor", &CircularLoadingAnimation::m_lastBallColor)
        .Field("_colorInterpolation", &CircularLoadingAnimation::m_colorInterpolation);
}

std::vector<Engine::RectTransform*> CircularLoadingAnimation::Balls() const
{
    std::vector<Engine::RectTransform*> balls;
    for (const Engine::Ref<Engine::RectTransform>& ball : m_balls)
        balls.push_back(ball.Get());
    return balls;
}

// The balls are made once, so the amount, sizes and colours count as they are now; later changes
// to them do not reach the copies.
void CircularLoadingAnimation::Awake()
{
    CreateBalls();
}

void CircularLoadingAnimation::OnEnable()
{
    m_cycleStartTime = Engine::Time::GameTime() + m_cycleDelay;
    // A ball caught in mid-turn by disabling goes back to its starting angle.
    for (const Engine::Ref<Engine::RectTransform>& ball : m_balls)
        if (ball)
            ball->SetLocalRotation(Engine::Quaternion::Identity());
}

void CircularLoadingAnimation::Update()
{
    double now = Engine::Time::GameTime();
    if (m_cycleStartTime < 0 || now < m_cycleStartTime)
        return;
    // The pause counts from the frame that saw the last ball finish.
    if (TurnBalls(now))
        m_cycleStartTime = now + m_cycleDelay;
}

void CircularLoadingAnimation::CreateBalls()
{
    auto* ballTemplate = Engine::Resources::Load<Engine::Template>(LOADING_SCREEN_BALL_PATH);
    if (!ballTemplate || !ballTemplate->Root())
        return;
    for (int i = 0; i < m_ballAmount; ++i)
    {
        Engine::SceneObject* copy = Engine::Instantiate(*ballTemplate->Root(), GetSceneObject());
        auto* holder = dynamic_cast<Engine::RectTransform*>(copy->GetTransform());
        if (!holder)
            continue;
        Extensions::RectTransformExtensions::ResetToSize(*holder, static_cast<float>(m_radius));
        // Each later copy comes before the earlier ones in child order and so is drawn beneath
        // them.
        copy->SetAsFirstSibling();
        if (copy->ChildCount() > 0)
            if (auto* ball = dynamic_cast<Engine::RectTransform*>(copy->Child(0)->GetTransform()))
                ball->SetSizeDelta({static_cast<float>(m_ballSize), static_cast<float>(m_ballSize)});
        if (auto* image = copy->GetComponentInChildren<Engine::Image>(true))
            image->SetColor(BallColor(i));
        m_balls.emplace_back(holder);
    }
}

Engine::Color CircularLoadingAnimation::BallColor(int index) const
{
    // A single ball has no ramp and takes the first colour.
    float position = m_ballAmount > 1 ? static_cast<float>(index) / static_cast<float>(m_ballAmount - 1) : 0;
    // Of 5 balls, index 2 stands at 2 / 4 = 0.5. The clamp keeps a curve that leaves the range 0
    // to 1 from running past the two colours.
    float t = std::clamp(Helpers::ZemuMath::ApplyLerp(position, m_colorInterpolation), 0.0f, 1.0f);
    return Engine::Color::Lerp(m_firstBallColor, m_lastBallColor, t);
}

bool CircularLoadingAnimation::TurnBalls(double now)
{
    bool allTurned = true;
    double start = m_cycleStartTime;
    for (int i = 0; i < static_cast<int>(m_balls.size()); ++i)
    {
        // The delays add up, the first ball's included. With a delay of 0.1 and a multiplier of
        // 0.5 the gaps are 0.1, 0.05 and 0.025, so the balls start 0.1, 0.15 and 0.175 seconds
        // into the cycle.
        start += m_ballDelay * std::pow(m_ballDelayMultiplier, i);
        // With delays that are not negative the later balls start no earlier than this one, so
        // they can be skipped.
        if (now < start)
            return false;
        float duration = m_cycleDuration * std::pow(m_cycleDurationMultiplier, static_cast<float>(i));
        float progress =
            duration > 0 ? std::clamp(static_cast<float>((now - start) / duration), 0.0f, 1.0f) : 0;
        // A full turn ends at -360, which looks the same as 0, so the next cycle starts without a
        // jump.
        float degrees = Helpers::ZemuMath::Lerp(0.0f, -360.0f, progress, m_movementInterpolation);
        if (m_balls[i])
            m_balls[i]->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
        allTurned = allTurned && progress >= 1;
    }
    return allTurned;
}

} // namespace Zemu::UI::Animation
