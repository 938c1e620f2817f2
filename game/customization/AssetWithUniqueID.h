#pragma once

#include "engine/files/DataAsset.h"

#include <string>

/// A data asset with a unique id that is part of its stored form: the key under which the game's files name
/// it. Ids are valid in XML element names and none occurs inside another; an asset file that leaves its id
/// empty gets a stable one made from its path.
class AssetWithUniqueID : public Engine::DataAsset
{
public:
    static void Describe(Engine::TypeBuilder<AssetWithUniqueID>& type);

    const std::string& UID() const { return m_uid; }

private:
    std::string m_uid;
};
