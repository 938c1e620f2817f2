#pragma once

namespace Zemu
{

/// The older singleton protocol: make sure the instance is published.
class ISingletonBehaviour
{
public:
    virtual ~ISingletonBehaviour() = default;
    virtual void EnsureInstance() = 0;
};

} // namespace Zemu
