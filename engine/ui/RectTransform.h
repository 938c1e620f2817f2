#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DrivenTransformProperties.h"

#include <array>
#include <vector>

namespace Engine
{

/// The transform of a UI element: a rectangle laid out in its parent's rectangle.
/// The anchors are fractions of the parent rectangle (0 lower or left edge, 1 upper or right edge); the pivot
/// is the fraction of the own rectangle that the anchored position places, measured from the anchors'
/// reference point. The size is the anchors' span of the parent rectangle plus the size delta.
/// The parent rectangle is the parent rect transform's; without one it is the screen, (0, 0, width, height)
/// in pixels.
/// The local x and y follow the anchored position. Setting the pose (local or world position) moves the
/// anchored position along; changing a rectangle (own or parent's) keeps it and moves the local position.
/// Behaviours on the object hear of a changed rectangle through OnRectTransformDimensionsChange.
class RectTransform : public Transform
{
public:
    /// The two axes of the rectangle.
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    /// The edges of the parent rectangle.
    enum class Edge
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    RectTransform();

    static void Describe(TypeBuilder<RectTransform>& type);

    // Anchors and pivot ((0.5, 0.5) each by default)
    const Vector2& AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& Pivot() const { return m_pivot; }
    void SetPivot(const Vector2& pivot);

    // Position and size
    /// The pivot's place against the anchors' reference point.
    const Vector2& AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position);
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    /// The size beyond the anchors' span; (100, 100) by default.
    const Vector2& SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& size);
    /// The lower-left corner against the minimum anchor.
    Vector2 OffsetMin() const;
    /// Moves the lower-left corner; the upper-right corner stays.
    void SetOffsetMin(const Vector2& offset);
    /// The upper-right corner against the maximum anchor.
    Vector2 OffsetMax() const;
    /// Moves the upper-right corner; the lower-left corner stays.
    void SetOffsetMax(const Vector2& offset);

    // The rectangle
    /// The own rectangle in local space, the pivot at the origin.
    Engine::Rect Rect() const;
    /// The rectangle this one is laid out in, in the parent's local space.
    Engine::Rect ParentRect() const;
    /// The parent's transform when it is a rect transform, else null.
    RectTransform* ParentRectTransform() const;
    /// Lower left, upper left, upper right, lower right, in local space (z 0).
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The local corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sizing
    /// Makes the rectangle size long on axis, keeping the anchors (the size delta takes the rest).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to edge of the parent, inset from it, size long on that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Brings this and every rect transform below up to date after what they can't see: a new screen size,
    /// a move to another parent that kept the local pose, stored fields written directly.
    void ForceUpdateRectTransforms();

    // Driven properties (records only: a driver sets what it drives itself)
    /// Every property some live component drives here.
    DrivenTransformProperties DrivenProperties() const;
    /// What driver drives here; None when it drives nothing.
    DrivenTransformProperties DrivenPropertiesBy(const Object* driver) const;
    /// The live components that drive something here, in the order they began.
    std::vector<Object*> Drivers() const;

protected:
    void OnPoseChanged() override;

private:
    friend class DrivenRectTransformTracker;

    struct DrivenRecord
    {
        Ref<Object> driver;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    /// Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference() const;
    /// Decides which of local and anchored position changed last and brings the other along, then applies.
    void Synchronise();
    /// Places the local position from the anchored position and reports a changed rectangle.
    void Apply();
    void PlaceLocalPosition();
    void NotifyIfRectChanged();
    void RaiseDimensionsChanged();
    void AddDriven(Object* driver, DrivenTransformProperties properties);
    void RemoveDriven(const Object* driver);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};

    Vector2 m_knownLocal;
    Vector2 m_knownAnchored;
    bool m_hasKnownLocal = false;
    Engine::Rect m_lastRect;
    bool m_hasLastRect = false;
    std::vector<DrivenRecord> m_driven;
};

} // namespace Engine
