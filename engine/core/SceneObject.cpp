/*
 * Maintains the tree of scene objects and the components on each. Ownership runs downwards: a
 * scene owns its roots, an object owns its children and components, and a child holds only a plain
 * pointer to its parent. Moving an object means taking its owning pointer out with Detach and
 * placing it in another list, after which Lifecycle runs the handlers. Destruction has two stages:
 * the tree is marked dead at once, which hides it from the live listings, and its memory is freed
 * later when the runtime processes its queue.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine
{

SceneObject::SceneObject(std::string name) : Object(std::move(name))
{
    // Described before the first one exists, so that reflection finds it by its class.
    TypeInfo::Of<SceneObject>();
    // The transform is attached before anything else, so it sits at the front of the component
    // list. ReplaceTransformWith relies on that position.
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    Attach(std::move(transform), TypeInfo::Of<Transform>());
}

SceneObject::~SceneObject()
{
    // Everything below is marked dead before any of it is freed. Children go before components, so
    // this object's transform still exists while they are destroyed.
    MarkTreeDead();
    m_children.clear();
    m_components.clear();
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    type.Method("SetActive", &SceneObject::SetActive);
}

// The returned pointer doesn't own the object; the parent or scene does. A dead parent is treated
// like no parent, so the object becomes a root of the creation scene. No activation happens here.
SceneObject* SceneObject::Create(std::string name, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    if (Engine::IsAlive(parent))
    {
        parent->AdoptChild(std::move(object), parent->ChildCount());
        Lifecycle::NotifyChildrenChanged(parent);
        return raw;
    }
    Scene* scene = SceneManager::CreationScene();
    if (!scene)
    {
        Log::Error("SceneObject::Create needs a runtime with a scene; create an Engine::Runtime first.");
        return nullptr;
    }
    raw->m_scene = scene;
    scene->m_roots.push_back(std::move(object));
    return raw;
}

Scene* SceneObject::GetScene() const
{
    // Only a root stores its scene; AdoptChild clears the link on children, so the answer has to
    // come from the top of the tree.
    const SceneObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_scene;
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (!object->m_activeSelf)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (m_activeSelf == active || !IsAlive())
        return;
    // Handlers depend on the state of the whole chain, not on this flag alone. Under an inactive
    // parent, setting the flag to true leaves both readings false, so only the flag changes and
    // handlers wait until the parent is activated.
    bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    bool isActive = ActiveInHierarchy();
    if (wasActive == isActive)
        return;
    if (isActive)
        Lifecycle::Activate({this});
    else
        Lifecycle::Deactivate(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    // IsChildOf counts the object itself, so this refuses both an object as its own parent and a
    // move below one of its descendants, either of which would make a cycle.
    if (parent == m_parent || !IsAlive() || (parent && (!parent->IsAlive() || parent->IsChildOf(this))))
        return;
    // World values, active state and scene are all read before Detach, which cuts the links they
    // are worked out from.
    Vector3 position = m_transform->Position();
    Quaternion rotation = m_transform->Rotation();
    Vector3 scale = m_transform->LossyScale();
    bool wasActive = ActiveInHierarchy();
    Scene* scene = GetScene();
    SceneObject* previous = m_parent;

    std::unique_ptr<SceneObject> self = Detach();
    if (parent)
        parent->AdoptChild(std::move(self), parent->ChildCount());
    else if (scene)
    {
        m_scene = scene;
        scene->m_roots.push_back(std::move(self));
    }
    if (worldPositionStays)
    {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->m_transform->LossyScale() : Vector3::One();
        // The local scale is the world scale divided by the parent's, axis by axis: a world scale
        // of 6 under a parent scale of 2 gives 3. A parent scale of 0 gives 0 instead of a
        // division by zero.
        auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
        m_transform->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    m_transform->MarkHierarchyChanged();

    // Handlers run last, when the object is in its new place with its final transform, and
    // activation comes before the parent and children notifications.
    bool isActive = ActiveInHierarchy();
    if (isActive && !wasActive)
        Lifecycle::Activate({this});
    else if (!isActive && wasActive)
        Lifecycle::Deactivate(*this);
    Lifecycle::NotifyParentChanged(*this);
    Lifecycle::NotifyChildrenChanged(previous);
    Lifecycle::NotifyChildrenChanged(parent);
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        if (child->IsAlive())
            children.push_back(child.get());
    return children;
}

int SceneObject::ChildCount() const
{
    return static_cast<int>(std::count_if(m_children.begin(), m_children.end(),
                                          [](const auto& child) { return child->IsAlive(); }));
}

SceneObject* SceneObject::Child(int index) const
{
    std::vector<SceneObject*> children = Children();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
}

int SceneObject::SiblingIndex() const
{
    // A root is ranked among the live roots of its scene. An object that isn't in the live list,
    // such as a dead one, gets 0.
    std::vector<SceneObject*> siblings = m_parent  ? m_parent->Children()
                                         : m_scene ? m_scene->RootObjects()
                                                   : std::vector<SceneObject*>();
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    // The object's own child list stands for having neither parent nor scene, since a reference
    // can't be null; the next test then returns.
    auto& siblings = m_parent ? m_parent->m_children : m_scene ? m_scene->m_roots : m_children;
    if (&siblings == &m_children)
        return;
    auto current = std::find_if(siblings.begin(), siblings.end(),
                                [&](const auto& entry) { return entry.get() == this; });
    std::size_t before = static_cast<std::size_t>(current - siblings.begin());
    std::unique_ptr<SceneObject> self = std::move(*current);
    siblings.erase(current);
    // The index is applied after the object has been taken out. With A, B, C, moving A to 2 leaves
    // B, C and inserts at the end, giving B, C, A. Larger values are clamped to that same end,
    // which SetAsLastSibling uses.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    if (static_cast<std::size_t>(index) != before)
        Lifecycle::NotifyChildrenChanged(m_parent);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(1 << 30);
}

SceneObject* SceneObject::Find(const std::string& path) const
{
    // Each part of the path is looked up among direct live children, and the first match is final:
    // if two children are called Arm and only the second has a Hand, "Arm/Hand" finds nothing. An
    // empty part, as after a trailing slash, looks for a child with an empty name.
    const SceneObject* current = this;
    std::size_t start = 0;
    while (current && start <= path.size())
    {
        std::size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->Children())
            if (child->Name() == name)
            {
                next = child;
                break;
            }
        current = next;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const
{
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (object == ancestor)
            return true;
    return false;
}

SceneObject* SceneObject::Root()
{
    SceneObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root;
}

Component* SceneObject::AddComponent(const TypeInfo& type)
{
    if (!IsAlive())
        return nullptr;
    if (!type.IsComponent() || !type.CanCreate())
    {
        Log::Error("The type '" + type.Name() + "' is not a component that can be created.", this);
        return nullptr;
    }
    if (type.IsSubclassOf(TypeInfo::Of<Transform>()))
    {
        Log::Error("'" + Name() + "' already has a transform; use ReplaceTransform to change its kind.",
                   this);
        return nullptr;
    }
    // Required components are added first through this same method, so their own requirements are
    // met too, and a component of a derived class is enough. If one can't be added the call stops,
    // but those already added stay.
    for (const TypeInfo* required : type.RequiredComponents())
    {
        bool present = false;
        for (Component* component : Components())
            present = present || component->GetTypeInfo().IsSubclassOf(*required);
        if (!present && !AddComponent(*required))
            return nullptr;
    }
    if (type.DisallowMultiple())
        for (Component* component : Components())
            if (component->GetTypeInfo().IsSubclassOf(type))
            {
                Log::Warning("The component '" + type.Name() + "' can't be added to '" + Name() +
                                 "': it allows one copy per object.",
                             this);
                return nullptr;
            }
    // The cast comes before the release, so the pointer passes from the Object owner to a
    // Component owner without the instance being freed in between.
    std::unique_ptr<Object> created = type.Create();
    auto* component = dynamic_cast<Component*>(created.get());
    created.release();
    Component* attached = Attach(std::unique_ptr<Component>(component), type);
    // This runs after attaching, so the new behaviour already has its object and type. On an
    // inactive object nothing runs until SetActive or a move makes it active.
    if (ActiveInHierarchy() && dynamic_cast<Behaviour*>(attached))
        Lifecycle::Activate({this});
    return attached;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type)
{
    component->m_sceneObject = this;
    component->m_typeInfo = &type;
    // The counter moves whenever a component is attached or removed, so a change in its value
    // shows that some object's component list changed.
    ++s_componentChanges;
    m_components.push_back(std::move(component));
    return m_components.back().get();
}

// The new transform takes over the local position, rotation and scale. Assigning it to the front
// slot frees the old one, so the values are copied and m_transform is redirected before that.
// Pointers to the old transform are invalid afterwards.
void SceneObject::ReplaceTransformWith(std::unique_ptr<Transform> transform)
{
    const TypeInfo* type = TypeInfo::Find(typeid(*transform));
    transform->m_sceneObject = this;
    transform->m_typeInfo = type ? type : &TypeInfo::Of<Transform>();
    transform->SetLocalPosition(m_transform->LocalPosition());
    transform->SetLocalRotation(m_transform->LocalRotation());
    transform->SetLocalScale(m_transform->LocalScale());
    m_transform = transform.get();
    m_components.front() = std::move(transform);
}

std::vector<Component*> SceneObject::Components() const
{
    std::vector<Component*> components;
    components.reserve(m_components.size());
    for (const auto& component : m_components)
        if (component->IsAlive())
            components.push_back(component.get());
    return components;
}

SceneObject* SceneObject::FindByName(const std::string& name)
{
    for (SceneObject* root : SceneManager::AllRoots())
    {
        SceneObject* found = nullptr;
        root->Walk(
            [&](SceneObject& object)
            {
                // The guard on found keeps the first match, whatever the walk visits afterwards.
                // Roots of the keep-alive scene are searched last.
                if (!found && object.Name() == name)
                    found = &object;
                return !found;
            },
            false);
        if (found)
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag)
{
    std::vector<SceneObject*> tagged = FindObjectsWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(const std::string& tag)
{
    std::vector<SceneObject*> tagged;
    for (SceneObject* root : SceneManager::AllRoots())
        root->Walk(
            [&](SceneObject& object)
            {
                if (object.CompareTag(tag))
                    tagged.push_back(&object);
                return true;
            },
            false);
    return tagged;
}

void SceneObject::OnDestroyRequested()
{
    // Marked dead before the parent is notified, so a handler that lists the parent's children no
    // longer sees this object. It keeps its slot and memory until the runtime processes the queue.
    MarkTreeDead();
    Lifecycle::NotifyChildrenChanged(m_parent);
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->QueueDestroy(*this);
}

void SceneObject::OnDestroyNow()
{
    MarkTreeDead();
    Lifecycle::RunDestroyHandlers(*this);
    // Detaching waits until the handlers have run, so they can still reach the parent and scene.
    // The local owner then destroys this object at the end of the method, so no member may be used
    // after this line.
    std::unique_ptr<SceneObject> self = Detach();
}

// Takes this object out of its owner's list and clears both links. The caller becomes the owner,
// and dropping the result destroys the object. The result is null when no list holds it.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto take = [this](std::vector<std::unique_ptr<SceneObject>>& list)
    {
        auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == this; });
        if (found == list.end())
            return std::unique_ptr<SceneObject>();
        std::unique_ptr<SceneObject> self = std::move(*found);
        list.erase(found);
        return self;
    };
    std::unique_ptr<SceneObject> self;
    if (m_parent)
        self = take(m_parent->m_children);
    else if (m_scene)
        self = take(m_scene->m_roots);
    m_parent = nullptr;
    m_scene = nullptr;
    return self;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, int index)
{
    child->m_parent = this;
    child->m_scene = nullptr;
    index = std::clamp(index, 0, static_cast<int>(m_children.size()));
    m_children.insert(m_children.begin() + index, std::move(child));
}

// Sets flags only: nothing is freed and no handlers run. It can be reached several times for one
// object, on the request, on the actual destruction and in the destructor.
void SceneObject::MarkTreeDead()
{
    MarkDead();
    for (const auto& component : m_components)
        component->MarkDead();
    for (const auto& child : m_children)
        child->MarkTreeDead();
}

void SceneObject::RemoveComponent(Component* component)
{
    auto found = std::find_if(m_components.begin(), m_components.end(),
                              [&](const auto& entry) { return entry.get() == component; });
    if (found == m_components.end())
        return;
    ++s_componentChanges;
    // Erasing the entry frees the component, so the caller's pointer is invalid from here on. A
    // component this object doesn't hold is ignored above.
    m_components.erase(found);
}

void SceneObject::OnDestroyLater(float delaySeconds)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->DestroyLater(*this, delaySeconds);
}

} // namespace Engine
