#pragma once

#include "engine/base/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class Graphic;

/// An on-off switch: a left click (or a tap, or submit) flips it while it is active and interactable; its
/// graphic (a check mark) shows while it is on, and its value-changed listeners ("onValueChanged") hear of
/// every change.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return m_isOn; }
    /// Raises the value-changed listeners when the value changes.
    void SetIsOn(bool on);
    /// The same without raising them.
    void SetIsOnWithoutNotify(bool on);
    /// Shown while the toggle is on.
    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);
    ListenerList<bool>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(const PointerEventData& pointer) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant) const;

    bool m_isOn = true;
    Ref<Graphic> m_graphic;
    ListenerList<bool> m_onValueChanged;
};

} // namespace Engine
