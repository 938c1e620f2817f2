/*
 * Walks the object tree below a canvas and hands each enabled graphic to a callback together with
 * the state gathered on the way down. Walk seeds that state with the root's screen matrix and the
 * groups above it, then the recursive Visit refines it per object. Each object applies its group
 * and mask first, then reports its graphics, then descends to its children.
 */
#include "engine/ui/CanvasWalker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The box round rectTransform's rectangle on screen.
Rect ScreenBox(const RectTransform& rectTransform, const Matrix4x4& localToScreen)
{
    // The box is aligned to the screen axes, so for a rotated rectangle it is larger than the
    // rectangle itself.
    Vector2 low, high;
    bool first = true;
    for (const Vector3& corner : rectTransform.GetLocalCorners())
    {
        Vector3 screen = localToScreen.MultiplyPoint3x4(corner);
        Vector2 point(screen.x, screen.y);
        low = first ? point : Vector2::Min(low, point);
        high = first ? point : Vector2::Max(high, point);
        first = false;
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect Overlap(const Rect& a, const Rect& b)
{
    float left = std::max(a.XMin(), b.XMin()), right = std::min(a.XMax(), b.XMax());
    float bottom = std::max(a.YMin(), b.YMin()), top = std::min(a.YMax(), b.YMax());
    // Boxes that do not meet collapse to zero size instead of turning inside out: spans 0..10 and
    // 20..30 give left 20 and right 10, and right is raised to 20.
    return Rect::MinMaxRect(left, bottom, std::max(left, right), std::max(bottom, top));
}

// The state is taken by value, so what an object changes reaches its own graphics and descendants
// but not its siblings.
void Visit(SceneObject& object, CanvasWalker::State state, const CanvasWalker::Visit& visit)
{
    if (!object.IsAlive() || !object.ActiveSelf())
        return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    {
        // A group that ignores its parents starts again from 1 and true, but the clip gathered so
        // far stays in force.
        bool fresh = group->IgnoreParentGroups();
        state.alpha = (fresh ? 1.0f : state.alpha) * group->Alpha();
        state.interactable = (fresh || state.interactable) && group->Interactable();
        state.blocksRaycasts = (fresh || state.blocksRaycasts) && group->BlocksRaycasts();
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled())
        if (const auto* rectTransform = dynamic_cast<const RectTransform*>(object.GetTransform()))
        {
            Rect box = ScreenBox(*rectTransform, state.localToScreen);
            // Set before the graphics are visited, so a mask also holds for those on its own
            // object.
            state.clip = state.clip ? Overlap(*state.clip, box) : box;
        }
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled())
            visit(*graphic, state);
    for (SceneObject* child : object.Children())
    {
        const Transform* transform = child->GetTransform();
        CanvasWalker::State inner = state;
        // The child's matrix goes on the right: a point is first brought into the parent's space,
        // then to the screen.
        inner.localToScreen =
            state.localToScreen *
            Matrix4x4::TRS(transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale());
        Visit(*child, inner, visit);
    }
}

} // namespace

void CanvasWalker::Walk(Canvas& root, const Visit& visit)
{
    SceneObject* object = root.GetSceneObject();
    // Visit checks only each object's own active flag, so inactive ancestors of the root must be
    // ruled out here.
    if (!object || !object->ActiveInHierarchy())
        return;
    State state;
    state.localToScreen = Canvas::LocalToScreen(*object->GetTransform());
    // What the groups above the root say; the root's own group is counted on the way down.
    if (const SceneObject* parent = object->Parent())
    {
        state.alpha = CanvasGroup::EffectiveAlpha(*parent);
        state.interactable = CanvasGroup::EffectiveInteractable(*parent);
        state.blocksRaycasts = CanvasGroup::EffectiveBlocksRaycasts(*parent);
    }
    // The qualification is needed because inside CanvasWalker the plain name Visit means the
    // callback type.
    Engine::Visit(*object, state, visit);
}

} // namespace Engine
