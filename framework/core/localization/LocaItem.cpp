/*
 * Keeps the resolved text beside a flag that records whether a look-up has happened, since an
 * empty optional is also a valid result and can't serve as the marker.
 */
#include "framework/core/localization/LocaItem.h"

#include "framework/core/localization/Loca.h"

namespace Zemu::Localization
{

LocaItem::LocaItem(const LocaItem& other)
    : ILocaUpdate(other), m_value(other.m_value), m_initializedValue(other.m_initializedValue)
{
}

LocaItem& LocaItem::operator=(const LocaItem& other)
{
    m_value = other.m_value;
    m_initializedValue = other.m_initializedValue;
    return *this;
}

const std::optional<std::string>& LocaItem::Value()
{
    if (!m_initializedValue)
        Update();
    return m_value;
}

bool LocaItem::HasValue()
{
    if (Key().empty())
        return false;
    const std::optional<std::string>& value = Value();
    return value && !value->empty();
}

std::string LocaItem::ToString()
{
    return Value().value_or("");
}

void LocaItem::Update()
{
    m_value = Loca::Get(Key());
    // Set before the listeners run: one that reads Value() would otherwise call Update again
    // without end.
    m_initializedValue = true;
    onUpdate.Invoke();
}

} // namespace Zemu::Localization
