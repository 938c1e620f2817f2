#pragma once

namespace Zemu::Pooling
{

/// A component of a pooled object that learns when its object is handed out and taken back.
class IPoolComponent
{
public:
    virtual ~IPoolComponent() = default;
    /// The object was just handed out (still inactive).
    virtual void OnInstanceGet() = 0;
    /// The object was just taken back (already inactive).
    virtual void OnInstanceReturn() = 0;

protected:
    IPoolComponent() = default;
    IPoolComponent(const IPoolComponent&) = default;
    IPoolComponent& operator=(const IPoolComponent&) = default;
};

} // namespace Zemu::Pooling
