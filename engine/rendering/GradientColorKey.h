#pragma once

#include "engine/math/Color.h"

namespace Engine
{

template <class T>
class TypeBuilder;

/// A colour at a place of a gradient (time 0..1); its alpha is not used.
struct GradientColorKey
{
    Color color = Color::White();
    float time = 0.0f;

    static void Describe(TypeBuilder<GradientColorKey>& type);
};

} // namespace Engine
