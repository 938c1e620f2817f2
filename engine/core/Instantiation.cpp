/*
 * Copies a subtree of scene objects in two passes. The first builds objects and components and
 * records which copy belongs to which original; the second carries the field values over, so a
 * reference to something built later in the walk still finds its copy. The finished tree is placed
 * while activation is suspended and then activated as a whole. One CloneContext serves both passes
 * and afterwards answers which copy matches a requested component.
 */
#include "engine/core/Instantiation.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ReferenceRelay.h"

#include <unordered_map>

namespace Engine
{
namespace
{

/// Maps every object of the original subtree to its copy; references outside it stay.
class CloneContext : public ReferenceRelay
{
public:
    void Map(const Object* original, Object* copy) { m_copies[original] = copy; }
    Object* CopyOf(const Object* original) const
    {
        auto found = m_copies.find(original);
        return found == m_copies.end() ? nullptr : found->second;
    }

protected:
    Object* Resolve(const Object* target) override
    {
        Object* copy = CopyOf(target);
        return copy ? copy : const_cast<Object*>(target);
    }

private:
    std::unordered_map<const Object*, Object*> m_copies;
};

// Gathered in the first pass for CopyFields. Both pointers are borrowed; the copy belongs to its
// new scene object.
struct ComponentPair
{
    const Component* original;
    Component* copy;
};

// Declared ahead because CopyObject recurses through it, while its body needs InstantiationAccess
// to be defined.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CloneContext& context,
                                      std::vector<ComponentPair>& pairs);

} // namespace

// The steps that write members of scene objects, behaviours and scenes directly.
class InstantiationAccess
{
public:
    static std::unique_ptr<SceneObject> CopyObject(const SceneObject& original, CloneContext& context,
                                                   std::vector<ComponentPair>& pairs)
    {
        auto copy = std::make_unique<SceneObject>(original.Name());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetStatic(original.IsStatic());
        // Written straight to the member, so nothing is activated while the tree is half built.
        copy->m_activeSelf = original.ActiveSelf();
        context.Map(&original, copy.get());

        const Transform* transform = original.GetTransform();
        // The new object already has a plain Transform; only a derived type has to be replaced.
        // This comes before the mapping below, which must name the transform that stays.
        if (typeid(*transform) != typeid(Transform))
        {
            std::unique_ptr<Object> created = transform->GetTypeInfo().Create();
            if (auto* typed = dynamic_cast<Transform*>(created.get()))
            {
                // Released only after the cast succeeded; otherwise created still owns the object
                // and frees it.
                created.release();
                copy->ReplaceTransformWith(std::unique_ptr<Transform>(typed));
            }
        }
        context.Map(transform, copy->GetTransform());
        pairs.push_back({transform, copy->GetTransform()});

        for (Component* component : original.Components())
        {
            // The transform is listed among the components too and was paired above.
            if (component == transform)
                continue;
            const TypeInfo& type = component->GetTypeInfo();
            std::unique_ptr<Object> created = type.Create();
            auto* typed = dynamic_cast<Component*>(created.get());
            if (!typed)
            {
                Log::Error("The component '" + type.Name() + "' of '" + original.Name() +
                               "' can't be copied.",
                           &original);
                // The skipped component gets no entry in the context, so references to it resolve
                // to the original.
                continue;
            }
            created.release();
            Component* attached = copy->Attach(std::unique_ptr<Component>(typed), type);
            if (auto* behaviour = dynamic_cast<const Behaviour*>(component))
                static_cast<Behaviour*>(attached)->m_enabled = behaviour->m_enabled;
            context.Map(component, attached);
            pairs.push_back({component, attached});
        }
        // Adding at the current child count keeps the siblings in their original order.
        for (SceneObject* child : original.Children())
            copy->AdoptChild(CopyTree(*child, context, pairs), copy->ChildCount());
        return copy;
    }

