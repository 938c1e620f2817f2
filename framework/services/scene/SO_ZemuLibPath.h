#pragma once

#include "engine/files/DataAsset.h"

namespace Zemu
{

/// An empty data asset that marks the framework's folder.
class SO_ZemuLibPath : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<SO_ZemuLibPath>& type);
};

} // namespace Zemu
