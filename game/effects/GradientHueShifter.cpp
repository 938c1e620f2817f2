/*
 * Cycles the hue of two material colours. Start reads them once, and Update shifts its own copies
 * and writes them back, so the change adds up from frame to frame.
 */
#include "game/effects/GradientHueShifter.h"

#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/SpriteRenderer.h"

void GradientHueShifter::Describe(Engine::TypeBuilder<GradientHueShifter>& type)
{
    type.Base<Engine::Behaviour>().Field("_speed", &GradientHueShifter::m_speed);
}

void GradientHueShifter::Start()
{
    auto* sprite = GetComponent<Engine::SpriteRenderer>();
    m_gradient = sprite ? sprite->GetMaterial() : nullptr;
    Engine::Material* gradient = m_gradient.Get();
    if (!gradient)
        return;
    // White stands in for a missing colour; with no saturation, it stays white at every hue.
    m_color1 = gradient->ColorOr(COLOR_1, Engine::Color::White());
    m_color2 = gradient->ColorOr(COLOR_2, Engine::Color::White());
}

void GradientHueShifter::Update()
{
    Engine::Material* gradient = m_gradient.Get();
    if (!gradient)
        return;
    m_color1 = ShiftHue(m_color1);
    m_color2 = ShiftHue(m_color2);
    gradient->SetColor(COLOR_1, m_color1);
    gradient->SetColor(COLOR_2, m_color2);
}

Engine::Color GradientHueShifter::ShiftHue(const Engine::Color& color) const
{
    float hue = 0, saturation = 0, value = 0;
    Engine::Color::RGBToHSV(color, hue, saturation, value);
    // At speed 10 a frame of 0.02 s adds 0.0002, so a full turn takes 100 s.
    hue += Engine::Time::DeltaTime() * static_cast<float>(m_speed) * 0.001f;
    // Keeps the hue within one turn: 1.0001 becomes 0.0001. One subtraction is enough while a
    // frame adds less than a turn.
    if (hue > 1.0f)
        hue -= 1.0f;
    Engine::Color shifted = Engine::Color::HSVToRGB(hue, saturation, value);
    shifted.a = 1.0f;
    return shifted;
}
