/*
 * Stores each reference as its position in m_targets, so one relay must do both the writing and
 * the reading.
 */
#include "engine/reflection/ReferenceRelay.h"

#include "engine/base/Object.h"

#include <nlohmann/json.hpp>

namespace Engine
{

nlohmann::json ReferenceRelay::WriteReference(const Object* target)
{
    if (!IsAlive(target))
        return nullptr;
    m_targets.push_back(target);
    return m_targets.size() - 1;
}

Object* ReferenceRelay::ReadReference(const nlohmann::json& stored)
{
    // A dead target was stored as null, which fails the number test here.
    if (!stored.is_number_unsigned() || stored.get<std::size_t>() >= m_targets.size())
        return nullptr;
    return Resolve(m_targets[stored.get<std::size_t>()]);
}

} // namespace Engine
