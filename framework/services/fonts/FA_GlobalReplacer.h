#pragma once

#include "framework/core/singletons/SingletonAsset.h"

namespace Zemu::ParseAwesome
{

/// The icon font's shared data asset; it holds nothing of its own.
class FA_GlobalReplacer : public SingletonAsset<FA_GlobalReplacer>
{
public:
    using SingletonAsset<FA_GlobalReplacer>::SingletonAsset;
    static void Describe(Engine::TypeBuilder<FA_GlobalReplacer>& type);
};

} // namespace Zemu::ParseAwesome
