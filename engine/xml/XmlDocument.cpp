/*
 * Wraps a pugixml document: text is parsed into it, elements are handed out as handles to its
 * nodes, and it is written back as indented UTF-8. Failures come back as a Result or Status with a
 * message.
 */
#include "engine/xml/XmlDocument.h"

#include "engine/files/FileSystem.h"

#include <pugixml.hpp>

#include <sstream>

namespace Engine
{
namespace
{

/// The document type is read only to refuse documents that declare one; entities are never expanded.
constexpr unsigned PARSE_OPTIONS = pugi::parse_default | pugi::parse_doctype;

} // namespace

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

// Deleting the held document needs pugixml's full type, which is known here. A moved-from
// XmlDocument holds none and must be assigned before further use.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text)
{
    XmlDocument document;
    pugi::xml_parse_result parsed = document.m_document->load_buffer(text.data(), text.size(), PARSE_OPTIONS);
    if (!parsed)
        return Result<XmlDocument>::Failure(std::string("not XML: ") + parsed.description() + " at offset " +
                                            std::to_string(parsed.offset));
    if (!document.Root())
        return Result<XmlDocument>::Failure("not XML: the document has no root element");
    // This check relies on parse_doctype; without that flag pugixml skips the declaration and
    // leaves no node to find.
    for (pugi::xml_node child : document.m_document->children())
        if (child.type() == pugi::node_doctype)
            return Result<XmlDocument>::Failure("not accepted: the document declares a document type");
    return document;
}

Result<XmlDocument> XmlDocument::Load(const std::string& path)
{
    Result<std::string> text = FileSystem::ReadAllText(path);
    if (!text)
        return Result<XmlDocument>::Failure(text.Error());
    Result<XmlDocument> document = Parse(*text);
    // Parse's messages start with "not", so the text reads as "'a.xml' is not XML: ...".
    if (!document)
        return Result<XmlDocument>::Failure("'" + path + "' is " + document.Error());
    return document;
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(m_document->document_element().internal_object());
}

XmlElement XmlDocument::SetRoot(std::string_view name)
{
    // Destroys the old tree, so elements taken from it earlier must not be used again.
    m_document->reset();
    // The copy supplies the terminating null that a string_view may lack.
    return XmlElement(m_document->append_child(std::string(name).c_str()).internal_object());
}

XmlDocument XmlDocument::Clone() const
{
    XmlDocument copy;
    copy.m_document->reset(*m_document);
    return copy;
}

std::string XmlDocument::ToString(bool declaration) const
{
    std::ostringstream out;
    if (declaration)
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // pugixml's own declaration is turned off, so the flag above alone decides whether there is
    // one.
    m_document->save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

Status XmlDocument::Save(const std::string& path) const
{
    return FileSystem::WriteAllText(path, ToString(true));
}

} // namespace Engine
