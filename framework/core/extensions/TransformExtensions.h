#pragma once

#include "framework/core/extensions/Axis.h"

#include "engine/base/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Zemu::Extensions
{

/// Children, siblings, per-axis pose accessors and turning on the ground plane for transforms.
/// The per-axis operations take X, Y or Z; any other axis throws std::invalid_argument
/// ("Axis {0} is not valid for this operation.") before anything changes.
struct TransformExtensions
{
    /// The siblings of a transform, read from the hierarchy anew each time an enumeration begins.
    class SiblingSequence
    {
    public:
        class Iterator
        {
        public:
            using value_type = Engine::Transform*;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            explicit Iterator(std::shared_ptr<const std::vector<Engine::Transform*>> siblings)
                : m_siblings(std::move(siblings))
            {
            }
            Engine::Transform* operator*() const { return (*m_siblings)[m_index]; }
            Iterator& operator++()
            {
                ++m_index;
                return *this;
            }
            void operator++(int) { ++m_index; }
            bool operator==(std::default_sentinel_t) const
            {
                return !m_siblings || m_index >= m_siblings->size();
            }

        private:
            std::shared_ptr<const std::vector<Engine::Transform*>> m_siblings;
            std::size_t m_index = 0;
        };

        SiblingSequence(const Engine::Transform& self, bool includeSelf)
            : m_self(&self), m_includeSelf(includeSelf)
        {
        }
        /// Reads the siblings now: the parent's children, or the root objects of the scene for a root.
        Iterator begin() const;
        std::default_sentinel_t end() const { return {}; }

    private:
        Engine::Ref<const Engine::Transform> m_self;
        bool m_includeSelf;
    };

    // Hierarchy
    /// The direct children in child order.
    static std::vector<Engine::Transform*> GetChildren(const Engine::Transform& transform);
    /// The direct children whose object's own active flag is set (the parents' state is not consulted).
    static std::vector<Engine::Transform*> GetActiveChildren(const Engine::Transform& transform);
    static int GetActiveChildCount(const Engine::Transform& transform);
    /// The children of self's parent, or the root objects of self's scene in scene order; self only with
    /// includeSelf. Lazy: each enumeration reads the hierarchy as it is then.
    static SiblingSequence GetSiblings(const Engine::Transform& self, bool includeSelf);
    /// With a parent, the parent's child look-up by name; else the first root object of self's scene named
    /// exactly name. Null when none.
    static Engine::Transform* FindSibling(const Engine::Transform& self, const std::string& name);

    // Per-axis reading
    static float GetPosition(const Engine::Transform& transform, Axis axis);
    static float GetLocalPosition(const Engine::Transform& transform, Axis axis);
    /// An Euler angle in degrees, as the transform reports it (0..360).
    static float GetRotation(const Engine::Transform& transform, Axis axis);
    static float GetLocalRotation(const Engine::Transform& transform, Axis axis);
    static float GetLossyScale(const Engine::Transform& transform, Axis axis);
    static float GetLocalScale(const Engine::Transform& transform, Axis axis);

    // Per-axis writing (the other two components stay)
    static void SetPosition(Engine::Transform& transform, Axis axis, float value);
    static void SetLocalPosition(Engine::Transform& transform, Axis axis, float value);
    static void SetLocalScale(Engine::Transform& transform, Axis axis, float value);
    /// Replaces one Euler angle of the world rotation and sets the rotation from the three angles.
    static void SetRotation(Engine::Transform& transform, Axis axis, float degrees);
    static void SetLocalRotation(Engine::Transform& transform, Axis axis, float degrees);

    // World scale
    /// The local scale becomes scale divided component by component by the parent's world scale.
    static void SetLossyScale(Engine::Transform& transform, const Engine::Vector3& scale);
    /// The local scale on axis becomes value divided by the parent's world scale on that axis.
    static void SetLossyScale(Engine::Transform& transform, Axis axis, float value);

    // Turning
    /// Turns the forward axis about the up axis by at most maxAngleDelta degrees towards targetPosition;
    /// remainingAngle gets the degrees still to turn (0, unturned, when the target lies straight above or
    /// below).
    static void RotateTowardsXZ(Engine::Transform& transform, const Engine::Vector3& targetPosition,
                                float maxAngleDelta, float& remainingAngle);
};

} // namespace Zemu::Extensions
