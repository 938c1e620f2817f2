#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Zemu::Graphics
{

/// Merges the static meshes below it into a few combined meshes, one per group of equal material, layer
/// and collider kind, each of at most MAX_VERTICES vertices. The members' rendering components are either
/// destroyed or kept switched off, so that the two forms can be toggled. Objects tagged IGNORE_TAG, and
/// objects under an animation controller, are never combined.
class MeshCombiner : public Engine::Behaviour
{
public:
    static constexpr const char* IGNORE_TAG = "MeshCombinerIgnore";
    static constexpr const char* PRESERVED_PARENT_NAME = "PreservedMeshesParent";

    /// The rendering components of one member or combined object; renderer and collider may be missing.
    struct MeshProperties
    {
        static void Describe(Engine::TypeBuilder<MeshProperties>& type);

        Engine::Ref<Engine::MeshFilter> filter;
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Ref<Engine::MeshCollider> meshCollider;
    };

    /// Members that share a material, a layer and a collider kind, within the vertex limit.
    class CombinerGroup
    {
    public:
        static constexpr int MAX_VERTICES = 64000;

        CombinerGroup(Engine::Material* material, int layer, bool hasCollider, bool isTrigger);

        const std::vector<Engine::MeshFilter*>& Filters() const { return m_filters; }
        Engine::Material* Material() const { return m_material; }
        int Layer() const { return m_layer; }
        bool HasCollider() const { return m_hasCollider; }
        bool IsTriggerCollider() const { return m_isTriggerCollider; }
        /// The sum of the members' vertex counts.
        int VertexCount() const { return m_vertexCount; }

        /// True when the filter's vertices still fit.
        bool CanAddFilter(const Engine::MeshFilter& filter) const;
        void AddFilter(Engine::MeshFilter& filter);

    private:
        std::vector<Engine::MeshFilter*> m_filters;
        Engine::Material* m_material;
        int m_layer;
        bool m_hasCollider;
        bool m_isTriggerCollider;
        int m_vertexCount = 0;
    };

    static void Describe(Engine::TypeBuilder<MeshCombiner>& type);

    // Combining
    /// Combines, discarding the two mesh lists.
    void Combine(bool preserveOldMeshes);
    /// Combines the members into new objects below the combiner, reporting every combined member's mesh
    /// and the new meshes; preserveOldMeshes keeps the members (switched off) under a container instead of
    /// destroying their rendering components. Once combined, it only switches the combined form on and
    /// reports the kept members' and the combined meshes.
    void Combine(std::vector<Engine::Mesh*>& originalMeshes, std::vector<Engine::Mesh*>& combinedMeshes,
                 bool preserveOldMeshes = false);
    /// The combined renderers and colliders get enable, the kept members' the opposite.
    void ToggleCombinedMeshes(bool enable);
    /// ToggleCombinedMeshes(false).
    void Separate();

    // Settings
    bool mergeSubmeshes = true;
    bool includeChildren = true;
    bool onlyStatic = true;
    bool groupByMaterial = true;
    bool groupByLayer = true;
    /// Every group's material when not grouping by material, and that of members without a renderer.
    Engine::Ref<Engine::Material> material;
    /// Further members named by hand.
    std::vector<Engine::Ref<Engine::MeshFilter>> customMeshFilters;

    const std::vector<MeshProperties>& PreservedMeshProperties() const { return m_preservedMeshProperties; }
    const std::vector<MeshProperties>& CombinedMeshProperties() const { return m_combinedMeshProperties; }
    /// The container of kept members, or null.
    Engine::SceneObject* PreservedMeshesParent() const { return m_preservedMeshesParent.Get(); }

protected:
    /// Combines when combining at creation is set.
    void Awake() override;

private:
    /// The filters to combine, each once.
    std::vector<Engine::MeshFilter*> Candidates() const;
    bool Accepts(const Engine::MeshFilter& filter) const;
    std::vector<CombinerGroup> Group(const std::vector<Engine::MeshFilter*>& candidates) const;
    /// Makes the combined object of group and keeps or strips its members.
    void CombineGroup(const CombinerGroup& group, int number, bool preserve,
                      std::vector<Engine::Mesh*>& originalMeshes, std::vector<Engine::Mesh*>& combinedMeshes);
    /// Keeps a member switched off under the container, or strips its rendering components.
    void Retire(Engine::MeshFilter& filter, bool preserve);
    static void DestroyComponent(Engine::Component* component);

    bool m_combineOnCreate = true;
    bool m_preserveOnCreate = false;
    std::vector<MeshProperties> m_preservedMeshProperties;
    std::vector<MeshProperties> m_combinedMeshProperties;
    Engine::Ref<Engine::SceneObject> m_preservedMeshesParent;
    /// The meshes this combiner made.
    std::vector<std::unique_ptr<Engine::Mesh>> m_madeMeshes;
};

} // namespace Zemu::Graphics
