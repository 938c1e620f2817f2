#pragma once

namespace Engine
{

/// Something on an object that can take the object out of its parent's layout.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Engine
