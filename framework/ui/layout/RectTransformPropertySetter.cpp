/*
 * Drives properties of its own rectangle from other rectangles. Each rule reads one number from
 * its source, scales and shifts it and writes it to a target property; the driven properties are
 * then claimed in the tracker together. Reading, writing and claiming each have their own switch
 * over Property, so a new value needs a case in all three. Rules run in list order, so a rule
 * whose source is this same rectangle sees what earlier rules wrote.
 */
#include "framework/ui/layout/RectTransformPropertySetter.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/RectTransformExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"

namespace Zemu::UI
{

using Property = RectTransformPropertySetter::Property;
using Engine::DrivenTransformProperties;
using Extensions::RectTransformExtensions;

// Built during static initialisation, so FormatDebugPrefix must not depend on globals of other
// source files that may not be initialised yet.
const std::string RectTransformPropertySetter::DerivedProperty::PRE =
    Helpers::ZemuLogger::FormatDebugPrefix("DerivedProperty");

namespace
{

void LogUnhandled(Property property)
{
    // Logged as a number because a value outside the enumeration has no name.
    Engine::Log::Warning(Engine::Format("{0} Unhandled property type '{1}'.",
                                        RectTransformPropertySetter::DerivedProperty::PRE,
                                        static_cast<int>(property)));
}

} // namespace

void RectTransformPropertySetter::DerivedProperty::Describe(Engine::TypeBuilder<DerivedProperty>& type)
{
    using Engine::FieldAccess;
    type.Field("source", &DerivedProperty::source, {}, FieldAccess::Public)
        .Field("sourceProperty", &DerivedProperty::sourceProperty, {}, FieldAccess::Public)
        .Field("multiplier", &DerivedProperty::multiplier, {}, FieldAccess::Public)
        .Field("offset", &DerivedProperty::offset, {}, FieldAccess::Public)
        .Field("targetProperty", &DerivedProperty::targetProperty, {}, FieldAccess::Public);
}

bool RectTransformPropertySetter::DerivedProperty::IsDefined() const
{
    return source.Get() && sourceProperty != Property::None && targetProperty != Property::None;
}

void RectTransformPropertySetter::DerivedProperty::Apply(Engine::RectTransform* target) const
{
    // A source width of 200 with multiplier 0.5 and offset 10 writes 110. The IsDefined check
    // matters: an empty source would read as 0 and write the bare offset to the target.
    if (IsDefined() && target)
        SetProperty(target, targetProperty, GetProperty(source.Get(), sourceProperty) * multiplier + offset);
}

Engine::DrivenTransformProperties RectTransformPropertySetter::DerivedProperty::GetDrivenProperty() const
{
    // Matches Apply, which writes nothing for an undefined rule, so nothing is claimed either.
    if (!IsDefined())
        return DrivenTransformProperties::None;
    switch (targetProperty)
    {
    case Property::None:
    case Property::OffsetLeft:
    case Property::OffsetRight:
    case Property::OffsetTop:
    case Property::OffsetBottom:
        // Offset targets are still written by Apply but are not reported as driven. Moving one
        // edge changes both position and size on its axis, so no single flag here describes it.
        return DrivenTransformProperties::None;
    case Property::Width:
        return DrivenTransformProperties::SizeDeltaX;
    case Property::Height:
        return DrivenTransformProperties::SizeDeltaY;
    case Property::AnchorMinX:
        return DrivenTransformProperties::AnchorMinX;
    case Property::AnchorMinY:
        return DrivenTransformProperties::AnchorMinY;
    case Property::AnchorMaxX:
        return DrivenTransformProperties::AnchorMaxX;
    case Property::AnchorMaxY:
        return DrivenTransformProperties::AnchorMaxY;
    case Property::PivotX:
        return DrivenTransformProperties::PivotX;
    case Property::PivotY:
        return DrivenTransformProperties::PivotY;
    case Property::AnchoredPositionX:
        return DrivenTransformProperties::AnchoredPositionX;
    case Property::AnchoredPositionY:
        return DrivenTransformProperties::AnchoredPositionY;
    }
    // Reached only by a value that no case lists. Without a default case the compiler can warn
    // when a new enumerator is left out.
    LogUnhandled(targetProperty);
    return DrivenTransformProperties::None;
}

float RectTransformPropertySetter::DerivedProperty::GetProperty(const Engine::RectTransform* rect,
                                                                Property property)
{
    if (!rect)
        return 0;
    switch (property)
    {
    case Property::None:
        return 0;
    case Property::Width:
        // The size delta is the real width only when both anchors share the same x. For a child
        // stretched across a parent 400 wide and itself 380 wide, it is -20.
        return rect->SizeDelta().x;
    case Property::Height:
        return rect->SizeDelta().y;
    case Property::OffsetLeft:
        return RectTransformExtensions::GetOffset(*rect, Direction::Left);
    case Property::OffsetRight:
        return RectTransformExtensions::GetOffset(*rect, Direction::Right);
    case Property::OffsetTop:
        return RectTransformExtensions::GetOffset(*rect, Direction::Top);
    case Property::OffsetBottom:
        return RectTransformExtensions::GetOffset(*rect, Direction::Bottom);
    case Property::AnchorMinX:
        return rect->AnchorMin().x;
    case Property::AnchorMinY:
        return rect->AnchorMin().y;
    case Property::AnchorMaxX:
        return rect->AnchorMax().x;
    case Property::AnchorMaxY:
        return rect->AnchorMax().y;
    case Property::PivotX:
        return rect->Pivot().x;
    case Property::PivotY:
        return rect->Pivot().y;
    case Property::AnchoredPositionX:
        return rect->AnchoredPosition().x;
    case Property::AnchoredPositionY:
        return rect->AnchoredPosition().y;
    }
    LogUnhandled(property);
    return 0;
}

void RectTransformPropertySetter::DerivedProperty::SetProperty(Engine::RectTransform* rect, Property property,
                                                               float value)
{
    if (!rect)
        return;
    // Works on a copy and replaces one component, so the setters below write the other one back
    // unchanged.
    auto with = [](Engine::Vector2 vector, int component, float v)
    {
        vector[component] = v;
        return vector;
    };
    switch (property)
    {
    case Property::None:
        return;
    case Property::Width:
    case Property::Height:
        // The comparison serves as the index: false is 0 for x, true is 1 for y. Setting Height to
        // 80 on a size delta of (200, 50) gives (200, 80).
        rect->SetSizeDelta(with(rect->SizeDelta(), property == Property::Height, value));
        return;
    case Property::OffsetLeft:
    case Property::OffsetRight:
    case Property::OffsetTop:
    case Property::OffsetBottom:
        // The cast needs Direction to start with Left at 0 and to list the sides in the same order
        // as the offset properties, without gaps. GetProperty names each side explicitly, so
        // reordering either enumeration would make reads and writes use different sides.
        RectTransformExtensions::SetOffset(
            *rect,
            static_cast<Direction>(static_cast<int>(property) - static_cast<int>(Property::OffsetLeft)),
            value);
        return;
    case Property::AnchorMinX:
    case Property::AnchorMinY:
        rect->SetAnchorMin(with(rect->AnchorMin(), property == Property::AnchorMinY, value));
        return;
    case Property::AnchorMaxX:
    case Property::AnchorMaxY:
        rect->SetAnchorMax(with(rect->AnchorMax(), property == Property::AnchorMaxY, value));
        return;
    case Property::PivotX:
    case Property::PivotY:
        rect->SetPivot(with(rect->Pivot(), property == Property::PivotY, value));
        return;
    case Property::AnchoredPositionX:
    case Property::AnchoredPositionY:
        rect->SetAnchoredPosition(
            with(rect->AnchoredPosition(), property == Property::AnchoredPositionY, value));
        return;
    }
    // An unlisted value leaves the rectangle untouched.
    LogUnhandled(property);
}

void RectTransformPropertySetter::Describe(Engine::TypeBuilder<RectTransformPropertySetter>& type)
{
    type.Base<Engine::Behaviour>().Field("_derivedProperties",
                                         &RectTransformPropertySetter::m_derivedProperties);
}

void RectTransformPropertySetter::ApplyProperties()
{
    // Further calls do nothing until the flag is reset.
    if (m_hasChangedThisUpdate)
        return;
    // Set before any rule runs, because writing to the rectangle can raise callbacks that lead
    // back here.
    m_hasChangedThisUpdate = true;
    // Looked up on first use and again whenever the reference is empty.
    if (!m_rt.Get())
        m_rt = dynamic_cast<Engine::RectTransform*>(GetTransform());
    // Releases the earlier claims, so a property whose rule was removed or is no longer defined
    // does not stay driven.
    m_drtt.Clear();
    DrivenTransformProperties driven = DrivenTransformProperties::None;
    for (const DerivedProperty& rule : static_cast<const std::vector<DerivedProperty>&>(m_derivedProperties))
    {
        // When two rules share a target, the later one wins.
        rule.Apply(m_rt.Get());
        // The flags are combined so that a single Add claims them all: rules for Width and PivotX
        // together claim SizeDeltaX and PivotX.
        driven = driven | rule.GetDrivenProperty();
    }
    m_drtt.Add(this, m_rt.Get(), driven);
}

} // namespace Zemu::UI
