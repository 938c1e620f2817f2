/*
 * Takes over a template's root; the destructor stands here, where SceneObject is complete.
 */
#include "engine/scene/Template.h"

#include "engine/core/SceneObject.h"

namespace Engine
{

Template::Template(std::string name, std::unique_ptr<SceneObject> root)
    : Asset(std::move(name)), m_root(std::move(root))
{
}

Template::~Template() = default;

} // namespace Engine
