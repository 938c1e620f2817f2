#pragma once

namespace Engine
{
class SceneObject;
}

namespace Zemu::Extensions
{

/// Operations on scene objects.
struct SceneObjectExtensions
{
    /// Sets the object's own active flag to the opposite of its own current flag.
    static void ToggleActive(Engine::SceneObject& object);
};

} // namespace Zemu::Extensions
