#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Engine
{

/// What an event of an animation clip hands to the method it calls: a float and an object.
struct AnimationEvent
{
    float floatParameter = 0;
    /// Reads as null once the object is destroyed.
    Ref<Object> objectReferenceParameter;
};

} // namespace Engine
