#pragma once

namespace Engine
{

/// A wait condition of one's own: the routine waits while KeepWaiting answers true, asked once a frame.
class CustomWait
{
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

} // namespace Engine
