/*
 * Stateless helpers for UI code: a check of the canvas groups above a component, the pointer in
 * world space, a rectangle's world bounds and a colour with another alpha.
 */
#include "game/ui/UI_Extensions.h"

#include "framework/core/helpers/UI_Helper.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Brindlet::UI
{

bool UI_Extensions::IsCanvasGroupInteractable(const Engine::Component& button)
{
    // One blocking group at any level is enough to refuse; groups that aren't active and enabled
    // have no say, and without any group the answer is true.
    for (const Engine::CanvasGroup* group : button.GetComponentsInParent<Engine::CanvasGroup>())
        if (group->IsActiveAndEnabled() && !group->Interactable())
            return false;
    return true;
}

Engine::Vector2 UI_Extensions::WorldMousePosition()
{
    return Zemu::Helpers::UI_Helper::WorldMousePosition();
}

Engine::Rect UI_Extensions::ToWorldSpaceRect(const Engine::RectTransform& rectTransform)
{
    // Corners 0 and 2 are diagonally opposite: (1, 2) and (4, 3) give a rectangle at (1, 2), 3
    // wide and 1 high.
    std::array<Engine::Vector3, 4> corners = rectTransform.GetWorldCorners();
    return {corners[0].x, corners[0].y, std::fabs(corners[2].x - corners[0].x),
            std::fabs(corners[2].y - corners[0].y)};
}

Engine::Color UI_Extensions::GetCopyWithAlpha(const Engine::Color& colour, float alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

} // namespace Brindlet::UI
