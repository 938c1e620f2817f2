#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that hears of a drag beginning on it: the pointer moved past the drag threshold while
/// pressed. It may hand the drag on by setting pointer.pointerDrag to another object.
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& pointer) = 0;
};

} // namespace Engine
