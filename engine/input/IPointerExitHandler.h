#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that hears of a pointer leaving it (and every object below it).
class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& pointer) = 0;
};

} // namespace Engine
