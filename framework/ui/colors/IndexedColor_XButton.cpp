/*
 * Keeps the target colours of a button's animation steps in line with indexed colours. Awake looks
 * up the button, applies each entry once and subscribes to its colour's change event, which from
 * then on calls ApplyColor with the new colour. OnDestroy ends the subscriptions, whose callbacks
 * hold a bare pointer to this component.
 */
#include "framework/ui/colors/IndexedColor_XButton.h"

#include "framework/ui/controls/XButton.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

namespace Zemu::Colors
{

void IndexedColor_XButton::XButtonColor::Describe(Engine::TypeBuilder<XButtonColor>& type)
{
    using Engine::FieldAccess;
    type.Field("state", &XButtonColor::state, {}, FieldAccess::Public)
        .Field("animationIndex", &XButtonColor::animationIndex, {}, FieldAccess::Public)
        .Field("color", &XButtonColor::color, {}, FieldAccess::Public);
}

void IndexedColor_XButton::Describe(Engine::TypeBuilder<IndexedColor_XButton>& type)
{
    type.Base<Engine::Behaviour>().Requires<UI::XButton>().Field("_colors", &IndexedColor_XButton::m_colors);
}

void IndexedColor_XButton::Awake()
{
    m_button = GetComponent<UI::XButton>();
    for (std::size_t i = 0; i < m_colors.size(); ++i)
    {
        const XButtonColor& entry = m_colors[i];
        // The callback looks its entry up by index at each change, so entries must stay in the
        // list until OnDestroy. The kept pointer lets OnDestroy unsubscribe even when the entry
        // holds another colour by then.
        if (entry.color)
            m_listeners.emplace_back(entry.color,
                                     entry.color->onColorChanged.Add([this, i](Engine::Color colour)
                                                                     { ApplyColor(m_colors[i], colour); }));
        ApplyColor(entry, IndexedColor::ToColor(entry.color.get()));
    }
}

void IndexedColor_XButton::OnDestroy()
{
    for (auto& [colour, listener] : m_listeners)
        colour->onColorChanged.Remove(listener);
    m_listeners.clear();
}

void IndexedColor_XButton::ApplyColor(const XButtonColor& entry, Engine::Color colour)
{
    UI::XButton* button = m_button.Get();
    if (!button)
        return;
    UI::Animation::UIAnimationState& state = button->GetAnimationState(entry.state);
    std::vector<UI::Animation::UIAnimation_Base<>*> steps = state.IterateAnimations();
    // A state with two steps takes positions 0 and 1; -1 or 2 ends in the warning.
    if (entry.animationIndex < 0 || entry.animationIndex >= static_cast<int>(steps.size()))
    {
        Engine::Log::Warning(Engine::Format("{0} The state '{1}' has no animation step at position {2}.",
                                            Extensions::ObjectExtensions::GetDebugPrefix(*this), state.name,
                                            entry.animationIndex),
                             this);
        return;
    }
    steps[static_cast<std::size_t>(entry.animationIndex)]->targetValue.col = colour;
    // The current look may be another than the entry's, and one still running is left to play on.
    if (button->CurrentAnimationState().IsFinished())
        button->CurrentAnimationState().Finish();
}

} // namespace Zemu::Colors
