#include "engine/core/Asset.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine
{
namespace
{
/// Never freed: assets held in other static stores (the resource cache) leave it at program exit,
/// after ordinary statics are gone.
std::vector<Asset*>& Registry()
{
    static auto* assets = new std::vector<Asset*>();
    return *assets;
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

void Asset::OnDestroyLater(float delaySeconds)
{
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->DestroyLater(*this, delaySeconds);
}

} // namespace Engine
