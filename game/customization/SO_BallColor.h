/*
 * Adds one colour to the shop item, filled through the registered field and read-only to callers.
 */
#pragma once

#include "engine/math/Color.h"
#include "game/customization/SO_CustomizationItem.h"

/// A colour for the balls.
class SO_BallColor : public SO_CustomizationItem
{
public:
    static void Describe(Engine::TypeBuilder<SO_BallColor>& type);

    const Engine::Color& Color() const { return m_color; }

private:
    Engine::Color m_color;
};
