/*
 * Registers the id as the stored field "_uid", marked with the unique id attribute, after the data
 * asset base.
 */
#include "game/customization/AssetWithUniqueID.h"

#include "engine/reflection/FieldCodec.h"

void AssetWithUniqueID::Describe(Engine::TypeBuilder<AssetWithUniqueID>& type)
{
    type.Base<Engine::DataAsset>().Field("_uid", &AssetWithUniqueID::m_uid,
                                         {Engine::FieldAttribute{Engine::DataAsset::UNIQUE_ID, {}}});
}
