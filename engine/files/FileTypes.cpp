/*
 * Describes both asset classes so that their names can be looked up, then ties the data assets'
 * extension to DataAsset::Load.
 */
#include "engine/files/FileTypes.h"

#include "engine/files/DataAsset.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine
{

void RegisterFileTypes()
{
    TypeInfo::Of<TextAsset>();
    TypeInfo::Of<DataAsset>();
    Resources::RegisterLoader(typeid(DataAsset), {DataAsset::EXTENSION}, DataAsset::Load);
}

} // namespace Engine
