/*
 * Keeps two descriptions of a rectangle's place in step: the anchored position, measured from a
 * point in the parent rectangle, and the transform's local position. A setter calls Synchronise to
 * take in earlier pose changes, stores its value and calls Apply, which places the local position
 * and records both as a snapshot. When the resulting rectangle differs from the last one,
 * behaviours are called and child rect transforms synchronise in turn, so a change travels down
 * the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Screen.h"

#include <vector>

namespace Engine
{
namespace
{

/// Rect transforms placing their local position; pose changes they cause below them are theirs, not the
/// user's.
int g_placing = 0;

// Counted rather than flagged, so that nested scopes end correctly. The count is shared by all
// rect transforms: while it is above zero, OnPoseChanged returns early for each of them.
struct PlacingScope
{
    PlacingScope() { ++g_placing; }
    ~PlacingScope() { --g_placing; }
    // A copy would lower the count a second time for a single raise.
    PlacingScope(const PlacingScope&) = delete;
    PlacingScope& operator=(const PlacingScope&) = delete;
};

/// Exact equality (the vector's own comparison is approximate).
bool Same(const Vector2& a, const Vector2& b)
{
    return a.x == b.x && a.y == b.y;
}

Vector2 Planar(const Vector3& v)
{
    return {v.x, v.y};
}

} // namespace

RectTransform::RectTransform()
{
    // Described on first use, so that replacing a plain transform records this type.
    (void)TypeInfo::Of<RectTransform>();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    // The snapshot fields are not described, so a direct write to the anchored position leaves
    // m_knownAnchored behind; Synchronise recognises the write by that difference.
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Field("sizeDelta", &RectTransform::m_sizeDelta)
        .Field("pivot", &RectTransform::m_pivot);
}

void RectTransform::SetAnchorMin(const Vector2& anchor)
{
    // Must run before the new anchor is stored: a pending pose change has to be converted against
    // the old reference point, which moves with the anchors.
    Synchronise();
    m_anchorMin = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(const Vector2& anchor)
{
    Synchronise();
    m_anchorMax = anchor;
    Apply();
}

void RectTransform::SetPivot(const Vector2& pivot)
{
    // The pivot also shifts the reference point when the anchors are apart. With anchors 0 and 1
    // on a parent 200 wide, going from pivot 0.5 to 0 moves it 100 to the left.
    Synchronise();
    m_pivot = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(const Vector2& position)
{
    Synchronise();
    m_anchoredPosition = position;
    Apply();
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    return {m_anchoredPosition.x, m_anchoredPosition.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position)
{
    Synchronise();
    m_anchoredPosition = Planar(position);
    Vector2 target = AnchorReference() + m_anchoredPosition;
    {
        // PlaceLocalPosition keeps the present z, so the new z has to be written here, together
        // with the x and y that Apply would place.
        PlacingScope placing;
        SetLocalPosition({target.x, target.y, position.z});
    }
    Apply();
}

void RectTransform::SetSizeDelta(const Vector2& size)
{
    Synchronise();
    m_sizeDelta = size;
    Apply();
}

Vector2 RectTransform::OffsetMin() const
{
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMin(const Vector2& offset)
{
    Synchronise();
    // Growing the offset by 10 with pivot 0.5 takes 10 off the size and moves the anchored
    // position by 5. From position 10 and size 100 that gives 15 and 90, and OffsetMax stays at
    // 60.
    Vector2 change = offset - OffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::One() - m_pivot);
    Apply();
}

Vector2 RectTransform::OffsetMax() const
{
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMax(const Vector2& offset)
{
    Synchronise();
    // The mirror case: 20 more with pivot 0.5 turns position 10 and size 100 into 20 and 120, so
    // OffsetMin stays at -40.
    Vector2 change = offset - OffsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
    Apply();
}

Engine::Rect RectTransform::Rect() const
{
    Engine::Rect parent = ParentRect();
    // A parent 200 wide, anchors 0.25 and 0.75 and a delta of 20 give a width of 120; a delta of
    // -20 gives 80.
    Vector2 size = Vector2::Scale(parent.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Engine::Rect RectTransform::ParentRect() const
{
    // Rect and ParentRect call each other up the chain until a parent is not a rect transform.
    // Nothing is cached, so the cost grows with depth.
    if (const RectTransform* parent = ParentRectTransform())
        return parent->Rect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform* RectTransform::ParentRectTransform() const
{
    return dynamic_cast<RectTransform*>(Parent());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    Engine::Rect rect = Rect();
    return {Vector3(rect.XMin(), rect.YMin(), 0.0f), Vector3(rect.XMin(), rect.YMax(), 0.0f),
            Vector3(rect.XMax(), rect.YMax(), 0.0f), Vector3(rect.XMax(), rect.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Synchronise();
    int index = static_cast<int>(axis);
    // A parent 200 wide with anchors half of it apart spans 100, so a wanted size of 150 leaves a
    // delta of 50.
    float span = ParentRect().Size()[index] * (m_anchorMax[index] - m_anchorMin[index]);
    m_sizeDelta[index] = size - span;
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    Synchronise();
    int index = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // With both anchors on the edge the span is zero, and the size delta is the whole size.
    m_anchorMin[index] = anchor;
    m_anchorMax[index] = anchor;
    m_sizeDelta[index] = size;
    // For inset 10, size 50 and pivot 0.5 the position is 35 from a left edge and -35 from a right
    // edge, since the pivot lies 25 further in than the near side.
    m_anchoredPosition[index] =
        fromEnd ? -inset - size * (1.0f - m_pivot[index]) : inset + size * m_pivot[index];
    Apply();
}

void RectTransform::ForceUpdateRectTransforms()
{
    // Synchronise reaches the children only when this rectangle changed, so the walk below visits
    // them regardless. It does not go past a child without a rect transform.
    Synchronise();
    if (SceneObject* object = GetSceneObject())
        for (SceneObject* child : object->Children())
            if (auto* rectTransform = dynamic_cast<RectTransform*>(child->GetTransform()))
                rectTransform->ForceUpdateRectTransforms();
}

DrivenTransformProperties RectTransform::DrivenProperties() const
{
    DrivenTransformProperties properties = DrivenTransformProperties::None;
    for (const DrivenRecord& record : m_driven)
        if (record.driver)
            properties |= record.properties;
    return properties;
}

DrivenTransformProperties RectTransform::DrivenPropertiesBy(const Object* driver) const
{
    for (const DrivenRecord& record : m_driven)
        if (driver && record.driver.Get() == driver)
            return record.properties;
    return DrivenTransformProperties::None;
}

std::vector<Object*> RectTransform::Drivers() const
{
    std::vector<Object*> drivers;
    for (const DrivenRecord& record : m_driven)
        if (Object* driver = record.driver.Get())
            drivers.push_back(driver);
    return drivers;
}

void RectTransform::OnPoseChanged()
{
    if (g_placing > 0 || !GetSceneObject())
        return;
    Synchronise();
}

Vector2 RectTransform::AnchorReference() const
{
    Engine::Rect parent = ParentRect();
    // The pivot picks a point between the anchors: 0.2 and 0.8 with pivot 0.5 give 0.5, the middle
    // of the parent.
    Vector2 fraction = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), fraction);
}

void RectTransform::Synchronise()
{
    // A pose change since the last look moves the anchored position along, unless the stored fields were
    // written directly meanwhile (loading, cloning): then the anchored position holds.
    bool fieldsWritten = m_hasKnownLocal && !Same(m_anchoredPosition, m_knownAnchored);
    Vector2 local = Planar(LocalPosition());
    // Without a snapshot the local position wins and the anchored position is derived from it.
    // With one, a local x moved to 30 against a reference of 10 gives an anchored x of 20.
    bool poseMoved = !m_hasKnownLocal || !Same(local, m_knownLocal);
    if (poseMoved && !fieldsWritten)
        m_anchoredPosition = local - AnchorReference();
    Apply();
}

void RectTransform::Apply()
{
    PlaceLocalPosition();
    // Recorded after placing and before notifying. A callback may use a setter here, whose
    // Synchronise would take an outdated snapshot for a pose change.
    m_knownLocal = Planar(LocalPosition());
    m_knownAnchored = m_anchoredPosition;
    m_hasKnownLocal = true;
    NotifyIfRectChanged();
}

void RectTransform::PlaceLocalPosition()
{
    Vector2 target = AnchorReference() + m_anchoredPosition;
    Vector3 local = LocalPosition();
    if (Same(Planar(local), target))
        return;
    PlacingScope placing;
    SetLocalPosition({target.x, target.y, local.z});
}

void RectTransform::NotifyIfRectChanged()
{
    Engine::Rect rect = Rect();
    if (m_hasLastRect && rect == m_lastRect)
        return;
    // The first rectangle raises no callback, but the children still synchronise. It is stored
    // before any callback runs, so a nested call with the same rectangle stops at the test above.
    bool changed = m_hasLastRect;
    m_lastRect = rect;
    m_hasLastRect = true;
    if (changed)
        RaiseDimensionsChanged();
    if (SceneObject* object = GetSceneObject())
        for (SceneObject* child : object->Children())
            if (auto* rectTransform = dynamic_cast<RectTransform*>(child->GetTransform()))
                rectTransform->Synchronise();
}

void RectTransform::RaiseDimensionsChanged()
{
    SceneObject* object = GetSceneObject();
    if (!object || !object->IsInScene())
        return;
    // Tested right before each call, because an earlier callback may have destroyed or disabled a
    // later behaviour.
    for (Behaviour* behaviour : object->GetComponents<Behaviour>())
        if (behaviour->IsAlive() && behaviour->IsActiveAndEnabled())
            CallbackGuard::Run(*behaviour, "OnRectTransformDimensionsChange",
                               [behaviour] { behaviour->OnRectTransformDimensionsChange(); });
}

void RectTransform::AddDriven(Object* driver, DrivenTransformProperties properties)
{
    if (!driver)
        return;
    // Clears records of dead drivers, then merges into an existing record, so each driver has at
    // most one.
    std::erase_if(m_driven, [](const DrivenRecord& record) { return !record.driver; });
    for (DrivenRecord& record : m_driven)
        if (record.driver.Get() == driver)
        {
            record.properties |= properties;
            return;
        }
    m_driven.push_back({Ref<Object>(driver), properties});
}

void RectTransform::RemoveDriven(const Object* driver)
{
    std::erase_if(m_driven, [driver](const DrivenRecord& record)
                  { return !record.driver || record.driver.Get() == driver; });
}

} // namespace Engine
