/*
 * Drives a canvas group through direct calls instead of the base class's lookup by name. On a
 * moving frame the base step asks for the target, combines it with the value SetStartValue stored,
 * and has ApplyTValue write the result. The switches over type must agree on the kind of value: a
 * float for alpha, a bool for the three flags.
 */
#include "framework/ui/animation/UIAnimation_CanvasGroup.h"

namespace Zemu::UI::Animation
{

void UIAnimation_CanvasGroup::Describe(Engine::TypeBuilder<UIAnimation_CanvasGroup>& type)
{
    type.Base<UIAnimation_Base<Engine::CanvasGroup, CanvasGroupPropertyTypes>>();
}

std::string UIAnimation_CanvasGroup::GetLinkedMemberName() const
{
    switch (type)
    {
    case CanvasGroupPropertyTypes::Alpha:
        return "alpha";
    case CanvasGroupPropertyTypes::IsInteractable:
        return "interactable";
    case CanvasGroupPropertyTypes::BlocksRaycasts:
        return "blocksRaycasts";
    case CanvasGroupPropertyTypes::IgnoreParentGroups:
        return "ignoreParentGroups";
    }
    // Reached only when type holds a value outside the cases above; the caller then gets an empty
    // name.
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

Engine::DynamicValue UIAnimation_CanvasGroup::GetTargetValueFromWrapper() const
{
    switch (type)
    {
    case CanvasGroupPropertyTypes::Alpha:
        return targetValue.f;
    case CanvasGroupPropertyTypes::IsInteractable:
    case CanvasGroupPropertyTypes::BlocksRaycasts:
    case CanvasGroupPropertyTypes::IgnoreParentGroups:
        return targetValue.b;
    }
    // An unhandled type gives an empty value here, without a log entry of its own.
    return {};
}

void UIAnimation_CanvasGroup::SetStartValue()
{
    // Without a component, startValue keeps whatever it held before.
    if (!component)
        return;
    switch (type)
    {
    case CanvasGroupPropertyTypes::Alpha:
        startValue = component->Alpha();
        break;
    case CanvasGroupPropertyTypes::IsInteractable:
        startValue = component->Interactable();
        break;
    case CanvasGroupPropertyTypes::BlocksRaycasts:
        startValue = component->BlocksRaycasts();
        break;
    case CanvasGroupPropertyTypes::IgnoreParentGroups:
        startValue = component->IgnoreParentGroups();
        break;
    }
}

void UIAnimation_CanvasGroup::ApplyTValue()
{
    // An empty tValue leaves the group as it is, so the typed reads below run only when there is a
    // value.
    if (!component || tValue.CountsAsNothing())
        return;
    switch (type)
    {
    case CanvasGroupPropertyTypes::Alpha:
        component->SetAlpha(tValue.GetOr<float>());
        break;
    case CanvasGroupPropertyTypes::IsInteractable:
        component->SetInteractable(tValue.GetOr<bool>());
        break;
    case CanvasGroupPropertyTypes::BlocksRaycasts:
        component->SetBlocksRaycasts(tValue.GetOr<bool>());
        break;
    case CanvasGroupPropertyTypes::IgnoreParentGroups:
        component->SetIgnoreParentGroups(tValue.GetOr<bool>());
        break;
    }
}

} // namespace Zemu::UI::Animation
