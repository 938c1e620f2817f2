#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine
{
class Animator;
class Image;
} // namespace Engine

class ColoredComponent;
class CustomizationManager;

/// The coloured dot of the game's title: it follows the scheme's main-element colour, and while the
/// ball-colour shop is open it shows the ball colour being browsed, grown to twice its size and raised.
class AnimateTitleDotColor : public Engine::Behaviour
{
public:
    /// Seconds of a size change.
    static constexpr float SIZE_CHANGE_DURATION = 0.5f;
    /// How far the dot rises while it previews a ball colour.
    static constexpr Engine::Vector3 PREVIEW_RAISE{0, 2.5f, 0};

    static void Describe(Engine::TypeBuilder<AnimateTitleDotColor>& type);

    // Called by the title's animation
    /// Sets the trigger "Play" of the title's animation controller.
    void PlayAnimation();
    /// The dot shows the current ball colour and will turn to the scheme's main-element colour.
    void SetStartColor();
    /// Turns the dot to the scheme's colour; an animated scheme hands the dot to its coloured component.
    void PlayColorTransition();

    // Called by the ball-colour shop
    /// Grows and raises the dot and shows the current ball colour, following every change of it.
    void PreviewBallColor();
    /// Shrinks and lowers the dot back and returns it to the scheme's colour; at once while the dot's
    /// object is inactive.
    void StopPreviewingBallColor();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The current scheme animates the coloured component's type.
    bool SchemeAnimatesDot() const;
    /// The scheme's main-element colour (a random one of a list); transparent black without a scheme.
    static Engine::Color MainElementColor();
    static Engine::Color CurrentBallColor();
    void OnColorSchemeChanged();
    void OnBallColorChanged();
    void StartColorChange(float durationMultiplier);
    void StartSizeChange(bool bigger);
    Engine::Routine ColorChange(float duration);
    Engine::Routine SizeChange(bool bigger);
    void SetDotColor(const Engine::Color& color);
    Engine::Color DotColor() const;
    void SetColoredComponentEnabled(bool enabled);
    void UnsubscribeBallColor();

    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<ColoredComponent> m_coloredComponent;
    Engine::Ref<Engine::Image> m_dot;
    float m_animationDuration = 0.5f;

    Engine::Color m_startColor;
    Engine::Color m_targetColor;
    float m_startSize = 1;
    float m_targetSize = 2;
    Engine::Vector3 m_startPos;
    Engine::Vector3 m_targetPos;
    Engine::RoutineHandle m_animationRoutine;
    Engine::RoutineHandle m_sizeRoutine;
    bool m_animatedSchemeEquipped = false;
    /// The managers whose events it follows.
    Engine::Ref<CustomizationManager> m_schemeSource;
    Engine::Ref<CustomizationManager> m_ballSource;
};
