#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that hears of a pointer coming over it or over an object below it that it encloses.
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& pointer) = 0;
};

} // namespace Engine
