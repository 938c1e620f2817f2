#pragma once

#include "engine/math/Rect.h"

namespace Engine
{
class Component;
}

namespace Zemu::Extensions
{

/// Canvas-group and texture questions of UI elements.
struct UI_Extensions
{
    /// True when every canvas group on the button's object and its active ancestors is interactable (also
    /// when there is none), whether the group is enabled or not and whatever it says of its parents.
    static bool IsCanvasGroupInteractable(const Engine::Component& button);
    /// (0, 0, width, height) of any texture that reports Width() and Height().
    template <class Texture>
    static Engine::Rect GetTextureRect(const Texture& texture)
    {
        return {0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    }
};

} // namespace Zemu::Extensions
