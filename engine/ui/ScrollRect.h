#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/events/ListenerId.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IInitializePotentialDragHandler.h"
#include "engine/input/IScrollHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine
{

class RectTransform;
class Scrollbar;

/// A scroll view: its content rectangle moves inside its viewport (its own rectangle when unset; put a
/// rectangle mask on the viewport to cut the content) when dragged with the left button or a touch, or
/// turned with the wheel, horizontally and vertically as allowed. Released, the content coasts on with its
/// speed (inertia, slowing by the deceleration rate every second) and, past an edge, springs back (elastic)
/// or stops at it (clamped). Scrollbars show and set the normalized position (0 at the left and bottom,
/// 1 at the right and top); the value-changed listeners ("onValueChanged") hear of every move. Times are
/// unscaled.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType : std::int32_t
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };
    /// Canvas units the content moves per unit of the wheel (times the scroll sensitivity).
    static constexpr float WHEEL_STEP = 20;

    static void Describe(TypeBuilder<ScrollRect>& type);

    // Parts
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Settings
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    /// About how many seconds an elastic spring-back takes; 0.1 by default.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float elasticity) { m_elasticity = elasticity; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    /// The share of the speed left after a second; 0.135 by default.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }

    // Position
    /// Canvas units per second.
    const Vector2& Velocity() const { return m_velocity; }
    void SetVelocity(const Vector2& velocity) { m_velocity = velocity; }
    /// Where the view stands over the content on each axis, 0..1 (0 left and bottom).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    void SetNormalizedPosition(float value, int axis);
    ListenerList<Vector2>& OnValueChanged() { return m_onValueChanged; }
    /// Stops the coasting.
    void StopMovement() { m_velocity = Vector2::Zero(); }

    // Pointer
    void OnInitializePotentialDrag(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;
    };

    RectTransform* ViewRect() const;
    /// The content's rectangle in the view's space, grown to the view's size where it is smaller.
    Bounds ContentBounds() const;
    /// How far the content (moved by delta) must move to stand inside the view again.
    Vector2 CalculateOffset(const Vector2& delta) const;
    bool Allowed(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    void SetContentPosition(Vector2 position);
    void UpdateScrollbars(const Vector2& offset);
    void Subscribe(Scrollbar* scrollbar, int axis, ListenerId& id);
    static void Unsubscribe(Scrollbar* scrollbar, ListenerId& id);

    Ref<RectTransform> m_content;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    Ref<RectTransform> m_viewport;
    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;
    ListenerList<Vector2> m_onValueChanged;

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    Bounds m_previousBounds;
    bool m_hasPrevious = false;
    ListenerId m_horizontalListener;
    ListenerId m_verticalListener;
};

} // namespace Engine

ENGINE_ENUM(Engine::ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
