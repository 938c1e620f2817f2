/*
 * Resolves its key at construction and on each key change; a key filled in from stored data waits
 * for the first read or update.
 */
#include "framework/core/localization/LocalizedString.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Localization
{

LocalizedString::LocalizedString(std::string key) : m_key(std::move(key))
{
    Update();
}

void LocalizedString::Describe(Engine::TypeBuilder<LocalizedString>& type)
{
    type.Field("_key", &LocalizedString::m_key);
}

void LocalizedString::ChangeKey(std::string newKey)
{
    m_key = std::move(newKey);
    Update();
}

} // namespace Zemu::Localization
