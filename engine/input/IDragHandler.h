#pragma once

namespace Engine
{

struct PointerEventData;

/// A UI object that follows a drag on it: every frame the pressed pointer moves.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& pointer) = 0;
};

} // namespace Engine
