/*
 * Drives a single axis of a rectangle transform's vector member through a fixed table of
 * accessors. The numeric value of type is the index into that table, and axis is passed on to the
 * getter or setter found there. Start, target and written value are all floats, so animating both
 * axes of one member takes two steps.
 */
#include "framework/ui/animation/UIAnimation_RectTransform.h"

#include "framework/core/extensions/RectTransformExtensions.h"

namespace Zemu::UI::Animation
{

namespace
{

using Extensions::RectTransformExtensions;

// Each accessor takes the axis as an argument, so one entry serves every axis of its member.
struct RectMember
{
    const char* name;
    float (*get)(const Engine::RectTransform&, Axis);
    void (*set)(Engine::RectTransform&, Axis, float);
};

/// The members in the order of RectTransformPropertyTypes.
constexpr RectMember MEMBERS[] = {
    {"anchorMin", &RectTransformExtensions::GetAnchorMin, &RectTransformExtensions::SetAnchorMin},
    {"anchorMax", &RectTransformExtensions::GetAnchorMax, &RectTransformExtensions::SetAnchorMax},
    {"anchoredPosition", &RectTransformExtensions::GetAnchoredPosition,
     &RectTransformExtensions::SetAnchoredPosition},
    {"pivot", &RectTransformExtensions::GetPivot, &RectTransformExtensions::SetPivot},
    {"offsetMin", &RectTransformExtensions::GetOffsetMin, &RectTransformExtensions::SetOffsetMin},
    {"offsetMax", &RectTransformExtensions::GetOffsetMax, &RectTransformExtensions::SetOffsetMax},
    {"sizeDelta", &RectTransformExtensions::GetSizeDelta, &RectTransformExtensions::SetSizeDelta},
};

const RectMember* MemberOf(RectTransformPropertyTypes type)
{
    // The enum value is the position in MEMBERS, so reordering either one alone would drive the
    // wrong member. With seven entries, 2 gives "anchoredPosition" and 7 gives null; a negative
    // value turns into a huge unsigned index and gives null too.
    auto index = static_cast<std::size_t>(type);
    return index < std::size(MEMBERS) ? &MEMBERS[index] : nullptr;
}

} // namespace

void UIAnimation_RectTransform::Describe(Engine::TypeBuilder<UIAnimation_RectTransform>& type)
{
    type.Base<UIAnimation_Base<Engine::RectTransform, RectTransformPropertyTypes>>().Field(
        "axis", &UIAnimation_RectTransform::axis, {}, Engine::FieldAccess::Public);
}

std::string UIAnimation_RectTransform::GetLinkedMemberName() const
{
    if (const RectMember* member = MemberOf(type))
        return member->name;
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

void UIAnimation_RectTransform::SetStartValue()
{
    if (!component)
        return;
    // For an unhandled type the problem is logged and startValue stays as it was.
    if (const RectMember* member = MemberOf(type))
        startValue = member->get(*component, axis);
    else
        LogUnhandledType("SetStartValue");
}

void UIAnimation_RectTransform::ApplyTValue()
{
    // With nothing to write, the axis keeps its current value and the type is not looked up.
    if (!component || tValue.CountsAsNothing())
        return;
    if (const RectMember* member = MemberOf(type))
        member->set(*component, axis, tValue.GetOr<float>());
    else
        LogUnhandledType("ApplyTValue");
}

} // namespace Zemu::UI::Animation
