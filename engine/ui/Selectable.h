#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/input/IDeselectHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/ISelectHandler.h"
#include "engine/ui/ColorBlock.h"

#include <cstdint>

namespace Engine
{

class Graphic;

/// A UI element the player works (buttons, toggles, sliders, scrollbars, input fields): it is normal,
/// highlighted while a pointer is over it, pressed while the left button (or a touch) holds it, selected
/// while the event system selects it, or disabled while it is not interactable itself or under a canvas group
/// that is not; with the colour-tint transition each state fades its target graphic's tint to that state's
/// colour of the colour block. A disabled selectable ignores the pointer.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class Transition : std::int32_t
    {
        None = 0,
        ColorTint = 1,
    };
    enum class SelectionState : std::int32_t
    {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };

    static void Describe(TypeBuilder<Selectable>& type);

    // Settings
    /// True by default.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Interactable itself and under canvas groups that are.
    bool IsInteractable() const;
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    /// The graphic the colours tint; the graphic on the same object when unset.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // State
    SelectionState CurrentSelectionState() const { return m_state; }
    bool IsPointerInside() const { return m_pointerInside; }
    bool IsPointerDown() const { return m_pointerDown; }
    bool HasSelection() const { return m_hasSelection; }
    /// Makes this the event system's selected object.
    void Select();

    // Pointer and selection
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    /// Works the state out anew and shows it (instant: without fading).
    void EvaluateAndTransition(bool instant);
    /// Shows state; derived controls can show more.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    SelectionState Evaluate() const;

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    SelectionState m_state = SelectionState::Normal;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
};

} // namespace Engine

ENGINE_ENUM(Engine::Selectable::Transition, None, ColorTint)
ENGINE_ENUM(Engine::Selectable::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)
