#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/Selectable.h"

#include <cstdint>

namespace Engine
{

class RectTransform;

/// A bar whose handle, Size() of its length, sits at Value() along it (0 at its start, 1 at its end; the
/// handle's anchors are driven). Dragging the handle moves the value; a press on the bar beside the handle
/// centres the handle there. With steps the value snaps to them. The value-changed listeners
/// ("onValueChanged") hear of every change; a scroll view sets the size and value of its bars.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction : std::int32_t
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    static void Describe(TypeBuilder<Scrollbar>& type);

    // Value
    /// 0..1 (clamped, snapped to the steps).
    float Value() const;
    /// Raises the value-changed listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the bar, 0..1 (clamped).
    float Size() const { return m_size; }
    void SetSize(float size);
    /// 0 or 1: any value; more: that many evenly spaced values.
    int NumberOfSteps() const { return m_numberOfSteps; }
    void SetNumberOfSteps(int steps);
    ListenerList<float>& OnValueChanged() { return m_onValueChanged; }

    // Parts
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    // Pointer
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnInitializePotentialDrag(PointerEventData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Axis() const;
    bool Reversed() const;
    float Snapped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    /// Puts the handle's point taken at m_offset under the pointer.
    void FollowPointer(const Vector2& screenPoint);

    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    ListenerList<float> m_onValueChanged;
    /// Where on the handle the pointer took it, from the handle's centre.
    Vector2 m_offset;
    DrivenRectTransformTracker m_tracker;
};

} // namespace Engine

ENGINE_ENUM(Engine::Scrollbar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
