#pragma once

#include "engine/core/Behaviour.h"

namespace Engine
{

class SceneObject;

/// Settings that hold for a whole part of a UI: the opacity, whether its elements take input, and whether
/// they catch pointer rays. A group combines with the enabled groups on the objects above it (alphas
/// multiply, the flags must all be set) up to and including the first that ignores its parents.
/// One group per object. Behaviours on its object and below it hear of changed settings and of the group
/// being switched on or off through OnCanvasGroupChanged.
class CanvasGroup : public Behaviour
{
public:
    CanvasGroup() = default;

    static void Describe(TypeBuilder<CanvasGroup>& type);

    // Own settings
    /// 0..1 (clamped); 1 by default.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    /// When set, the groups above this one have no say.
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Effective values
    /// This group's value combined with the enabled groups above it (as far as it listens to them).
    float EffectiveAlpha() const;
    bool EffectiveInteractable() const;
    bool EffectiveBlocksRaycasts() const;
    /// The combined value of the groups that hold for an element on object; 1 or true without any group.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets setting to value and tells the behaviours below when it changed.
    template <class V>
    void Change(V& setting, V value);
    /// Runs visit on this group, then on the groups above it as far as it listens to them.
    template <class Visit>
    void VisitFromHere(Visit&& visit) const;

    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Engine
