#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Scenes
{

/// An object of a scene document being built: its name, layer, active flag, transform and components, each
/// with the id that references to it use ({"ref": id}), and its children.
class SceneNode
{
public:
    /// The layer of every UI object.
    static constexpr int UI_LAYER = 5;

    SceneNode(std::string name, long long& nextId, bool rect);

    /// A child with a plain transform.
    SceneNode& Child(const std::string& name);
    /// A UI child whose rectangle spans anchorMin..anchorMax of its parent, grown by sizeDelta, with its
    /// pivot at position from the anchors' reference point.
    SceneNode& Ui(const std::string& name, const Engine::Vector2& anchorMin, const Engine::Vector2& anchorMax,
                  const Engine::Vector2& position = {}, const Engine::Vector2& sizeDelta = {},
                  const Engine::Vector2& pivot = {0.5f, 0.5f});
    /// A UI child of size at position from its parent's centre.
    SceneNode& UiAt(const std::string& name, const Engine::Vector2& position, const Engine::Vector2& size);
    /// The child named name (made as a plain child when missing).
    SceneNode& ChildNamed(const std::string& name);
    /// A UI child filling its parent.
    SceneNode& UiFill(const std::string& name);

    /// Adds a component of T with stored fields; returns its id.
    template <class T>
    long long Add(Engine::Json fields = Engine::Json::object(), bool enabled = true)
    {
        return Add(Engine::TypeInfo::Of<T>().QualifiedName(), std::move(fields), enabled);
    }
    long long Add(const std::string& type, Engine::Json fields, bool enabled);
    /// Sets a stored field of the component id added before.
    void Set(long long component, const std::string& field, Engine::Json value);
    /// Sets a stored field of the transform.
    void SetTransform(const std::string& field, Engine::Json value)
    {
        m_transformFields[field] = std::move(value);
    }

    long long Id() const { return m_id; }
    long long TransformId() const { return m_transformId; }
    /// The id of the component of type added before (the first one); -1 when there is none.
    template <class T>
    long long ComponentId() const
    {
        return ComponentId(Engine::TypeInfo::Of<T>().QualifiedName());
    }
    long long ComponentId(const std::string& type) const;
    const std::string& Name() const { return m_name; }
    void SetActive(bool active) { m_active = active; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// Adds an already written object (a template's) as a child.
    void AddWritten(Engine::Json object) { m_written.push_back(std::move(object)); }

    /// The object in the scene file format.
    Engine::Json Write() const;
    /// Every problem of the node and its children: unknown component types and fields.
    std::vector<std::string> Check() const;

private:
    struct Component
    {
        std::string type;
        long long id;
        bool enabled;
        Engine::Json fields;
    };

    std::string m_name;
    long long& m_nextId;
    long long m_id;
    long long m_transformId;
    bool m_rect;
    bool m_active = true;
    int m_layer = 0;
    std::string m_tag = "Untagged";
    Engine::Json m_transformFields = Engine::Json::object();
    std::vector<Component> m_components;
    std::vector<std::unique_ptr<SceneNode>> m_children;
    std::vector<Engine::Json> m_written;
};

// Stored values
Engine::Json Ref(long long id);
Engine::Json Vec(const Engine::Vector2& v);
Engine::Json Col(const Engine::Color& c);
/// A packed resource of type kind at path.
Engine::Json Resource(const std::string& path, const std::string& kind);
/// A listener calling method of the component id, with no argument.
Engine::Json Call(long long target, const std::string& method);

} // namespace Scenes
