#pragma once

namespace Engine
{

struct PointerEventData;

/// A behaviour that hears of a pointer pressed over its object's 2D collider, or over a collider below its
/// object when no object between them handles presses (the nearest handler up the hierarchy takes it).
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

} // namespace Engine
