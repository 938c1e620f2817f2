#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that hears of a drag on it ending: the pointer was released.
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& pointer) = 0;
};

} // namespace Engine
