#pragma once

#include "engine/core/Asset.h"

namespace Zemu
{

/// An empty data asset that marks the framework's folder.
class SO_ZemuLibPath : public Engine::Asset
{
public:
    using Engine::Asset::Asset;
};

} // namespace Zemu
