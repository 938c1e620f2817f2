#include "engine/core/Asset.h"

#include <algorithm>

namespace Engine
{
namespace
{
std::vector<Asset*>& Registry()
{
    static std::vector<Asset*> assets;
    return assets;
}
} // namespace

Asset::Asset(std::string name) : Object(std::move(name))
{
    Registry().push_back(this);
}

Asset::~Asset()
{
    std::erase(Registry(), this);
}

const std::vector<Asset*>& Asset::Loaded()
{
    return Registry();
}

} // namespace Engine
