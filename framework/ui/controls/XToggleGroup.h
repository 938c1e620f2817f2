#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace Zemu::UI
{

class XButton;

/// Makes its toggles mutually exclusive: selecting one deselects the others. With a forced selection a
/// selected toggle cannot be deselected by the player, and a group without a selected toggle selects its
/// default one (as it does with a default selection). It can find its toggles among its children.
class XToggleGroup : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XToggleGroup>& type);

    // Reading
    /// The selected toggle, or null.
    XButton* ActiveToggle() const { return m_activeToggle.Get(); }
    const std::vector<Engine::Ref<XButton>>& TogglesInGroup() const { return m_toggles; }
    bool ForceSelection() const { return m_forceSelection; }
    int ToggleAmount() const { return static_cast<int>(m_toggles.size()); }
    /// The position of the active toggle, -1 when there is none.
    int ActiveToggleIndex() const;

    // Toggles
    /// Adds a toggle (once) and updates the group; a push button is refused with a warning.
    void RegisterToggle(XButton* toggle);
    /// Removes a listed toggle and updates the group; an unlisted one is refused with a warning.
    void UnregisterToggle(XButton* toggle);
    /// Replaces the list by the toggles on the group's object and below it (only its direct children with
    /// directOnly; inactive ones too with includeInactive), in hierarchy order.
    void SearchForChildToggles(bool directOnly, bool includeInactive);
    /// Unregisters every toggle.
    void ClearToggles();
    /// SearchForChildToggles with the group's own settings, when it searches by itself.
    void TryAutoSearch();

    /// Between button and group: toggle became the selected one; the others are deselected.
    void ToggleSelected(XButton* toggle);

protected:
    void Awake() override;
    void Start() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    /// Drops destroyed toggles, claims the others and selects the default toggle when none is active and
    /// the group wants one.
    void UpdateToggles();
    /// Removes toggle from the list and the group; true when it was listed.
    bool Remove(XButton* toggle);
    /// What creation and hierarchy changes do: search by itself when set, then update.
    void Refresh();

    std::vector<Engine::Ref<XButton>> m_toggles;
    bool m_forceSelection = true;
    bool m_hasDefaultSelection = true;
    int m_defaultSelectionIndex = 0;
    bool m_invokeOnSelectAtStart = true;
    bool m_autoSearch = false;
    bool m_autoSearchDirectOnly = true;
    bool m_autoSearchIncludeInactive = true;
    Engine::Ref<XButton> m_activeToggle;
};

} // namespace Zemu::UI
