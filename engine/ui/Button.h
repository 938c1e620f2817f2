#pragma once

#include "engine/events/ListenerList.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

/// A push button: a left click (or a tap, or submit while it is selected) raises its click listeners, which
/// scene data can set ("onClick"), while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
public:
    static void Describe(TypeBuilder<Button>& type);

    ListenerList<>& OnClick() { return m_onClick; }

    void OnPointerClick(const PointerEventData& pointer) override;
    /// Clicks and shows the pressed look for the fade duration.
    void OnSubmit() override;

private:
    /// Raises the click listeners when the button is active and interactable.
    void Press();

    ListenerList<> m_onClick;
};

} // namespace Engine
