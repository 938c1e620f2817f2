#pragma once

namespace Engine
{

struct PointerEventData;

/// A behaviour that hears of a pointer pressed over its object (a UI graphic or a 2D collider), or over one
/// below its object when no object between them handles presses (the nearest handler up the hierarchy takes
/// it).
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

} // namespace Engine
