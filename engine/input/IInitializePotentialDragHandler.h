#pragma once

namespace Engine
{

struct PointerEventData;

/// The drag handler a press found, told at the press that a drag may follow; it may turn the drag threshold
/// off (useDragThreshold).
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& pointer) = 0;
};

} // namespace Engine
