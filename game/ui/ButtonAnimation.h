#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine
{
class Button;
class RectTransform;
} // namespace Engine

namespace Brindlet::UI
{

/// The press feedback of a button: its target grows and shrinks back (Expand) or turns (Rotate) over the
/// duration, game time; while it plays the button can be made non-interactable. With auto-assign it plays on
/// every click of the button.
class ButtonAnimation : public Engine::Behaviour
{
public:
    enum class AnimationTypes : std::int32_t
    {
        Expand = 0,
        Rotate = 1,
    };

    static void Describe(Engine::TypeBuilder<ButtonAnimation>& type);

    // Settings
    Engine::RectTransform* Target() const;
    void SetTarget(Engine::RectTransform* target);
    bool DisableDuringAnimation() const { return m_disableDuringAnimation; }
    void SetDisableDuringAnimation(bool disable) { m_disableDuringAnimation = disable; }
    float Duration() const { return m_duration; }
    /// Clamped to 0..2 seconds.
    void SetDuration(float duration);
    AnimationTypes Type() const { return m_type; }
    void SetType(AnimationTypes type) { m_type = type; }
    float SizeIncrease() const { return m_sizeIncrease; }
    /// Clamped to 0..2.
    void SetSizeIncrease(float increase);
    bool Clockwise() const { return m_clockwise; }
    void SetClockwise(bool clockwise) { m_clockwise = clockwise; }
    int RotationAngles() const { return m_rotationAngles; }
    /// Clamped to 0..360 degrees.
    void SetRotationAngles(int angles);

    /// Plays the animation (one already playing goes on too); nothing without a target or while the object is
    /// inactive.
    void PlayAnimation();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool Interactable() const;
    /// Writes the button's interactable flag only while the animation disables it.
    void SetInteractable(bool interactable);
    Engine::Routine Expand();
    Engine::Routine Rotate();

    Engine::Ref<Engine::RectTransform> m_target;
    bool m_autoAssign = false;
    bool m_disableDuringAnimation = true;
    float m_duration = 0.5f;
    AnimationTypes m_type = AnimationTypes::Expand;
    float m_sizeIncrease = 0.1f;
    bool m_clockwise = true;
    int m_rotationAngles = 360;

    Engine::Ref<Engine::Button> m_button;
    Engine::Vector3 m_startSize;
    float m_startAngle = 0;
};

} // namespace Brindlet::UI

ENGINE_ENUM(Brindlet::UI::ButtonAnimation::AnimationTypes, Expand, Rotate)
