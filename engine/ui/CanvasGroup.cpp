/*
 * Works out the combined settings of nested groups on demand: nothing is cached, so each effective
 * value comes from a fresh walk up the parent chain. The member versions begin at the group itself
 * and the static ones at a given object, and both go through VisitGroups for the ancestors. The
 * setters store through Change, which notifies only when the value differs. Enabling and disabling
 * send the same notification, since both alter what the walk finds.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{
namespace
{

/// Runs visit on the enabled groups of object and of its ancestors, up to and including the first group
/// that ignores its parents.
template <class Visit>
void VisitGroups(const SceneObject* object, Visit&& visit)
{
    // Objects without a group, or with a disabled one, are stepped over, so the ignore flag of a
    // disabled group does not end the walk.
    for (; object; object = object->Parent())
        if (const CanvasGroup* group = object->GetComponent<CanvasGroup>(); group && group->Enabled())
        {
            visit(*group);
            if (group->IgnoreParentGroups())
                return;
        }
}

} // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha)
{
    // Clamping comes before the comparison in Change, so asking for 1.5 on a group already at 1
    // notifies nobody.
    Change(m_alpha, Mathf::Clamp01(alpha));
}

void CanvasGroup::SetInteractable(bool interactable)
{
    Change(m_interactable, interactable);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    Change(m_blocksRaycasts, blocks);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    Change(m_ignoreParentGroups, ignore);
}

void CanvasGroup::OnEnable()
{
    Lifecycle::NotifyCanvasGroupChanged(*GetSceneObject());
}

void CanvasGroup::OnDisable()
{
    Lifecycle::NotifyCanvasGroupChanged(*GetSceneObject());
}

template <class V>
void CanvasGroup::Change(V& setting, V value)
{
    if (setting == value)
        return;
    setting = value;
    // A group not yet on an object keeps the new value without telling anyone.
    if (GetSceneObject())
        Lifecycle::NotifyCanvasGroupChanged(*GetSceneObject());
}

template <class Visit>
void CanvasGroup::VisitFromHere(Visit&& visit) const
{
    // This group is visited without a look at Enabled(), so a disabled group still counts in its
    // own effective values, though the static versions pass over it.
    visit(*this);
    if (!m_ignoreParentGroups && GetSceneObject())
        VisitGroups(GetSceneObject()->Parent(), visit);
}

float CanvasGroup::EffectiveAlpha() const
{
    float alpha = 1.0f;
    VisitFromHere([&](const CanvasGroup& group) { alpha *= group.m_alpha; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable() const
{
    bool interactable = true;
    VisitFromHere([&](const CanvasGroup& group) { interactable = interactable && group.m_interactable; });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts() const
{
    bool blocks = true;
    VisitFromHere([&](const CanvasGroup& group) { blocks = blocks && group.m_blocksRaycasts; });
    return blocks;
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    // With 0.5 on the object, 0.5 on a parent that ignores its parents and 0.2 above that, the
    // result is 0.25.
    VisitGroups(&object, [&](const CanvasGroup& group) { alpha *= group.m_alpha; });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object)
{
    bool interactable = true;
    VisitGroups(&object,
                [&](const CanvasGroup& group) { interactable = interactable && group.m_interactable; });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object)
{
    bool blocks = true;
    VisitGroups(&object, [&](const CanvasGroup& group) { blocks = blocks && group.m_blocksRaycasts; });
    return blocks;
}

} // namespace Engine
