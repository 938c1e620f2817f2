#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Brindlet::UI
{

class ButtonAnimation;

/// Plays the button animation beside it once its delay has passed, counted in physics steps; again every
/// delay while it repeats, else it disables itself after the first time.
class AutomatedButtonAnimation : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AutomatedButtonAnimation>& type);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float m_delay = 1;
    bool m_repeat = true;

    Engine::Ref<ButtonAnimation> m_buttonAnimation;
    float m_timeElapsed = 0;
};

} // namespace Brindlet::UI
