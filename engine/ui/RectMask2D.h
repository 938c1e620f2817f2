#pragma once

#include "engine/core/Behaviour.h"

namespace Engine
{

/// Cuts the maskable graphics on its object and below it to its rectangle: they draw and catch the pointer
/// only inside it. Masks inside masks cut to the overlap; a mask on a turned canvas cuts to the box round
/// its rectangle on screen.
class RectMask2D : public Behaviour
{
public:
    static void Describe(TypeBuilder<RectMask2D>& type);
};

} // namespace Engine
