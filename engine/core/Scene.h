#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;

/// A loaded scene: a name and its ordered root objects, which it owns.
class Scene
{
public:
    explicit Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int Handle() const { return m_handle; }
    /// True from the end of its loading until it starts to unload.
    bool IsLoaded() const { return m_loaded; }
    /// Live root objects in order.
    std::vector<SceneObject*> RootObjects() const;
    int RootCount() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    friend class InstantiationAccess;

    int IndexOf(const SceneObject* root) const;
    /// Destroys every root at once, running destruction handlers.
    void DestroyAll();

    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

} // namespace Engine
