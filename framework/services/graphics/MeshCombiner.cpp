/*
 * Merges groups of mesh filters into combined objects and switches between the two forms. Combine
 * gathers filters through Candidates and Accepts, sorts them with Group, and hands each group of
 * two or more to CombineGroup, which builds the merged mesh, passes the members it used to Retire
 * and records the result. Those records drive what follows: once m_combinedMeshProperties has an
 * entry, Combine builds nothing more and just toggles. Separate turns the combined form off, which
 * brings the members back only if they were preserved.
 */
#include "framework/services/graphics/MeshCombiner.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/TransformMatrix.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Zemu::Graphics
{

using Engine::Mesh;
using Engine::MeshCollider;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::SceneObject;

namespace
{
/// The enabled mesh collider on filter's object, or null.
MeshCollider* EnabledCollider(const MeshFilter& filter)
{
    // A disabled collider counts as none, so its filter is grouped with those that have no
    // collider.
    MeshCollider* collider = filter.GetComponent<MeshCollider>();
    return collider && collider->Enabled() ? collider : nullptr;
}
} // namespace

// Groups

MeshCombiner::CombinerGroup::CombinerGroup(Engine::Material* material, int layer, bool hasCollider,
                                           bool isTrigger)
    : m_material(material), m_layer(layer), m_hasCollider(hasCollider), m_isTriggerCollider(isTrigger)
{
}

bool MeshCombiner::CombinerGroup::CanAddFilter(const MeshFilter& filter) const
{
    // The limit is inclusive: a group at 40000 vertices takes a mesh of 24000 (64000 in all) but
    // not one of 24001. A filter without a mesh counts as 0.
    const Mesh* mesh = filter.SharedMesh();
    return m_vertexCount + (mesh ? mesh->VertexCount() : 0) <= MAX_VERTICES;
}

void MeshCombiner::CombinerGroup::AddFilter(MeshFilter& filter)
{
    // The limit is not checked here. Group asks CanAddFilter first, except for the first member of
    // a new group, so a mesh above the limit still gets a group.
    m_filters.push_back(&filter);
    m_vertexCount += filter.SharedMesh() ? filter.SharedMesh()->VertexCount() : 0;
}

// Stored settings

void MeshCombiner::MeshProperties::Describe(Engine::TypeBuilder<MeshProperties>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Field("filter", &MeshProperties::filter, {}, open)
        .Field("renderer", &MeshProperties::renderer, {}, open)
        .Field("meshCollider", &MeshProperties::meshCollider, {}, open);
}

void MeshCombiner::Describe(Engine::TypeBuilder<MeshCombiner>& type)
{
    // Both record lists are described along with the settings; m_madeMeshes, which owns the merged
    // meshes, is not.
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::Behaviour>()
        .Field("_combineOnCreate", &MeshCombiner::m_combineOnCreate)
        .Field("_preserveOnCreate", &MeshCombiner::m_preserveOnCreate)
        .Field("mergeSubmeshes", &MeshCombiner::mergeSubmeshes, {}, open)
        .Field("includeChildren", &MeshCombiner::includeChildren, {}, open)
        .Field("onlyStatic", &MeshCombiner::onlyStatic, {}, open)
        .Field("groupByMaterial", &MeshCombiner::groupByMaterial, {}, open)
        .Field("groupByLayer", &MeshCombiner::groupByLayer, {}, open)
        .Field("material", &MeshCombiner::material, {}, open)
        .Field("customMeshFilters", &MeshCombiner::customMeshFilters, {}, open)
        .Field("_preservedMeshProperties", &MeshCombiner::m_preservedMeshProperties)
        .Field("_combinedMeshProperties", &MeshCombiner::m_combinedMeshProperties)
        .Field("_preservedMeshesParent", &MeshCombiner::m_preservedMeshesParent, {{"NoEdit", {}}});
}

void MeshCombiner::Awake()
{
    if (m_combineOnCreate)
        Combine(m_preserveOnCreate);
}

// Combining

void MeshCombiner::Combine(bool preserveOldMeshes)
{
    std::vector<Mesh*> originalMeshes, combinedMeshes;
    Combine(originalMeshes, combinedMeshes, preserveOldMeshes);
}

void MeshCombiner::Combine(std::vector<Mesh*>& originalMeshes, std::vector<Mesh*>& combinedMeshes,
                           bool preserveOldMeshes)
{
    // Cleared on every path, so the results never mix with what the caller's vectors held before.
    originalMeshes.clear();
    combinedMeshes.clear();
    // A run that made at least one combined object ends later calls here, whatever
    // preserveOldMeshes says now. If that run destroyed its members' components, the preserved
    // list is empty and so is originalMeshes. A run that made nothing leaves no record, and the
    // next call searches again.
    if (!m_combinedMeshProperties.empty())
    {
        for (const MeshProperties& kept : m_preservedMeshProperties)
            if (kept.filter && kept.filter->SharedMesh())
                originalMeshes.push_back(kept.filter->SharedMesh());
        for (const MeshProperties& made : m_combinedMeshProperties)
            if (made.filter && made.filter->SharedMesh())
                combinedMeshes.push_back(made.filter->SharedMesh());
        ToggleCombinedMeshes(true);
        return;
    }
    // The container must exist before any group is combined, because Retire moves members under
    // it.
    if (preserveOldMeshes && !m_preservedMeshesParent)
        m_preservedMeshesParent = SceneObject::Create(PRESERVED_PARENT_NAME, GetSceneObject());
    // Counts only the groups that are combined, so the object names are numbered without gaps; a
    // group of one member is left untouched.
    int number = 1;
    for (const CombinerGroup& group : Group(Candidates()))
        if (group.Filters().size() >= 2)
            CombineGroup(group, number++, preserveOldMeshes, originalMeshes, combinedMeshes);
    // Nothing was moved into the container, for instance because no group had two members.
    // Clearing the reference lets a later call create a new one.
    if (preserveOldMeshes && m_preservedMeshesParent && m_preservedMeshesParent->ChildCount() == 0)
    {
        Engine::Object::Destroy(m_preservedMeshesParent.Get());
        m_preservedMeshesParent.Reset();
    }
}

std::vector<MeshFilter*> MeshCombiner::Candidates() const
{
    std::vector<MeshFilter*> found;
    if (includeChildren)
        found = GetComponentsInChildren<MeshFilter>(false);
    // Filters named by hand are added even when includeChildren is off, and must pass Accepts like
    // the others.
    for (const Engine::Ref<MeshFilter>& custom : customMeshFilters)
        if (MeshFilter* filter = custom.Get())
            found.push_back(filter);
    // A filter both found below and named by hand is kept once; otherwise its mesh would be merged
    // twice. The order of finding is kept and decides how Group fills the groups.
    std::vector<MeshFilter*> candidates;
    for (MeshFilter* filter : found)
        if (std::find(candidates.begin(), candidates.end(), filter) == candidates.end() && Accepts(*filter))
            candidates.push_back(filter);
    return candidates;
}

bool MeshCombiner::Accepts(const MeshFilter& filter) const
{
    const SceneObject& object = *filter.GetSceneObject();
    // The mesh test here is what lets CombineGroup use SharedMesh() without a null check.
    return filter.SharedMesh() && !object.CompareTag(IGNORE_TAG) && (object.IsStatic() || !onlyStatic) &&
           !object.GetComponentInParent<Engine::Animator>(true);
}

std::vector<MeshCombiner::CombinerGroup> MeshCombiner::Group(const std::vector<MeshFilter*>& candidates) const
{
    std::vector<CombinerGroup> groups;
    for (MeshFilter* filter : candidates)
    {
        const MeshRenderer* renderer = filter->GetComponent<MeshRenderer>();
        // A member without a renderer takes the material setting even when grouping by material.
        // The key may be null; such members form groups too, and CombineGroup logs a warning for
        // them.
        Engine::Material* key = groupByMaterial && renderer ? renderer->SharedMaterial() : material.Get();
        int layer = filter->GetSceneObject()->Layer();
        const MeshCollider* collider = EnabledCollider(*filter);
        bool hasCollider = collider != nullptr;
        bool isTrigger = collider && collider->IsTrigger();
        // Only the first group of a key is asked; when it is full, a new group starts.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const CombinerGroup& candidate)
                                  {
                                      // With groupByLayer off, members of different layers share a
                                      // group, which keeps the layer of its first member and
                                      // passes it to the combined object. The collider kind
                                      // separates groups whatever the settings, as the combined
                                      // object has one collider with one trigger flag.
                                      return candidate.Material() == key &&
                                             (!groupByLayer || candidate.Layer() == layer) &&
                                             candidate.HasCollider() == hasCollider &&
                                             candidate.IsTriggerCollider() == isTrigger;
                                  });
        // The iterator is taken from insert because growing the vector can invalidate the old one.
        // With meshes of 40000, 30000 and 20000 vertices under one key, the second would make
        // 70000 and starts a new group, while the third fits the first group at 60000.
        if (group == groups.end() || !group->CanAddFilter(*filter))
            group = groups.insert(groups.end(), CombinerGroup(key, layer, hasCollider, isTrigger));
        group->AddFilter(*filter);
    }
    return groups;
}

