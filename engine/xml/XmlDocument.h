#pragma once

#include "engine/base/Result.h"
#include "engine/xml/XmlElement.h"

#include <memory>
#include <string>
#include <string_view>

namespace pugi
{
class xml_document;
}

namespace Engine
{

/// An XML document with one root element. Parsing reads no document type and expands no entities
/// beyond the five predefined ones. Text output is indented by two blanks, one element per line.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // Reading
    static Result<XmlDocument> Parse(std::string_view text);
    static Result<XmlDocument> Load(const std::string& path);

    // Content
    /// The root element, or an empty handle for an empty document.
    XmlElement Root() const;
    /// Replaces the whole content by a new root element.
    XmlElement SetRoot(std::string_view name);
    XmlDocument Clone() const;

    // Writing
    /// The indented text; with declaration it starts with <?xml version="1.0" encoding="utf-8"?>.
    std::string ToString(bool declaration = false) const;
    /// Writes the text with its declaration, replacing the file atomically.
    Status Save(const std::string& path) const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};

} // namespace Engine
