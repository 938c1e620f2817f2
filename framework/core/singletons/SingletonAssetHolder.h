#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace Zemu
{

/// Keeps the singleton assets it references loaded, by keeping its scene object alive across scene loads.
class SingletonAssetHolder : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SingletonAssetHolder>& type);

    const std::vector<Engine::Ref<Engine::Asset>>& SingletonObjects() const { return m_singletonObjects; }
    void SetSingletonObjects(std::vector<Engine::Ref<Engine::Asset>> objects)
    {
        m_singletonObjects = std::move(objects);
    }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Asset>> m_singletonObjects;
};

} // namespace Zemu
