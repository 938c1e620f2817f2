#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

namespace Engine
{

/// A handle to one element of an XmlDocument; empty when it names none. Valid while its document lives.
class XmlElement
{
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node_struct* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlElement& other) const { return m_node == other.m_node; }

    // Name and value
    std::string Name() const;
    void SetName(std::string_view name);
    /// The text inside the element, its descendants' text included.
    std::string Value() const;
    /// Replaces the element's content by text.
    void SetValue(std::string_view text);
    /// The element's markup as its document writes it, indented from its own tag (`<Jewels kind="gem" />`).
    std::string ToString() const;

    // Children
    /// The first child element of that name, or an empty handle.
    XmlElement Element(std::string_view name) const;
    std::vector<XmlElement> Elements() const;
    std::vector<XmlElement> Elements(std::string_view name) const;
    /// Appends a child element holding text (none for an empty text).
    XmlElement AddElement(std::string_view name, std::string_view text = {});
    /// Inserts a child element holding text right after previous, or first when previous is empty.
    XmlElement InsertElementAfter(const XmlElement& previous, std::string_view name,
                                  std::string_view text = {});
    XmlElement Parent() const;
    /// Takes the element out of its document.
    void Remove();

    // Attributes
    std::optional<std::string> Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view name);

    pugi::xml_node_struct* Node() const { return m_node; }

private:
    pugi::xml_node_struct* m_node = nullptr;
};

} // namespace Engine