void MeshCombiner::CombineGroup(const CombinerGroup& group, int number, bool preserve,
                                std::vector<Mesh*>& originalMeshes, std::vector<Mesh*>& combinedMeshes)
{
    SceneObject* combined =
        SceneObject::Create(Engine::Format("{0}_Combine_{1:00}", Name(), number), GetSceneObject());
    combined->SetLayer(group.Layer());
    combined->GetTransform()->SetPositionAndRotation(Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    combined->GetTransform()->SetLocalScale(Engine::Vector3::One());
    combined->SetStatic(true);

    // Each member keeps its place in the world: the combined object's own pose is taken out once.
    Engine::Matrix4x4 worldToCombined =
        Engine::TransformMatrix::LocalToWorld(*combined->GetTransform()).Inverse();
    std::vector<Engine::CombineInstance> parts;
    for (MeshFilter* filter : group.Filters())
    {
        Mesh* mesh = filter->SharedMesh();
        // A member whose mesh is not readable is passed over before it is reported or retired, so
        // it keeps its own components and place.
        if (!mesh->IsReadable())
            continue;
        originalMeshes.push_back(mesh);
        parts.push_back(
            {mesh, -1, worldToCombined * Engine::TransformMatrix::LocalToWorld(*filter->GetTransform())});
        // Comes after the mesh and matrix are taken, since Retire moves the object or destroys the
        // filter they are read from.
        Retire(*filter, preserve);
    }

    // m_madeMeshes owns the mesh, while the filter and collider below only refer to it. Its
    // address stays the same when the vector grows, as only the unique_ptr moves.
    Mesh* merged = m_madeMeshes.emplace_back(std::make_unique<Mesh>(combined->Name())).get();
    merged->CombineMeshes(parts, mergeSubmeshes);
    MeshProperties made;
    made.renderer = combined->AddComponent<MeshRenderer>();
    made.renderer->SetSharedMaterial(group.Material());
    made.filter = combined->AddComponent<MeshFilter>();
    made.filter->SetSharedMesh(merged);
    if (group.HasCollider())
    {
        made.meshCollider = combined->AddComponent<MeshCollider>();
        made.meshCollider->SetSharedMesh(merged);
        made.meshCollider->SetIsTrigger(group.IsTriggerCollider());
    }
    if (!group.Material())
        Engine::Log::Warning("There is no material for group '" + combined->Name() + "'.", GetSceneObject());
    // Recorded before the toggle, which works from the lists: it turns this object on and switches
    // off the members Retire has just preserved.
    m_combinedMeshProperties.push_back(made);
    combinedMeshes.push_back(merged);
    ToggleCombinedMeshes(true);
}

void MeshCombiner::Retire(MeshFilter& filter, bool preserve)
{
    MeshRenderer* renderer = filter.GetComponent<MeshRenderer>();
    MeshCollider* collider = filter.GetComponent<MeshCollider>();
    if (preserve)
    {
        // Renderer and collider are recorded even when null. They are still on at this point; the
        // toggle at the end of CombineGroup switches them off.
        m_preservedMeshProperties.push_back({&filter, renderer, collider});
        filter.GetSceneObject()->SetParent(m_preservedMeshesParent.Get(), true);
        return;
    }
    // Only these three components go; the object itself, its children and its other components
    // stay.
    DestroyComponent(renderer);
    DestroyComponent(collider);
    DestroyComponent(&filter);
}

void MeshCombiner::DestroyComponent(Engine::Component* component)
{
    // Retire passes on whatever it found, so a missing renderer or collider arrives here as null.
    if (!component)
        return;
    if (Engine::Application::IsPlaying())
        Engine::Object::Destroy(component);
    else
        Engine::Object::DestroyImmediate(component);
}

void MeshCombiner::ToggleCombinedMeshes(bool enable)
{
    // Only renderers and mesh colliders are switched, not the objects, so other components of a
    // preserved member are unaffected.
    auto toggle = [](const MeshProperties& properties, bool enabled)
    {
        if (MeshRenderer* renderer = properties.renderer.Get())
            renderer->SetEnabled(enabled);
        if (MeshCollider* collider = properties.meshCollider.Get())
            collider->SetEnabled(enabled);
    };
    for (const MeshProperties& made : m_combinedMeshProperties)
        toggle(made, enable);
    for (const MeshProperties& kept : m_preservedMeshProperties)
        toggle(kept, !enable);
}

void MeshCombiner::Separate()
{
    // The records are kept, so a later Combine takes its short path and switches the combined form
    // back on.
    ToggleCombinedMeshes(false);
}

} // namespace Zemu::Graphics
