#pragma once

#include "framework/ui/colors/IndexedColor.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <array>

namespace Engine
{
class Selectable;
}

namespace Zemu::Colors
{

/// Gives its object's selectable the five state colours of five indexed colours, and again at every palette
/// switch. Any one colour's change re-applies all five at their current colours, so a timed switch shows on
/// its first frame, without a transition.
class IndexedColor_Selectable : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<IndexedColor_Selectable>& type);

    IndexedColor& NormalColor() { return m_normalColor; }
    IndexedColor& HighlightedColor() { return m_highlightedColor; }
    IndexedColor& PressedColor() { return m_pressedColor; }
    IndexedColor& SelectedColor() { return m_selectedColor; }
    IndexedColor& DisabledColor() { return m_disabledColor; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<IndexedColor*, 5> All()
    {
        return {&m_normalColor, &m_highlightedColor, &m_pressedColor, &m_selectedColor, &m_disabledColor};
    }
    /// The colour given is ignored: all five are read afresh.
    void ApplyColors(Engine::Color);

    IndexedColor m_normalColor;
    IndexedColor m_highlightedColor;
    IndexedColor m_pressedColor;
    IndexedColor m_selectedColor;
    IndexedColor m_disabledColor;
    Engine::Ref<Engine::Selectable> m_s;
};

} // namespace Zemu::Colors
