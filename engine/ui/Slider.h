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

/// A value between a minimum and a maximum set by dragging a handle along a track: a press on the track
/// moves the handle there, a press on the handle keeps where it was taken. The fill rectangle is anchored
/// from the track's start to the value and the handle at the value (both drive their anchors); the
/// value-changed listeners ("onValueChanged") hear of every change.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction : std::int32_t
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    static void Describe(TypeBuilder<Slider>& type);

    // Value
    float MinValue() const { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    /// Values are rounded to whole numbers.
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// Between the minimum and the maximum (either way round).
    float Value() const;
    /// Clamps (and rounds) value; raises the value-changed listeners when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value's place from the minimum (0) to the maximum (1).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    ListenerList<float>& OnValueChanged() { return m_onValueChanged; }

    // Parts
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    // Pointer
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    /// Slides from the first movement.
    void OnInitializePotentialDrag(PointerEventData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Axis() const;
    bool Reversed() const;
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    /// Sets the value from a pointer's screen position.
    void FollowPointer(const Vector2& screenPoint);

    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    ListenerList<float> m_onValueChanged;
    /// Where on the handle the pointer took it, in the handle's space.
    Vector2 m_offset;
    DrivenRectTransformTracker m_tracker;
};

} // namespace Engine

ENGINE_ENUM(Engine::Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
