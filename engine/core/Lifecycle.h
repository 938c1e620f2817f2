#pragma once

#include <functional>
#include <vector>

namespace Engine
{

class Behaviour;
class SceneObject;

/// The engine's calls of creation, enabling, disabling and destruction handlers, and of the hierarchy
/// callbacks (parent, children and canvas groups changed).
class Lifecycle
{
public:
    /// Runs creation handlers (execution order, then hierarchy order) and then enabling handlers of the
    /// behaviours in the roots' subtrees that are active in the hierarchy and not yet created or enabled.
    static void Activate(const std::vector<SceneObject*>& roots);
    /// Runs disabling handlers in root's subtree and stops the routines there.
    static void Deactivate(SceneObject& root);
    /// Enabling handler of one behaviour when it is created, active and enabled and not yet notified.
    static void Enable(Behaviour& behaviour);
    static void Disable(Behaviour& behaviour);
    /// Disabling and destruction handlers of the subtree, then its routines stop.
    static void RunDestroyHandlers(SceneObject& root);
    static void RunDestroyHandlers(Behaviour& behaviour);

    // Hierarchy callbacks, to the created behaviours of active objects
    /// OnParentChanged in object's subtree: a parent at or above object changed.
    static void NotifyParentChanged(SceneObject& object);
    /// OnChildrenChanged on object's own behaviours; a missing or destroyed object is ignored.
    static void NotifyChildrenChanged(SceneObject* object);
    /// OnCanvasGroupChanged in object's subtree: the canvas group on object changed.
    static void NotifyCanvasGroupChanged(SceneObject& object);

private:
    /// Calls callback on the created behaviours of the active objects of root's subtree (or of root alone),
    /// skipping those destroyed or deactivated meanwhile.
    static void Notify(SceneObject& root, bool subtree, void (Behaviour::*callback)());
    static std::vector<Behaviour*> Collect(const std::vector<SceneObject*>& roots, bool activeOnly);
    /// Disabling handlers of every behaviour still there, then then() on each.
    static void DisableThen(const std::vector<Behaviour*>& behaviours,
                            const std::function<void(Behaviour&)>& then);
    /// Every behaviour of the subtree, destroyed ones included.
    static void CollectAll(SceneObject& object, std::vector<Behaviour*>& out);
};

} // namespace Engine
