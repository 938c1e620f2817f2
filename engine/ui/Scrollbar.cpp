/*
 * Turns a value and a handle size into handle anchors, and pointer positions back into a value.
 * Value changes meet in Set, which snaps, stores, redraws and then notifies. A press records in
 * m_offset where the handle was taken, and FollowPointer subtracts it during the drag; its formula
 * is the inverse of the one in UpdateVisuals, so the two must change together. Nothing is drawn
 * while inactive or disabled, so OnEnable draws again.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/DragAxis.h"
#include "engine/ui/RectTransform.h"

#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <cmath>

namespace Engine
{

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type)
{
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::m_handleRect)
        .Field("direction", &Scrollbar::m_direction)
        .Field("value", &Scrollbar::m_value)
        .Field("size", &Scrollbar::m_size)
        .Field("numberOfSteps", &Scrollbar::m_numberOfSteps)
        .Field("onValueChanged", &Scrollbar::m_onValueChanged);
}

float Scrollbar::Value() const
{
    return Snapped(m_value);
}

void Scrollbar::SetValue(float value)
{
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Scrollbar::SetSize(float size)
{
    m_size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    // The new count is stored first because Set snaps the old value with it; listeners hear if
    // that moves the value.
    m_numberOfSteps = steps;
    Set(m_value, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateVisuals();
}

RectTransform* Scrollbar::HandleRect() const
{
    return m_handleRect.Get();
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(const PointerEventData& pointer)
{
    Selectable::OnPointerDown(pointer);
    RectTransform* handle = m_handleRect.Get();
    if (pointer.button != 0 || !handle || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Vector2 local = DragAxis::LocalPoint(*handle, pointer.position);
    // On the handle, the offset keeps the grabbed point under the pointer, so the handle does not
    // jump; beside it, zero brings the handle's centre there.
    m_offset = handle->Rect().Contains(local) ? local - handle->Rect().Center() : Vector2::Zero();
    if (!handle->Rect().Contains(local))
        FollowPointer(pointer.position);
}

void Scrollbar::OnDrag(PointerEventData& pointer)
{
    if (pointer.button == 0 && IsActiveAndEnabled() && IsInteractable())
        FollowPointer(pointer.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& pointer)
{
    pointer.useDragThreshold = false;
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnDisable()
{
    m_tracker.Clear();
    Selectable::OnDisable();
}

int Scrollbar::Axis() const
{
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const
{
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Scrollbar::Snapped(float value) const
{
    value = Mathf::Clamp01(value);
    // A single step would make the divisor below zero. With 5 steps, 0.3 * 4 = 1.2 rounds to 1,
    // giving 0.25.
    if (m_numberOfSteps <= 1)
        return value;
    float steps = static_cast<float>(m_numberOfSteps - 1);
    return std::round(value * steps) / steps;
}

void Scrollbar::Set(float value, bool notify)
{
    float snapped = Snapped(value);
    if (snapped == m_value)
        return;
    m_value = snapped;
    UpdateVisuals();
    if (notify)
        m_onValueChanged.Invoke(m_value);
}

void Scrollbar::UpdateVisuals()
{
    m_tracker.Clear();
    RectTransform* handle = m_handleRect.Get();
    if (!handle || !IsActiveAndEnabled())
        return;
    m_tracker.Add(this, handle, DrivenTransformProperties::Anchors);
    int axis = Axis();
    // The handle can travel only the length it leaves free. Size 0.2 and value 0.25 give a start
    // of 0.25 * 0.8 = 0.2, so anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = Value() * (1 - m_size);
    Vector2 low = Vector2::Zero(), high = Vector2::One();
    low[axis] = Reversed() ? 1 - start - m_size : start;
    high[axis] = low[axis] + m_size;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
}

void Scrollbar::FollowPointer(const Vector2& screenPoint)
{
    RectTransform* handle = m_handleRect.Get();
    RectTransform* track = handle ? handle->ParentRectTransform() : nullptr;
    // A handle filling the bar cannot travel, and 1 - m_size would be a zero divisor.
    if (!track || m_size >= 1)
        return;
    int axis = Axis();
    Rect rect = track->Rect();
    float length = rect.Size()[axis];
    if (length <= 0)
        return;
    // The handle's centre runs from half its size to one less half along the bar.
    float centre = (DragAxis::LocalPoint(*track, screenPoint) - m_offset)[axis];
    float along = (centre - rect.Min()[axis]) / length;
    if (Reversed())
        along = 1 - along;
    // A centre at 0.3 with size 0.2 gives (0.3 - 0.1) / 0.8 = 0.25. Past the ends the result
    // leaves 0..1, and Snapped clamps it.
    SetValue((along - m_size * 0.5f) / (1 - m_size));
}

} // namespace Engine
