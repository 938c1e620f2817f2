/*
 * Scrolls a content rectangle within a view by dragging, wheel, scrollbars or a normalized
 * position. Limits come from ContentBounds, the content's box in the view's space, and
 * CalculateOffset, which tells how far to move it back inside. The pointer handlers place the
 * content at once; LateUpdate then springs it back or lets it glide, measures the speed of a drag,
 * and reports changes to the scrollbars and listeners. OnDrag does nothing until OnBeginDrag has
 * stored its starting points, and the velocity is shared between dragging, gliding and springing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/DragAxis.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/TransformMatrix.h"

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

/// Below this speed (canvas units per second) the content stops.
constexpr float REST_SPEED = 1;

/// How far content pulled over past an edge shows: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize)
{
    // Guards the division below.
    if (viewSize <= 0)
        return 0;
    // The result approaches the view size without reaching it: in a view of 100, a pull of 100
    // shows about 35.5 and one of 200 about 52.4.
    float shown = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -shown : shown;
}

} // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type)
{
    type.Base<Behaviour>()
        .Field("content", &ScrollRect::m_content)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("movementType", &ScrollRect::m_movementType)
        .Field("elasticity", &ScrollRect::m_elasticity)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontalScrollbar", &ScrollRect::m_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::m_verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::m_onValueChanged);
}

RectTransform* ScrollRect::Content() const
{
    return m_content.Get();
}

void ScrollRect::SetContent(RectTransform* content)
{
    m_content = content;
}

RectTransform* ScrollRect::Viewport() const
{
    return m_viewport.Get();
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    m_viewport = viewport;
}

Scrollbar* ScrollRect::HorizontalScrollbar() const
{
    return m_horizontalScrollbar.Get();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar)
{
    // Must come before the reference is replaced, because the listener id belongs to the old
    // scrollbar's event.
    Unsubscribe(m_horizontalScrollbar.Get(), m_horizontalListener);
    m_horizontalScrollbar = scrollbar;
    // While disabled only the reference is kept; OnEnable subscribes to it later.
    if (IsActiveAndEnabled())
        Subscribe(scrollbar, 0, m_horizontalListener);
}

Scrollbar* ScrollRect::VerticalScrollbar() const
{
    return m_verticalScrollbar.Get();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar)
{
    Unsubscribe(m_verticalScrollbar.Get(), m_verticalListener);
    m_verticalScrollbar = scrollbar;
    if (IsActiveAndEnabled())
        Subscribe(scrollbar, 1, m_verticalListener);
}

Vector2 ScrollRect::NormalizedPosition() const
{
    RectTransform* view = ViewRect();
    if (!m_content || !view)
        return Vector2::Zero();
    Bounds bounds = ContentBounds();
    Rect viewRect = view->Rect();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis)
    {
        // A content of 300 in a view of 100 hides 200. With its lower edge 50 below the view's,
        // the position is 50 / 200 = 0.25. Content pulled past an edge gives values below 0 or
        // above 1.
        float hidden = (bounds.max - bounds.min)[axis] - viewRect.Size()[axis];
        float out = viewRect.Min()[axis] - bounds.min[axis];
        // With nothing hidden there is no range to divide by, so the position is one of the two
        // ends.
        position[axis] = hidden > 0.001f ? out / hidden : (out > 0.001f ? 1.0f : 0.0f);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view)
        return;
    Bounds bounds = ContentBounds();
    Rect viewRect = view->Rect();
    float hidden = (bounds.max - bounds.min)[axis] - viewRect.Size()[axis];
    // The reverse of NormalizedPosition: 0.25 of 200 hidden puts the content's lower edge 50 below
    // the view's. The value is not clamped, and the position is written without
    // SetContentPosition, so this also moves an axis that is switched off.
    float wanted = viewRect.Min()[axis] - value * hidden;
    Vector2 position = content->AnchoredPosition();
    float move = wanted - bounds.min[axis];
    if (std::fabs(move) <= 0.01f)
        return;
    position[axis] += move;
    content->SetAnchoredPosition(position);
    // Otherwise a glide under way would carry the content on from the new place.
    m_velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& pointer)
{
    // Stops a glide before any drag begins.
    if (pointer.button == 0)
        m_velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& pointer)
{
    RectTransform* view = ViewRect();
    if (pointer.button != 0 || !IsActiveAndEnabled() || !m_content || !view)
        return;
    // OnDrag works from these two fixed points rather than adding up small steps, so rounding does
    // not build up and the content keeps its place under the pointer.
    m_pointerStart = DragAxis::LocalPoint(*view, pointer.position);
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& pointer)
{
    RectTransform* view = ViewRect();
    if (!m_dragging || pointer.button != 0 || !IsActiveAndEnabled() || !m_content || !view)
        return;
    Vector2 position = m_contentStart + (DragAxis::LocalPoint(*view, pointer.position) - m_pointerStart);
    // The bounds are measured where the content is now, so the step from there to the wanted
    // position is passed on.
    Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    // First brings the content fully back to the edge; elastic movement then lets part of the pull
    // show. In a view of 100, a pull of 100 has offset -100, and subtracting -35.5 leaves the
    // content 35.5 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], view->Rect().Size()[axis]);
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& pointer)
{
    // The velocity is kept, so that LateUpdate can go on with the speed of the drag.
    if (pointer.button == 0)
        m_dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& pointer)
{
    if (!IsActiveAndEnabled() || !m_content)
        return;
    Vector2 delta = pointer.scrollDelta;
    // A wheel on a view that scrolls one way only scrolls that way.
    if (m_vertical && !m_horizontal && std::fabs(delta.x) > std::fabs(delta.y))
        delta.y = delta.x;
    if (m_horizontal && !m_vertical && std::fabs(delta.y) > std::fabs(delta.x))
        delta.x = delta.y;
    Vector2 position = m_content->AnchoredPosition();
    position += Vector2(delta.x, -delta.y) * (m_scrollSensitivity * WHEEL_STEP);
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnEnable()
{
    Subscribe(m_horizontalScrollbar.Get(), 0, m_horizontalListener);
    Subscribe(m_verticalScrollbar.Get(), 1, m_verticalListener);
    // Makes the next LateUpdate report in any case, and keeps a move made while disabled from
    // counting as drag speed.
    m_hasPrevious = false;
}

void ScrollRect::OnDisable()
{
    Unsubscribe(m_horizontalScrollbar.Get(), m_horizontalListener);
    Unsubscribe(m_verticalScrollbar.Get(), m_verticalListener);
    m_dragging = false;
    m_velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view)
        return;
    float deltaTime = Time::UnscaledDeltaTime();
    // With no step added, this is how far the content lies past an edge now.
    Vector2 offset = CalculateOffset(Vector2::Zero());
    bool moving = m_velocity.x != 0 || m_velocity.y != 0;
    if (!m_dragging && deltaTime > 0 && (offset.x != 0 || offset.y != 0 || moving))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            // A reference into m_velocity: SmoothDamp updates it, so the spring takes over the
            // speed of the drag and carries it from frame to frame.
            float& speed = m_velocity[axis];
            if (m_movementType == MovementType::Elastic && offset[axis] != 0)
            {
                position[axis] =
                    Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity,
                                      std::numeric_limits<float>::infinity(), deltaTime);
                if (std::fabs(speed) < REST_SPEED)
                    speed = 0;
            }
            else if (m_inertia)
            {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100.
                speed *= std::pow(m_decelerationRate, deltaTime);
                // Decay by a factor does not reach zero by itself, so slow content is stopped
                // here.
                if (std::fabs(speed) < REST_SPEED)
                    speed = 0;
                position[axis] += speed * deltaTime;
            }
            else
                speed = 0;
        }
        if (m_movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (m_dragging && m_inertia && deltaTime > 0 && m_hasPrevious)
    {
        Vector2 speed = (content->AnchoredPosition() - m_previousPosition) / deltaTime;
        // Blends towards the measured speed to even out jerky frames. A frame of 0.02 seconds goes
        // a fifth of the way, from 0 to 100 for a measured 500.
        m_velocity = Vector2::Lerp(m_velocity, speed, deltaTime * 10);
    }
    Bounds bounds = ContentBounds();
    // The bounds are compared as well, to notice content that was resized without moving.
    bool changed = !m_hasPrevious || !(content->AnchoredPosition() == m_previousPosition) ||
                   !(bounds.min == m_previousBounds.min) || !(bounds.max == m_previousBounds.max);
    if (!changed)
        return;
    // The scrollbars are brought up to date first, so listeners find them matching the content.
    UpdateScrollbars(CalculateOffset(Vector2::Zero()));
    m_onValueChanged.Invoke(NormalizedPosition());
    m_previousPosition = content->AnchoredPosition();
    m_previousBounds = bounds;
    m_hasPrevious = true;
}

RectTransform* ScrollRect::ViewRect() const
{
    RectTransform* viewport = m_viewport.Get();
    // Without a viewport the object's own rectangle is the view; the result is null when that is
    // not a rect transform.
    return viewport ? viewport : dynamic_cast<RectTransform*>(GetTransform());
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* content = m_content.Get();
    const RectTransform* view = ViewRect();
    // Maps content space through world space into view space. Both pointers are used unchecked, so
    // callers must have made sure of content and view.
    Matrix4x4 toView =
        TransformMatrix::LocalToWorld(*view).Inverse() * TransformMatrix::LocalToWorld(*content);
    Bounds bounds;
    bool first = true;
    for (const Vector3& corner : content->GetLocalCorners())
    {
        Vector3 point = toView.MultiplyPoint3x4(corner);
        Vector2 flat(point.x, point.y);
        // The first corner starts the box, so the default values do not count towards it.
        bounds.min = first ? flat : Vector2::Min(bounds.min, flat);
        bounds.max = first ? flat : Vector2::Max(bounds.max, flat);
        first = false;
    }
    Vector2 viewSize = view->Rect().Size(), size = bounds.max - bounds.min;
    for (int axis = 0; axis < 2; ++axis)
        if (size[axis] < viewSize[axis])
        {
            // Content smaller than the view is treated as filling it, with the gap shared out by
            // its pivot. At 60 in a view of 100, pivot 0 adds all 40 at the upper end and pivot
            // 0.5 adds 20 at both, which makes CalculateOffset hold the content to its pivot's
            // side.
            float missing = viewSize[axis] - size[axis];
            bounds.min[axis] -= missing * content->Pivot()[axis];
            bounds.max[axis] += missing * (1 - content->Pivot()[axis]);
        }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset;
    RectTransform* view = ViewRect();
    if (m_movementType == MovementType::Unrestricted || !m_content || !view)
        return offset;
    Bounds bounds = ContentBounds();
    Rect viewRect = view->Rect();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!Allowed(axis))
            continue;
        // For a view from 0 to 100 and bounds from -50 to 250, a step of 80 puts the lower edge at
        // 30, so the offset is -30. The small tolerance keeps rounding errors from counting as a
        // gap.
        float low = bounds.min[axis] + delta[axis], high = bounds.max[axis] + delta[axis];
        if (low > viewRect.Min()[axis] + 0.001f)
            offset[axis] = viewRect.Min()[axis] - low;
        else if (high < viewRect.Max()[axis] - 0.001f)
            offset[axis] = viewRect.Max()[axis] - high;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    Vector2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller worked out.
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (!(position == current))
        content->SetAnchoredPosition(position);
}

void ScrollRect::UpdateScrollbars(const Vector2& offset)
{
    Bounds bounds = ContentBounds();
    Vector2 viewSize = ViewRect()->Rect().Size(), size = bounds.max - bounds.min;
    Vector2 position = NormalizedPosition();
    Scrollbar* bars[] = {m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* bar = bars[axis])
        {
            // The bar shows the visible share: 100 of 400 is 0.25. Content pulled 20 past an edge
            // shrinks it to 80 / 400 = 0.2.
            bar->SetSize(size[axis] > 0
                             ? Mathf::Clamp01((viewSize[axis] - std::fabs(offset[axis])) / size[axis])
                             : 1.0f);
            // A notification would come back through the listener to SetNormalizedPosition, which
            // can clear the velocity and so end a glide.
            bar->SetValueWithoutNotify(position[axis]);
        }
}

void ScrollRect::Subscribe(Scrollbar* scrollbar, int axis, ListenerId& id)
{
    // Drops a listener still held under this id, so that subscribing twice does not leave two.
    Unsubscribe(scrollbar, id);
    // The listener holds a plain pointer to this object, so it has to be removed before the object
    // goes; OnDisable does that.
    if (scrollbar)
        id = scrollbar->OnValueChanged().AddListener([this, axis](float value)
                                                     { SetNormalizedPosition(value, axis); });
}

void ScrollRect::Unsubscribe(Scrollbar* scrollbar, ListenerId& id)
{
    if (scrollbar && id)
        scrollbar->OnValueChanged().RemoveListener(id);
    // Cleared even when the scrollbar is gone, so an old id is not used on another scrollbar.
    id = {};
}

} // namespace Engine
