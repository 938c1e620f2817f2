#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace Engine
{

/// A data object that lives outside scenes (settings, catalogs, palettes). Every live asset is findable
/// by type while it is loaded.
class Asset : public Object
{
public:
    explicit Asset(std::string name = {});
    ~Asset() override;

    /// Every loaded asset of type T (or derived from it), in the order they were made.
    template <class T>
    static std::vector<T*> LoadedOfType()
    {
        std::vector<T*> found;
        for (Asset* asset : Loaded())
            if (T* typed = dynamic_cast<T*>(asset); typed && asset->IsAlive())
                found.push_back(typed);
        return found;
    }
    static const std::vector<Asset*>& Loaded();

protected:
    void OnDestroyLater(float delaySeconds) override;
};

} // namespace Engine
