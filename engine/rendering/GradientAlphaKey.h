#pragma once

namespace Engine
{

template <class T>
class TypeBuilder;

/// An opacity at a place of a gradient (time 0..1).
struct GradientAlphaKey
{
    float alpha = 1.0f;
    float time = 0.0f;

    static void Describe(TypeBuilder<GradientAlphaKey>& type);
};

} // namespace Engine
