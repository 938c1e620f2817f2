#pragma once

#include "engine/math/Color.h"

namespace Zemu::UI
{

/// Something that takes a colour broadcast to its colour group.
class IColorable
{
public:
    virtual ~IColorable() = default;
    /// The colour group; negative groups of a broadcast reach every colourable.
    virtual int Group() const = 0;
    /// Takes the colour when group is negative or this colourable's own.
    virtual void SetColor(const Engine::Color& color, int group = -1) = 0;
};

} // namespace Zemu::UI
