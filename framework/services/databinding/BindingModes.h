#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu::DataBinding
{

/// Which way a linked pair copies: from A to B only, or both ways.
enum class BindingModes
{
    OneWay = 0,
    TwoWay = 1,
};

} // namespace Zemu::DataBinding

ENGINE_ENUM(Zemu::DataBinding::BindingModes, OneWay, TwoWay)
