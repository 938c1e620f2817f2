#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Support
{

/// A new object under parent with a rect transform anchored at the parent's lower-left corner, covering
/// (x, y, width, height) of it.
inline Engine::RectTransform* PlaceRect(const std::string& name, Engine::SceneObject* parent, float x,
                                        float y, float width, float height)
{
    auto* rect = Engine::SceneObject::Create(name, parent)->ReplaceTransform<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({width, height});
    rect->SetAnchoredPosition({x, y});
    return rect;
}

/// A new object under parent with a rect transform stretched over the parent less inset on every side.
inline Engine::RectTransform* StretchRect(const std::string& name, Engine::SceneObject* parent,
                                          float inset = 0)
{
    auto* rect = Engine::SceneObject::Create(name, parent)->ReplaceTransform<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-2 * inset, -2 * inset});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

} // namespace Support
