/*
 * Describes the asset to reflection through its singleton base, adding no fields.
 */
#include "framework/services/fonts/FA_GlobalReplacer.h"

namespace Zemu::ParseAwesome
{

void FA_GlobalReplacer::Describe(Engine::TypeBuilder<FA_GlobalReplacer>& type)
{
    type.Base<SingletonAsset<FA_GlobalReplacer>>();
}

} // namespace Zemu::ParseAwesome
