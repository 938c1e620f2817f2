#pragma once

namespace Zemu::Localization
{

/// A localized item: refreshed after every language load. Items register with Loca while they live.
class ILocaUpdate
{
public:
    virtual ~ILocaUpdate();
    virtual void Update() = 0;

protected:
    ILocaUpdate();
    ILocaUpdate(const ILocaUpdate&);
    ILocaUpdate& operator=(const ILocaUpdate&) { return *this; }
};

} // namespace Zemu::Localization
