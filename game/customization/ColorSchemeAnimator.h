#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "framework/core/singletons/XTimer.h"
#include "game/customization/ColorElementType.h"

#include <deque>
#include <vector>

/// Cycles one element type's colours of the current scheme, each step taking the type's interpolation
/// duration of game time; the coloured components of that type copy its colour every frame. Each lives on
/// an object of its own, "ColorSchemeAnimator - <type>", kept across scene loads.
class ColorSchemeAnimator : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ColorSchemeAnimator>& type);

    // The animators of the current scheme
    /// One animator for every type the current scheme animates, in the types' declaration order.
    static void CreateAnimatorsForCurrentColorScheme();
    /// Destroys the objects of every live animator, the last made first.
    static void DestroyAllAnimators();
    /// The colour of the first animator of type; transparent black without one.
    static Engine::Color GetColor(ColorElementType type);

    /// Starts on the current scheme's colours of type: at the first one, heading for the second.
    void Init(ColorElementType type);
    const Engine::Color& CurrentColor() const { return m_currentColor; }

protected:
    void Update() override;

private:
    /// One step from the colour it holds to the next colour of the queue.
    Engine::Routine Transition();

    ColorElementType m_type = ColorElementType::None;
    Engine::Color m_currentColor;
    std::deque<Engine::Color> m_animationQueue;
    Engine::RoutineHandle m_animationRoutine;
    Zemu::XTimer m_animationTimer;
    bool m_animate = false;

    static inline std::vector<Engine::Ref<ColorSchemeAnimator>> s_colorSchemeAnimators;
};
