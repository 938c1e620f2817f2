#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine
{
class Component;
class RectTransform;
} // namespace Engine

namespace Brindlet::UI
{

/// The game's small UI operations.
struct UI_Extensions
{
    /// True when every active canvas group (an enabled one on an active object) on the button's object and
    /// its ancestors is interactable; true when there is none.
    static bool IsCanvasGroupInteractable(const Engine::Component& button);
    /// The pointer's screen position in the world of the main camera, x and y.
    static Engine::Vector2 WorldMousePosition();
    /// From the rectangle's world corners: x and y of the first (bottom-left) one, width and height the
    /// absolute differences to the third (top-right).
    static Engine::Rect ToWorldSpaceRect(const Engine::RectTransform& rectTransform);
    /// colour with its alpha replaced.
    static Engine::Color GetCopyWithAlpha(const Engine::Color& colour, float alpha);
};

} // namespace Brindlet::UI
