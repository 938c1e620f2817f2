#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that hears of the wheel turned over it (pointer.scrollDelta).
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& pointer) = 0;
};

} // namespace Engine
