#pragma once

#include "engine/core/Asset.h"

#include <memory>

namespace Engine
{

class SceneObject;

/// A template object held outside every scene: its components stay asleep until it is instantiated.
/// Packed templates are files ending in ".template" in the resources folder.
class Template : public Asset
{
public:
    Template(std::string name, std::unique_ptr<SceneObject> root);
    ~Template() override;

    /// The template's root object.
    SceneObject* Root() const { return m_root.get(); }

private:
    std::unique_ptr<SceneObject> m_root;
};

} // namespace Engine
