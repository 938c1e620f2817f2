#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"

/// Turns both colours of its object's gradient material round the colour wheel, a full turn every
/// 1000 / speed seconds.
class GradientHueShifter : public Engine::Behaviour
{
public:
    static constexpr const char* COLOR_1 = "_Color1";
    static constexpr const char* COLOR_2 = "_Color2";

    static void Describe(Engine::TypeBuilder<GradientHueShifter>& type);

    /// The colour with its hue moved on by this frame's share of the wheel, alpha 1.
    Engine::Color ShiftHue(const Engine::Color& color) const;

protected:
    void Start() override;
    void Update() override;

private:
    int m_speed = 10;
    Engine::Ref<Engine::Material> m_gradient;
    Engine::Color m_color1;
    Engine::Color m_color2;
};
