/*
 * Builds a tree of scene objects in memory and turns it into JSON. Nodes are made through their
 * parent, which owns them, and all nodes of a tree draw their ids from one shared counter, so an
 * id passed to Ref or Call points at one target. Type and field names are stored as given; Check
 * compares them with the registered types afterwards, and Write then produces the document
 * recursively.
 */
#include "tools/scene/SceneNode.h"

namespace Scenes
{

// Takes two ids from the counter: with the counter at 1, the object gets 1, its transform 2, and
// the next node or component 3. The counter is kept by reference, so it must outlive the node.
SceneNode::SceneNode(std::string name, long long& nextId, bool rect)
    : m_name(std::move(name)), m_nextId(nextId), m_id(nextId++), m_transformId(nextId++), m_rect(rect),
      m_layer(rect ? UI_LAYER : 0)
{
}

SceneNode& SceneNode::Child(const std::string& name)
{
    // Each child sits behind its own pointer, so references returned earlier stay valid while the
    // vector grows.
    m_children.push_back(std::make_unique<SceneNode>(name, m_nextId, false));
    return *m_children.back();
}

SceneNode& SceneNode::Ui(const std::string& name, const Engine::Vector2& anchorMin,
                         const Engine::Vector2& anchorMax, const Engine::Vector2& position,
                         const Engine::Vector2& sizeDelta, const Engine::Vector2& pivot)
{
    m_children.push_back(std::make_unique<SceneNode>(name, m_nextId, true));
    SceneNode& child = *m_children.back();
    child.m_transformFields = {{"anchorMin", Vec(anchorMin)},
                               {"anchorMax", Vec(anchorMax)},
                               {"anchoredPosition", Vec(position)},
                               {"sizeDelta", Vec(sizeDelta)},
                               {"pivot", Vec(pivot)}};
    return child;
}

SceneNode& SceneNode::UiAt(const std::string& name, const Engine::Vector2& position,
                           const Engine::Vector2& size)
{
    // With both anchors on the parent's centre the anchored span is zero, so sizeDelta is the size
    // itself.
    return Ui(name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

SceneNode& SceneNode::ChildNamed(const std::string& name)
{
    // Looks at direct children only; with duplicate names the one added first is returned.
    for (const std::unique_ptr<SceneNode>& child : m_children)
        if (child->m_name == name)
            return *child;
    return Child(name);
}

SceneNode& SceneNode::UiFill(const std::string& name)
{
    // The anchors span the whole parent and sizeDelta stays zero, so the child follows the
    // parent's size.
    return Ui(name, {0, 0}, {1, 1});
}

long long SceneNode::Add(const std::string& type, Engine::Json fields, bool enabled)
{
    m_components.push_back({type, m_nextId++, enabled, std::move(fields)});
    return m_components.back().id;
}

void SceneNode::Set(long long component, const std::string& field, Engine::Json value)
{
    // The component must belong to this node: an id that isn't found here changes nothing and
    // gives no report. Setting a field again replaces its value.
    for (Component& added : m_components)
        if (added.id == component)
            added.fields[field] = std::move(value);
}

long long SceneNode::ComponentId(const std::string& type) const
{
    for (const Component& added : m_components)
        if (added.type == type)
            return added.id;
    return -1;
}

Engine::Json SceneNode::Write() const
{
    Engine::Json components = Engine::Json::array();
    // The list starts as an explicit array, so a node without components still writes an empty
    // one.
    for (const Component& component : m_components)
        components.push_back({{"type", component.type},
                              {"id", component.id},
                              {"enabled", component.enabled},
                              {"fields", component.fields}});
    Engine::Json children = Engine::Json::array();
    for (const std::unique_ptr<SceneNode>& child : m_children)
        children.push_back(child->Write());
    // Objects already written go in unchanged after the built children, whichever were added
    // first.
    for (const Engine::Json& written : m_written)
        children.push_back(written);
    return {{"id", m_id},
            {"name", m_name},
            {"tag", m_tag},
            {"layer", m_layer},
            {"active", m_active},
            {"transform",
             {{"type", m_rect ? "Engine.RectTransform" : "Engine.Transform"},
              {"id", m_transformId},
              {"fields", m_transformFields}}},
            {"components", components},
            {"children", children}};
}

std::vector<std::string> SceneNode::Check() const
{
    std::vector<std::string> problems;
    for (const Component& component : m_components)
    {
        // The types must be registered before this lookup. For an unknown type there are no fields
        // to compare with, so its fields are skipped, but the remaining components are still
        // checked.
        const Engine::TypeInfo* type = Engine::TypeInfo::Find(component.type);
        if (!type || !type->IsComponent())
        {
            problems.push_back(m_name + ": no component type '" + component.type + "'");
            continue;
        }
        for (const auto& [field, value] : component.fields.items())
            if (!type->Field(field))
                problems.push_back(m_name + ": " + component.type + " has no stored field '" + field + "'");
    }
    for (const std::unique_ptr<SceneNode>& child : m_children)
    {
        std::vector<std::string> inner = child->Check();
        problems.insert(problems.end(), inner.begin(), inner.end());
    }
    return problems;
}

Engine::Json Ref(long long id)
{
    // The outer braces make an object of one key: Ref(7) gives {"ref": 7}.
    return {{"ref", id}};
}

Engine::Json Vec(const Engine::Vector2& v)
{
    return Engine::Json::array({v.x, v.y});
}

Engine::Json Col(const Engine::Color& c)
{
    return Engine::Json::array({c.r, c.g, c.b, c.a});
}

Engine::Json Resource(const std::string& path, const std::string& kind)
{
    return {{"resource", path}, {"kind", kind}};
}

Engine::Json Call(long long target, const std::string& method)
{
    return {{"target", Ref(target)}, {"method", method}};
}

} // namespace Scenes
