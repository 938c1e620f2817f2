#pragma once

namespace Engine
{

struct PointerEventData;

/// A behaviour that hears of a pointer pressed and released over 2D colliders for which it is the nearest
/// click handler up the hierarchy (its object's own, or those below it without a nearer handler).
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

} // namespace Engine
