/*
 * Offers paired read and write helpers for a component's active flag and a transform's local Z
 * rotation, plus Roman numerals. The transform overloads of Active pass on to the component ones,
 * and both rotation helpers read angles through WrappedEuler.
 */
#include "game/extensions/Extensions.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace
{

/// An angle brought into 0 up to 360; a value a rounding step below 0 counts as 0.
float Wrapped(float degrees)
{
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below, while 450 gives 90.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in a float, which must read
    // as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Engine::Vector3 WrappedEuler(const Engine::Transform& transform)
{
    Engine::Vector3 euler = transform.LocalEulerAngles();
    return {Wrapped(euler.x), Wrapped(euler.y), Wrapped(euler.z)};
}

} // namespace

bool Extensions::Active(const Engine::Component& component)
{
    return component.GetSceneObject() && component.GetSceneObject()->ActiveSelf();
}

void Extensions::Active(Engine::Component& component, bool value)
{
    if (Engine::SceneObject* object = component.GetSceneObject())
        object->SetActive(value);
}

bool Extensions::Active(const Engine::Transform& transform)
{
    // The cast selects the component overload; without it this would call itself endlessly.
    return Active(static_cast<const Engine::Component&>(transform));
}

void Extensions::Active(Engine::Transform& transform, bool value)
{
    Active(static_cast<Engine::Component&>(transform), value);
}

float Extensions::LocalRotationZ(const Engine::Transform& transform)
{
    return WrappedEuler(transform).z;
}

void Extensions::LocalRotationZ(Engine::Transform& transform, float newZ)
{
    Engine::Vector3 euler = WrappedEuler(transform);
    // X and Y go back in wrapped form, while newZ is passed on as given.
    transform.SetLocalEulerAngles({euler.x, euler.y, newZ});
}

std::string Extensions::ToRomanNumeral(int value)
{
    // Must stay in descending order, pairs like CM included, because the loop takes the largest
    // amount that fits: 1994 gives M, CM, XC, IV.
    static const std::pair<int, const char*> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (value < 0)
        throw std::out_of_range("Please use a positive integer greater than zero.");
    std::string text;
    for (const auto& [amount, letters] : numerals)
        while (value >= amount)
        {
            text += letters;
            value -= amount;
        }
    return text;
}
