#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::Factory
{

/// The keys of XFactory; a project adds its own members.
enum class XFactoryTypes : std::int32_t
{
    Unknown = 0,
};

} // namespace Zemu::Factory

ENGINE_ENUM(Zemu::Factory::XFactoryTypes, Unknown)
