/*
 * Start-up step for a loose body, which counts on the controller already having its current level:
 * otherwise the body is neither moved in the hierarchy nor added to the controller's list.
 */
#include "game/board/MoveableObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/LevelGrid.h"
#include "game/flow/GameController.h"

void MoveableObject::Describe(Engine::TypeBuilder<MoveableObject>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Rigidbody2D>();
}

void MoveableObject::Start()
{
    GameController* controller = GameController::Instance.Get();
    LevelGrid* level = controller ? controller->CurrentLevel.Get() : nullptr;
    if (!level)
    {
        Engine::Log::Warning(
            "MoveableObject '" + Name() + "' started without a current level; it stays unregistered.", this);
        return;
    }
    Engine::SceneObject* objects = level->GetSceneObject()->Find("Objects");
    // The first body to start creates the node; later ones find it by name and share it.
    if (!objects)
        objects = Engine::SceneObject::Create("Objects", level->GetSceneObject());
    GetSceneObject()->SetParent(objects, true);
    controller->MoveableObjects.emplace_back(GetComponent<Engine::Rigidbody2D>());
}
