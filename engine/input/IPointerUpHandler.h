#pragma once

namespace Engine
{

struct PointerEventData;

/// A behaviour that hears of the release of a pointer pressed over its object's 2D collider, or over a
/// collider below its object without a nearer handler of releases, wherever the pointer is released.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

} // namespace Engine
