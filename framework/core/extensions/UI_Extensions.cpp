/*
 * Answers whether a UI element may be used by asking the canvas groups found from it upwards; one
 * non-interactable group decides.
 */
#include "framework/core/extensions/UI_Extensions.h"

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Zemu::Extensions
{

bool UI_Extensions::IsCanvasGroupInteractable(const Engine::Component& button)
{
    for (const Engine::CanvasGroup* group : button.GetComponentsInParent<Engine::CanvasGroup>())
        if (!group->Interactable())
            return false;
    return true;
}

} // namespace Zemu::Extensions
