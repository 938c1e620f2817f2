/*
 * Destroys an engine object, moving up to the scene object when given a transform.
 */
#include "framework/core/extensions/EngineObjectExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zemu::Extensions
{

void EngineObjectExtensions::DestroySelf(Engine::Object* object, bool useSceneObject)
{
    (void)useSceneObject;
    // Null fails this cast and goes on to the plain Destroy.
    if (auto* transform = dynamic_cast<Engine::Transform*>(object))
    {
        Engine::Object::Destroy(transform->GetSceneObject());
        return;
    }
    Engine::Object::Destroy(object);
}

} // namespace Zemu::Extensions
