/*
 * Holds the values by value, so a snapshot outlives the rectangle it was taken from.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine
{
class RectTransform;
}

namespace Zemu::UI
{

/// A plain snapshot of a UI rectangle's values.
struct RectTransformData
{
    // Reads no rectangle; each field gets its own type's default.
    RectTransformData() = default;
    /// Copies rect's current values.
    explicit RectTransformData(const Engine::RectTransform& rect);

    static void Describe(Engine::TypeBuilder<RectTransformData>& type);

    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    // Offsets are distances from the anchors, so they mean little without the anchors above.
    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;
    Engine::Vector2 anchoredPos;
    Engine::Vector2 sizeDelta;
    Engine::Vector2 pivot;
    Engine::Quaternion localRotation;
    Engine::Vector3 localScale;
};

} // namespace Zemu::UI
