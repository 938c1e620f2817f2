/*
 * Paints a set of UI and scene elements in one of two ways. A plain type is painted once on
 * enabling and once per scheme change event; an animated type is left to LateUpdate, which asks
 * the static animator list each frame. The manager rebuilds that list before it raises the event,
 * so the animators already match the new scheme when the component reacts.
 */
#include "game/customization/ColoredComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/customization/ColorSchemeAnimator.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_ColorScheme.h"

namespace
{

Engine::Color WithAlpha(const Engine::Color& color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

} // namespace

void ColoredComponent::Describe(Engine::TypeBuilder<ColoredComponent>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_type", &ColoredComponent::m_type)
        .Field("_texts", &ColoredComponent::m_texts)
        .Field("_images", &ColoredComponent::m_images)
        .Field("_renderers", &ColoredComponent::m_renderers);
}

void ColoredComponent::OnEnable()
{
    // The reference is kept so that OnDisable unsubscribes from the same manager it subscribed to
    // here, whatever Instance holds by then.
    m_manager = CustomizationManager::Instance;
    if (!m_manager)
        return;
    m_manager->equippedColorSchemeChanged.Add(this, &ColoredComponent::SetCurrentColorSchemeColor);
    // The event reports later changes alone, so the scheme already current has to be fetched here.
    SetCurrentColorSchemeColor();
}

void ColoredComponent::OnDisable()
{
    if (m_manager)
        m_manager->equippedColorSchemeChanged.Remove(this, &ColoredComponent::SetCurrentColorSchemeColor);
    m_manager.Reset();
}

void ColoredComponent::SetCurrentColorSchemeColor()
{
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    const SO_ColorScheme* scheme = manager ? manager->CurrentColorScheme() : nullptr;
    // With no scheme the colours painted so far and m_animate stay as they were.
    if (!scheme)
        return;
    const SO_ColorScheme::Colors* colors = scheme->GetColor(m_type);
    m_color = colors ? *colors : SO_ColorScheme::Colors();
    m_animate = scheme->IsAnimated(m_type);
    // A type without colours in the scheme is painted with the default colour.
    if (!m_animate)
        Paint(m_color.Count() > 0 ? m_color.Item(0) : Engine::Color());
}

void ColoredComponent::LateUpdate()
{
    if (m_animate)
        Paint(ColorSchemeAnimator::GetColor(m_type));
}

void ColoredComponent::Paint(const Engine::Color& color)
{
    for (const Engine::Ref<Engine::RichTextLabel>& text : m_texts)
        if (text)
            text->SetColor(WithAlpha(color, text->GetColor().a));
    for (const Engine::Ref<Engine::Image>& image : m_images)
        if (image)
            image->SetColor(WithAlpha(color, image->GetColor().a));
    for (const Engine::Ref<Engine::Renderer>& renderer : m_renderers)
    {
        if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer.Get()))
            sprite->SetColor(WithAlpha(color, sprite->GetColor().a));
        else if (auto* line = dynamic_cast<Engine::LineRenderer*>(renderer.Get()))
            line->SetColorGradient(Engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}}));
    }
}
