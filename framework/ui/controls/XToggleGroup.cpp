/*
 * Keeps a list of toggles and remembers which one is active. Registering, unregistering, searching
 * and hierarchy changes all end in UpdateToggles, which claims the listed toggles and may select a
 * default one. ToggleSelected records a new selection and deselects the rest. Remove is the way
 * out of the list for living toggles: it also releases the toggle and forgets it if it was active,
 * so the next update can choose again.
 */
#include "framework/ui/controls/XToggleGroup.h"

#include "framework/ui/controls/XButton.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/IListExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::UI
{

void XToggleGroup::Describe(Engine::TypeBuilder<XToggleGroup>& type)
{
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("_toggles", &XToggleGroup::m_toggles)
        .Field("_forceSelection", &XToggleGroup::m_forceSelection)
        .Field("_hasDefaultSelection", &XToggleGroup::m_hasDefaultSelection)
        .Field("_defaultSelectionIndex", &XToggleGroup::m_defaultSelectionIndex)
        .Field("_invokeOnSelectAtStart", &XToggleGroup::m_invokeOnSelectAtStart)
        .Field("_autoSearch", &XToggleGroup::m_autoSearch)
        .Field("_autoSearchDirectOnly", &XToggleGroup::m_autoSearchDirectOnly)
        .Field("_autoSearchIncludeInactive", &XToggleGroup::m_autoSearchIncludeInactive);
}

int XToggleGroup::ActiveToggleIndex() const
{
    XButton* active = ActiveToggle();
    // The check of active matters because a destroyed toggle still in the list reads as null and
    // would otherwise match a group with no selection.
    auto found =
        std::ranges::find_if(m_toggles, [&](const auto& toggle) { return active && toggle.Get() == active; });
    return found == m_toggles.end() ? -1 : static_cast<int>(found - m_toggles.begin());
}

void XToggleGroup::RegisterToggle(XButton* toggle)
{
    if (!toggle)
        return;
    if (!toggle->IsToggle())
    {
        Helpers::ZemuLogger::LogWarning(*this, "Cannot add XButton '" + toggle->GetSceneObject()->Name() +
                                                   "' to group '" + GetSceneObject()->Name() +
                                                   "'. Not a toggle.");
        return;
    }
    if (std::ranges::none_of(m_toggles, [&](const auto& listed) { return listed.Get() == toggle; }))
        m_toggles.emplace_back(toggle);
    toggle->SetToggleGroup(this);
    UpdateToggles();
}

void XToggleGroup::UnregisterToggle(XButton* toggle)
{
    if (!toggle)
        return;
    if (!Remove(toggle))
    {
        Helpers::ZemuLogger::LogWarning(
            *this, "Can't unregister - XButton '" + toggle->GetSceneObject()->Name() +
                       "' is not registered in group '" + GetSceneObject()->Name() + "'.");
        return;
    }
    UpdateToggles();
}

void XToggleGroup::SearchForChildToggles(bool directOnly, bool includeInactive)
{
    // Clearing also forgets a listed active toggle, so the update below chooses the default anew
    // from the rebuilt list.
    ClearToggles();
    // With directOnly, a toggle on the group's own object is left out too, since its parent is not
    // the group's object.
    for (XButton* button : GetSceneObject()->GetComponentsInChildren<XButton>(includeInactive))
        if (button->IsToggle() && (!directOnly || button->GetSceneObject()->Parent() == GetSceneObject()))
            m_toggles.emplace_back(button);
    UpdateToggles();
}

void XToggleGroup::ClearToggles()
{
    // Remove calls into the toggle it is given, so destroyed entries have to go before the loop.
    Extensions::IListExtensions::CleanUp(m_toggles);
    while (!m_toggles.empty())
        Remove(m_toggles.front().Get());
}

void XToggleGroup::TryAutoSearch()
{
    if (m_autoSearch)
        SearchForChildToggles(m_autoSearchDirectOnly, m_autoSearchIncludeInactive);
}

void XToggleGroup::ToggleSelected(XButton* toggle)
{
    m_activeToggle = toggle;
    // Deselecting calls into the buttons, and anything there that registers or removes a toggle
    // would invalidate a loop over m_toggles; the copy stays unchanged.
    std::vector<Engine::Ref<XButton>> toggles = m_toggles;
    for (const Engine::Ref<XButton>& other : toggles)
        if (other && other.Get() != toggle)
            other->DeselectToggle();
}

void XToggleGroup::Awake()
{
    Refresh();
}

void XToggleGroup::Start()
{
    // Awake has already refreshed the group, so a default selection can be announced here without
    // changing any state.
    if (m_invokeOnSelectAtStart)
        if (XButton* active = ActiveToggle())
            active->onSelect.Invoke();
}

void XToggleGroup::OnParentChanged()
{
    Refresh();
}

void XToggleGroup::OnChildrenChanged()
{
    Refresh();
}

void XToggleGroup::UpdateToggles()
{
    Extensions::IListExtensions::CleanUp(m_toggles);
    if (m_toggles.empty())
        return;
    for (const Engine::Ref<XButton>& toggle : m_toggles)
        toggle->SetToggleGroup(this);
    if (ActiveToggle() || !(m_forceSelection || m_hasDefaultSelection))
        return;
    // The list is not empty here, so the bounds are valid: with three toggles, an index of 5
    // selects the last and -1 the first. In a group filled one by one, the first toggle can be
    // selected even if the index is 2.
    int index = std::clamp(m_defaultSelectionIndex, 0, ToggleAmount() - 1);
    m_toggles[static_cast<std::size_t>(index)]->SetState(XButtonStates::Selected, true, true);
}

bool XToggleGroup::Remove(XButton* toggle)
{
    auto found = std::ranges::find_if(m_toggles, [&](const auto& listed) { return listed.Get() == toggle; });
    if (found == m_toggles.end())
        return false;
    // A toggle that another group has claimed meanwhile keeps that group; it only leaves this
    // list.
    if (toggle->ToggleGroup() == this)
        toggle->SetToggleGroup(nullptr);
    if (ActiveToggle() == toggle)
        m_activeToggle = nullptr;
    m_toggles.erase(found);
    return true;
}

void XToggleGroup::Refresh()
{
    TryAutoSearch();
    // After a search this finds little left to do, but with auto search off it is what claims the
    // listed toggles and selects the default.
    UpdateToggles();
}

} // namespace Zemu::UI
