/*
 * Runs the registration function of each engine area in one fixed sequence, core first and UI
 * last; a new area joins by including its header and adding its call here.
 */
#include "engine/registration/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/files/FileTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/UITypes.h"

namespace Engine
{

void RegisterEngineTypes()
{
    RegisterCoreTypes();
    RegisterFileTypes();
    RegisterSceneTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterRenderingTypes();
    RegisterPhysicsTypes();
    RegisterUITypes();
}

} // namespace Engine
