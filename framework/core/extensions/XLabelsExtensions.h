#pragma once

#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Zemu::Extensions
{

/// Label queries on a scene object, answered by its XLabels component when it has one.
struct XLabelsExtensions
{
    static bool HasLabel(const Engine::SceneObject& object, const std::string& label);
    static bool HasAnyLabel(const Engine::SceneObject& object, const std::vector<std::string>& labels);
    /// True without an XLabels component.
    static bool HasAllLabels(const Engine::SceneObject& object, const std::vector<std::string>& labels);
};

} // namespace Zemu::Extensions