    // Runs three full loops instead of one: each original prepares itself before any field is
    // read, and all fields are in place before the first OnAfterLoad, so a handler there can look
    // at other copies.
    static void CopyFields(const std::vector<ComponentPair>& pairs, CloneContext& context)
    {
        for (const ComponentPair& pair : pairs)
            if (auto* behaviour = dynamic_cast<const Behaviour*>(pair.original))
                CallbackGuard::Run(*behaviour, "OnBeforeSave",
                                   [behaviour] { const_cast<Behaviour*>(behaviour)->OnBeforeSave(); });
        for (const ComponentPair& pair : pairs)
            for (const FieldInfo* field : pair.original->GetTypeInfo().Fields())
                field->Read(pair.copy, field->Write(pair.original, context), context);
        for (const ComponentPair& pair : pairs)
            if (auto* behaviour = dynamic_cast<Behaviour*>(pair.copy))
                CallbackGuard::Run(*behaviour, "OnAfterLoad", [behaviour] { behaviour->OnAfterLoad(); });
    }

    // A null or destroyed parent sends the copy to the roots of the creation scene.
    static void Place(std::unique_ptr<SceneObject> copy, SceneObject* parent)
    {
        if (Engine::IsAlive(parent))
        {
            parent->AdoptChild(std::move(copy), parent->ChildCount());
            Lifecycle::NotifyChildrenChanged(parent);
            return;
        }
        Scene* scene = SceneManager::CreationScene();
        copy->m_scene = scene;
        scene->m_roots.push_back(std::move(copy));
    }
};

namespace
{

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CloneContext& context,
                                      std::vector<ComponentPair>& pairs)
{
    return InstantiationAccess::CopyObject(original, context, pairs);
}

SceneObject* Clone(const SceneObject& original, SceneObject* parent, CloneContext& context)
{
    if (!original.IsAlive())
    {
        Log::Error("A destroyed template can't be instantiated.");
        return nullptr;
    }
    // The inner scope ends the batch before Activate below, which returns at once while one is
    // open. raw stays valid because Place moves the ownership, not the object.
    SceneObject* raw = nullptr;
    {
        ActivationBatch batch;
        std::vector<ComponentPair> pairs;
        std::unique_ptr<SceneObject> copy = CopyTree(original, context, pairs);
        // Only the top object is renamed: "Crate" becomes "Crate(Clone)" and its children keep
        // their names.
        copy->SetName(original.Name() + "(Clone)");
        InstantiationAccess::CopyFields(pairs, context);
        raw = copy.get();
        InstantiationAccess::Place(std::move(copy), parent);
    }
    // Does nothing if the caller holds a batch of its own; the caller then has to activate the
    // copy.
    Lifecycle::Activate({raw});
    return raw;
}

} // namespace

SceneObject* Instantiation::Instantiate(const SceneObject& original, SceneObject* parent)
{
    CloneContext context;
    return Clone(original, parent, context);
}

SceneObject* Instantiation::Instantiate(const SceneObject& original, const Vector3& position,
                                        const Quaternion& rotation, SceneObject* parent)
{
    CloneContext context;
    SceneObject* copy = nullptr;
    {
        // This outer batch turns the activation inside Clone into a no-op, so the creation
        // handlers first run below, when the copy already stands at its final pose.
        ActivationBatch batch;
        copy = Clone(original, parent, context);
        if (copy)
            copy->GetTransform()->SetPositionAndRotation(position, rotation);
    }
    if (copy)
        Lifecycle::Activate({copy});
    return copy;
}

// Clones the whole scene object that holds original, with its children, and then looks up the one
// component in the context. Gives null when original belongs to no scene object or the clone
// fails.
Component* Instantiation::InstantiateComponent(const Component& original, SceneObject* parent)
{
    if (!original.GetSceneObject())
        return nullptr;
    CloneContext context;
    if (!Clone(*original.GetSceneObject(), parent, context))
        return nullptr;
    return static_cast<Component*>(context.CopyOf(&original));
}

} // namespace Engine
