/*
 * Runs a layout pass over a subtree as four walks: horizontal input, horizontal layout, vertical
 * input, vertical layout. Input is gathered from the leaves up and layout applied from the root
 * down, so a group hears its children's sizes before it places them. The vertical input waits for
 * the horizontal layout because a height can depend on the width just set, as with wrapped text.
 * Marking a rectangle only queues its root with the UI system, while a forced rebuild walks at
 * once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <vector>

namespace Engine
{
namespace
{

// Collects the components of object that implement Interface, in component order. A component that
// is not a Behaviour has no enabled state to test, so it counts.
template <class Interface>
std::vector<Interface*> Active(const SceneObject& object)
{
    std::vector<Interface*> found;
    for (Component* component : object.Components())
        if (auto* typed = dynamic_cast<Interface*>(component))
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component);
                !behaviour || behaviour->IsActiveAndEnabled())
                found.push_back(typed);
    return found;
}

bool HasGroup(const SceneObject& object)
{
    return !Active<ILayoutGroup>(object).empty();
}

// Tests only each child's own active flag, since the forced rebuild has already checked the root
// against the hierarchy. Children that ignore layout are kept, so their own subtrees still get
// laid out.
std::vector<RectTransform*> RectChildren(const SceneObject& object)
{
    std::vector<RectTransform*> children;
    for (SceneObject* child : object.Children())
        if (child->ActiveSelf())
            if (auto* rect = dynamic_cast<RectTransform*>(child->GetTransform()))
                children.push_back(rect);
    return children;
}

/// Children first; the children of an object count only when it is a layout group.
void Calculate(const SceneObject& object, const std::function<void(ILayoutElement&)>& calculate)
{
    if (HasGroup(object))
        for (RectTransform* child : RectChildren(object))
            Calculate(*child->GetSceneObject(), calculate);
    for (ILayoutElement* element : Active<ILayoutElement>(object))
        calculate(*element);
}

/// Parents first, fitters before groups; the children of an object count only when it controls layout.
void Control(const SceneObject& object, const std::function<void(ILayoutController&)>& control)
{
    std::vector<ILayoutController*> controllers = Active<ILayoutController>(object);
    if (controllers.empty())
        return;
    // Fitters change this object's own rectangle, so they go first and the groups then divide up
    // its final size.
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller))
            control(*controller);
    for (ILayoutController* controller : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(controller))
            control(*controller);
    for (RectTransform* child : RectChildren(object))
        Control(*child->GetSceneObject(), control);
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (!Runtime::TryCurrent())
        return;
    UISystem& ui = UISystem::Current();
    if (!ui.IsRebuildingLayout())
        ui.MarkLayoutForRebuild(LayoutRoot(rect));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root)
{
    SceneObject* object = root.GetSceneObject();
    if (!object || !object->ActiveInHierarchy())
        return;
    Calculate(*object, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    Control(*object, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    Calculate(*object, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    Control(*object, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
}

RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect)
{
    RectTransform* root = &rect;
    // Stops at the first parent without an enabled group. With groups on A and B in A > B > rect
    // the root is A; with a plain object between A and B it is B.
    for (RectTransform* parent = rect.ParentRectTransform(); parent; parent = parent->ParentRectTransform())
    {
        if (!parent->GetSceneObject() || !HasGroup(*parent->GetSceneObject()))
            break;
        root = parent;
    }
    return *root;
}

bool LayoutRebuilder::IsRebuildingLayout()
{
    UISystem* ui = UISystem::Find();
    return ui && ui->IsRebuildingLayout();
}

} // namespace Engine
