/*
 * Maps a value between two limits to fill and handle anchors, and pointer positions back to a
 * value. Values from code and from the pointer meet in Set, which clamps, stores, redraws and then
 * notifies, so listeners already read the new value. A press decides m_offset, and the drags after
 * it subtract that in FollowPointer. UpdateVisuals sets no anchors while inactive or disabled, so
 * OnEnable draws the current state.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/DragAxis.h"
#include "engine/ui/RectTransform.h"

#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Selectable>()
        .Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("direction", &Slider::m_direction)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("onValueChanged", &Slider::m_onValueChanged);
}

void Slider::SetMinValue(float value)
{
    m_minValue = value;
    Set(m_value, true);
    // Needed even when Set returns early: with a maximum of 10, lowering the minimum from 0 to -10
    // leaves value 5 as it is but moves it from 0.5 to 0.75 of the way.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_maxValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::Value() const
{
    return Clamped(m_value);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    return m_minValue == m_maxValue ? 0.0f : Mathf::InverseLerp(m_minValue, m_maxValue, Value());
}

void Slider::SetNormalizedValue(float value)
{
    // With whole numbers the result is rounded afterwards: 0.25 of 0..10 is 2.5, stored as 3, so
    // the handle lands at 0.3.
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const
{
    return m_fillRect.Get();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_fillRect = rect;
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const
{
    return m_handleRect.Get();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (pointer.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Reset first, so an offset from an earlier grab does not shift this press. A press on the
    // handle only records where it was taken and leaves the value alone.
    m_offset = Vector2::Zero();
    if (RectTransform* handle = m_handleRect.Get())
    {
        Vector2 local = DragAxis::LocalPoint(*handle, pointer.position);
        if (handle->Rect().Contains(local))
        {
            m_offset = local - handle->Rect().Center();
            return;
        }
    }
    FollowPointer(pointer.position);
}

void Slider::OnDrag(PointerEventData& pointer)
{
    if (pointer.button == 0 && IsActiveAndEnabled() && IsInteractable())
        FollowPointer(pointer.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& pointer)
{
    pointer.useDragThreshold = false;
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnDisable()
{
    m_tracker.Clear();
    Selectable::OnDisable();
}

int Slider::Axis() const
{
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Slider::Clamped(float value) const
{
    // std::clamp needs its lower bound first, so the limits are ordered here and a minimum above
    // the maximum also works.
    float clamped = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    return m_wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify)
{
    float clamped = Clamped(value);
    if (clamped == m_value)
        return;
    m_value = clamped;
    UpdateVisuals();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals()
{
    // Cleared before the early return and the new entries, so a rect that was replaced is no
    // longer driven.
    m_tracker.Clear();
    if (!IsActiveAndEnabled())
        return;
    float along = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = m_fillRect.Get())
    {
        m_tracker.Add(this, fill, DrivenTransformProperties::Anchors);
        // The fill reaches from the start to the value: 3 in 0..10 covers 0 to 0.3; reversed,
        // along is 0.7 and it covers 0.7 to 1.
        Vector2 low = Vector2::Zero(), high = Vector2::One();
        (Reversed() ? low : high)[axis] = along;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = m_handleRect.Get())
    {
        m_tracker.Add(this, handle, DrivenTransformProperties::Anchors);
        Vector2 low = Vector2::Zero(), high = Vector2::One();
        low[axis] = high[axis] = along;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::FollowPointer(const Vector2& screenPoint)
{
    // The track is the parent of the handle, or of the fill when there is no handle, so a slider
    // with only a fill can still be dragged.
    RectTransform* part = m_handleRect ? m_handleRect.Get() : m_fillRect.Get();
    RectTransform* track = part ? part->ParentRectTransform() : nullptr;
    if (!track)
        return;
    Vector2 local = DragAxis::LocalPoint(*track, screenPoint) - m_offset;
    float along = DragAxis::Along(*track, local, Axis(), Reversed());
    SetNormalizedValue(along);
}

} // namespace Engine
