/*
 * Ties an item's place in Loca's refresh list to its lifetime; a copy registers under its own
 * address.
 */
#include "framework/core/localization/ILocaUpdate.h"

#include "framework/core/localization/Loca.h"

namespace Zemu::Localization
{

ILocaUpdate::ILocaUpdate()
{
    Loca::Register(this);
}

ILocaUpdate::ILocaUpdate(const ILocaUpdate&)
{
    Loca::Register(this);
}

ILocaUpdate::~ILocaUpdate()
{
    Loca::Unregister(this);
}

} // namespace Zemu::Localization
