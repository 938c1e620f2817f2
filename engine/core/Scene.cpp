/*
 * Keeps a scene's root objects in order, hides dead roots still waiting in the list from callers,
 * and tears all the trees down together.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine
{

Scene::Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}

Scene::~Scene()
{
    m_roots.clear();
}

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots)
        if (root->IsAlive())
            roots.push_back(root.get());
    return roots;
}

int Scene::RootCount() const
{
    return static_cast<int>(RootObjects().size());
}

int Scene::IndexOf(const SceneObject* root) const
{
    for (std::size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == root)
            return static_cast<int>(i);
    return -1;
}

void Scene::DestroyAll()
{
    m_loaded = false;
    std::vector<SceneObject*> roots;
    for (const auto& root : m_roots)
        roots.push_back(root.get());
    // Every tree is marked dead before the first handler runs, so a handler that looks at another
    // root of this scene already finds it dead. The memory stays valid until the clear below.
    for (SceneObject* root : roots)
        root->MarkTreeDead();
    for (SceneObject* root : roots)
        Lifecycle::RunDestroyHandlers(*root);
    m_roots.clear();
}

} // namespace Engine
