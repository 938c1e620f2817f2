/*
 * Forwards each operation to pugixml: the stored node pointer is wrapped in a pugi::xml_node for
 * one call, and nodes found or made go back as raw pointers in new handles. A handle owns nothing,
 * so copies of it see the same element and each other's changes. Queries on an empty handle give
 * empty results, because pugixml's null node answers them with empty values. The calls that add an
 * element fill its text through SetValue.
 */
#include "engine/xml/XmlElement.h"

#include <pugixml.hpp>

#include <sstream>

namespace Engine
{
namespace
{

pugi::xml_node Wrap(pugi::xml_node_struct* node)
{
    return pugi::xml_node(node);
}

// Joins text and CDATA in document order and descends into child elements; comments add nothing.
// An element holding x, a child element holding y, then z gives xyz.
std::string Collect(const pugi::xml_node& node)
{
    std::string text;
    for (pugi::xml_node child : node.children())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            text += Collect(child);
    }
    return text;
}

} // namespace

std::string XmlElement::Name() const
{
    return Wrap(m_node).name();
}

void XmlElement::SetName(std::string_view name)
{
    // A string_view need not end in a zero character, which pugixml's C string parameters require,
    // hence the temporary copy here and in the calls below.
    Wrap(m_node).set_name(std::string(name).c_str());
}

std::string XmlElement::Value() const
{
    return m_node ? Collect(Wrap(m_node)) : std::string();
}

void XmlElement::SetValue(std::string_view text)
{
    pugi::xml_node node = Wrap(m_node);
    if (!node)
        return;
    // Children of all kinds go, elements included, so handles to former descendants dangle
    // afterwards. Attributes stay.
    while (node.first_child())
        node.remove_child(node.first_child());
    if (!text.empty())
        node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

std::string XmlElement::ToString() const
{
    std::ostringstream out;
    if (m_node)
        Wrap(m_node).print(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = out.str();
    // pugixml ends the printed element with a line break, which is trimmed here.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

XmlElement XmlElement::Element(std::string_view name) const
{
    return XmlElement(Wrap(m_node).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::Elements() const
{
    std::vector<XmlElement> elements;
    // The children also include text and comment nodes, so they are filtered by type.
    for (pugi::xml_node child : Wrap(m_node).children())
        if (child.type() == pugi::node_element)
            elements.emplace_back(child.internal_object());
    return elements;
}

std::vector<XmlElement> XmlElement::Elements(std::string_view name) const
{
    std::vector<XmlElement> elements;
    for (pugi::xml_node child : Wrap(m_node).children(std::string(name).c_str()))
        elements.emplace_back(child.internal_object());
    return elements;
}

XmlElement XmlElement::AddElement(std::string_view name, std::string_view text)
{
    pugi::xml_node node = Wrap(m_node);
    if (!node)
        return {};
    XmlElement added(node.append_child(std::string(name).c_str()).internal_object());
    added.SetValue(text);
    return added;
}

XmlElement XmlElement::InsertElementAfter(const XmlElement& previous, std::string_view name,
                                          std::string_view text)
{
    pugi::xml_node node = Wrap(m_node);
    if (!node)
        return {};
    std::string key(name);
    // If previous is not a child of this element, pugixml inserts nothing and returns a null node;
    // SetValue then does nothing and the caller gets an empty handle.
    pugi::xml_node inserted = previous ? node.insert_child_after(key.c_str(), Wrap(previous.m_node))
                                       : node.prepend_child(key.c_str());
    XmlElement added(inserted.internal_object());
    added.SetValue(text);
    return added;
}

XmlElement XmlElement::Parent() const
{
    pugi::xml_node parent = Wrap(m_node).parent();
    // The root element's parent is the document node, which is not an element, so the root reports
    // an empty parent.
    return parent.type() == pugi::node_element ? XmlElement(parent.internal_object()) : XmlElement();
}

void XmlElement::Remove()
{
    pugi::xml_node node = Wrap(m_node);
    if (node && node.parent())
        node.parent().remove_child(node);
    // Only this handle is cleared; other handles to the removed element or its descendants dangle.
    m_node = nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const
{
    pugi::xml_attribute attribute = Wrap(m_node).attribute(std::string(name).c_str());
    // An attribute present with an empty value gives an empty string, a missing one nullopt.
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value)
{
    pugi::xml_node node = Wrap(m_node);
    std::string key(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    // Reusing an existing attribute keeps its position and avoids a duplicate name.
    if (!attribute)
        attribute = node.append_attribute(key.c_str());
    attribute.set_value(std::string(value).c_str());
}

void XmlElement::RemoveAttribute(std::string_view name)
{
    Wrap(m_node).remove_attribute(std::string(name).c_str());
}

} // namespace Engine
