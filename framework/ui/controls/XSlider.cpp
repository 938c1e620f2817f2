/*
 * Turns pointer drags and direct calls into a value clamped to the range, and shows it as the
 * right edge and colour of a fill. A drag runs from OnDrag through PointerShare, which measures
 * and snaps the pointer's place, to SetValueNormalized and on to SetValue. SetValue stores the
 * value, moves and colours the fill, then tells the listeners. Without a container, drags are
 * measured on the slider's own rectangle, which Awake has to fetch first.
 */
#include "framework/ui/controls/XSlider.h"

#include "framework/core/math/ZemuMath.h"
#include "framework/ui/animation/UIAnimationController.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/DragAxis.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI
{

void XSlider::ColorStep::Describe(Engine::TypeBuilder<ColorStep>& type)
{
    type.Field("_from", &ColorStep::m_from).Field("_color", &ColorStep::m_color);
}

void XSlider::Describe(Engine::TypeBuilder<XSlider>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_range", &XSlider::m_range)
        .Field("_value", &XSlider::m_value)
        .Field("_numberOfSteps", &XSlider::m_numberOfSteps)
        .Field("_settable", &XSlider::m_settable)
        .Field("_animateValueChange", &XSlider::m_animateValueChange)
        .Field("_valueChangeAnimation", &XSlider::m_valueChangeAnimation)
        .Field("_containerColor", &XSlider::m_containerColor)
        .Field("_fillColor", &XSlider::m_fillColor)
        .Field("_useColorSteps", &XSlider::m_useColorSteps)
        .Field("_colorSteps", &XSlider::m_colorSteps)
        .Field("_ctrl", &XSlider::m_ctrl)
        .Field("_containerRect", &XSlider::m_containerRect)
        .Field("_fillRect", &XSlider::m_fillRect)
        .Field("_containerImage", &XSlider::m_containerImage)
        .Field("_fillImage", &XSlider::m_fillImage);
}

void XSlider::SetValue(float value)
{
    m_value = m_range.Clamp(value);
    // An animation left from an earlier call would go on writing the same anchor, so it ends here;
    // the new one starts from wherever the fill stands now.
    StopAllRoutines();
    if (Engine::RectTransform* fill = m_fillRect.Get())
    {
        float target = ValueNormalized();
        Engine::Vector2 anchor = fill->AnchorMax();
        auto place = [fill](const float& x)
        {
            // The anchor is read anew at each step, so only x changes and y keeps its current
            // value.
            Engine::Vector2 current = fill->AnchorMax();
            fill->SetAnchorMax({x, current.y});
        };
        if (m_animateValueChange && IsActiveAndEnabled())
            Helpers::ZemuMath::AutoLerp(this, anchor.x, target, FILL_ANIMATION_DURATION, place,
                                        m_valueChangeAnimation);
        else
            place(target);
    }
    if (Engine::Image* image = m_fillImage.Get())
        image->SetColor(FillColorFor(m_value));
    OnValueChange.Invoke(m_value);
}

float XSlider::ValueNormalized() const
{
    if (m_range.Max() == m_range.Min())
        return 0;
    return m_range.InverseLerp(m_value);
}

void XSlider::SetValueNormalized(float share)
{
    // A share beyond either end gives that end's value; in a range of 0 to 200, a share of 0.25
    // sets 50.
    SetValue(m_range.Lerp(std::clamp(share, 0.0f, 1.0f)));
}

void XSlider::SetController(Animation::UIAnimationController* controller)
{
    m_ctrl = controller;
}

void XSlider::SetContainer(Engine::RectTransform* rect)
{
    m_containerRect = rect;
}

void XSlider::SetFill(Engine::RectTransform* rect, Engine::Image* image)
{
    m_fillRect = rect;
    m_fillImage = image;
}

void XSlider::OnBeginDrag(Engine::PointerEventData& pointer)
{
    (void)pointer;
    OnDragStart.Invoke();
}

void XSlider::OnDrag(Engine::PointerEventData& pointer)
{
    // A slider that is not settable still raises its drag events. On a settable one, listeners of
    // OnDragStay already see the new value.
    if (m_settable)
        SetValueNormalized(PointerShare(pointer.position));
    OnDragStay.Invoke();
}

void XSlider::OnEndDrag(Engine::PointerEventData& pointer)
{
    (void)pointer;
    OnDragEnd.Invoke();
}

void XSlider::OnPointerEnter(const Engine::PointerEventData& pointer)
{
    (void)pointer;
    if (m_settable && m_ctrl)
        m_ctrl->SwitchState(1);
}

void XSlider::OnPointerExit(const Engine::PointerEventData& pointer)
{
    (void)pointer;
    // Leaving does not ask for m_settable as entering does, so a slider locked while hovered still
    // returns to state 0.
    if (m_ctrl)
        m_ctrl->SwitchState(0);
}

void XSlider::Awake()
{
    m_rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
}

float XSlider::PointerShare(const Engine::Vector2& screenPoint) const
{
    // Through the container's own rectangle, so that a scaled canvas maps the pointer rightly.
    const Engine::RectTransform* container = m_containerRect ? m_containerRect.Get() : m_rect.Get();
    if (!container)
        return 0;
    float share =
        Engine::DragAxis::Along(*container, Engine::DragAxis::LocalPoint(*container, screenPoint), 0, false);
    // Four steps give five places: a share of 0.6 becomes 2.4, rounds to 2 and returns 0.5. Zero
    // steps leave the share as it is.
    if (m_numberOfSteps > 0)
        share = std::nearbyint(share * m_numberOfSteps) / static_cast<float>(m_numberOfSteps);
    return share;
}

Engine::Color XSlider::FillColorFor(float value) const
{
    if (!m_useColorSteps)
        return m_fillColor;
    const ColorStep* passed = nullptr;
    // The last match in list order wins, so thresholds must be listed in ascending order. They are
    // in units of the value, not shares, and must be exceeded: with steps at 30 and 70, a value of
    // 70 still takes the colour of 30.
    for (const ColorStep& step : m_colorSteps)
        if (step.From() < value)
            passed = &step;
    return passed ? passed->Color() : m_fillColor;
}

} // namespace Zemu::UI
