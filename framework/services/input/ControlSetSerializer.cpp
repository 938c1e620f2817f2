/*
 * Turns the XML text of a control-set file into a ControlSet. Deserialize checks the root, reads
 * its attributes and then walks the two lists, handing each element to ReadAxis or ReadButton.
 * Those read through an AttributeReader, which pairs an attribute with one of the small parsers at
 * the top and substitutes a default when it is absent. A single error string is shared by all
 * readers of a document, so reading continues past a bad value and the failure is reported once at
 * the end.
 */
#include "framework/services/input/ControlSetSerializer.h"

#include "framework/core/extensions/InvariantText.h"

#include "engine/base/EnumInfo.h"
#include "engine/xml/XmlDocument.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace Zemu::InputManagement
{
namespace
{

using Extensions::InvariantText;

/// A member named in lower case ("keyboard").
template <class E>
std::optional<E> LowerNamed(const std::string& text)
{
    // Only the member's name is lowered, not the text, so "keyboard" matches the member Keyboard
    // but "Keyboard" does not.
    for (const Engine::EnumMember& member : Engine::EnumInfo::Of<E>().Members())
        if (ControlSetSerializer::LowerName(static_cast<E>(member.value)) == text)
            return static_cast<E>(member.value);
    return std::nullopt;
}

/// A member given by its number ("10").
template <class E>
std::optional<E> Numbered(const std::string& text)
{
    std::optional<int> number = InvariantText::ParseInteger<int>(text);
    // Being a number is not enough, as it must also belong to a member: for AxisActions "10" gives
    // Player_Move, while "5" gives none.
    if (!number || !Engine::EnumInfo::Of<E>().IsDefined(*number))
        return std::nullopt;
    return static_cast<E>(*number);
}

/// A key by the exact name of its key code.
std::optional<Engine::KeyCode> KeyName(const std::string& text)
{
    for (const Engine::EnumMember& member : Engine::EnumInfo::Of<Engine::KeyCode>().Members())
        if (member.name == text)
            return static_cast<Engine::KeyCode>(member.value);
    return std::nullopt;
}

std::optional<bool> XmlBoolean(const std::string& text)
{
    std::string trimmed = text;
    // The character is taken as unsigned because isspace is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::erase_if(trimmed, [](unsigned char c) { return std::isspace(c); });
    if (trimmed == "true" || trimmed == "1")
        return true;
    if (trimmed == "false" || trimmed == "0")
        return false;
    return std::nullopt;
}

// Accepts whatever it is given, so that plain strings can go through AttributeReader::Get like the
// other kinds.
std::optional<std::string> Text(const std::string& text)
{
    return text;
}

/// Reads the attributes of one element; the first value of the wrong kind is kept as the error.
class AttributeReader
{
public:
    // The error is held by reference and must outlive the reader. Readers given the same string
    // report into it together.
    AttributeReader(Engine::XmlElement element, std::string& error) : m_element(element), m_error(error) {}

    /// The attribute read by parse, or fallback when the element lacks it.
    template <class T, class Parse>
    T Get(const char* name, T fallback, Parse parse)
    {
        std::optional<std::string> text = m_element.Attribute(name);
        // Absence is not an error. Only text that is present and cannot be parsed is recorded
        // below.
        if (!text)
            return fallback;
        std::optional<T> value = parse(*text);
        if (value)
            return *value;
        // A later error never replaces the first. The fallback is still returned, so the caller
        // gets a usable value and can carry on.
        if (m_error.empty())
            m_error = "The attribute \"" + std::string(name) + "\" of <" + m_element.Name() +
                      "> is invalid: '" + *text + "'.";
        return fallback;
    }

private:
    Engine::XmlElement m_element;
    std::string& m_error;
};

/// The children of a list element; none when it is missing or marked nil.
std::vector<Engine::XmlElement> ListItems(Engine::XmlElement list)
{
    if (!list)
        return {};
    std::optional<std::string> nil = list.Attribute("xsi:nil");
    // An xsi:nil value that is not a boolean counts as false, so the list is read as usual.
    if (nil && XmlBoolean(*nil).value_or(false))
        return {};
    return list.Elements();
}

// Picks the kind of axis from the element's name and returns null for other names, which the
// caller drops.
std::unique_ptr<ControlSet::AxisAction> ReadAxis(Engine::XmlElement element, std::string& error)
{
    AttributeReader read(element, error);
    auto action = read.Get("action", AxisActions::Menu_Move, Numbered<AxisActions>);
    if (element.Name() == "gamepadAxis")
    {
        // Read into locals because the order in which function arguments are evaluated is
        // unspecified. With two bad attributes, that order would decide which one the error names.
        // A single read inside the call below is harmless.
        std::string idX = read.Get("idX", std::string(), Text);
        std::string idY = read.Get("idY", std::string(), Text);
        float deadzone = read.Get("deadzone", 0.0f, InvariantText::ParseSingle);
        bool invertX = read.Get("invertX", false, XmlBoolean);
        return std::make_unique<ControlSet::GamepadAxis>(action, idX, idY, deadzone, invertX,
                                                         read.Get("invertY", false, XmlBoolean));
    }
    if (element.Name() == "keyboardAxis")
    {
        Engine::KeyCode up = read.Get("keyUp", Engine::KeyCode::None, KeyName);
        Engine::KeyCode down = read.Get("keyDown", Engine::KeyCode::None, KeyName);
        Engine::KeyCode left = read.Get("keyLeft", Engine::KeyCode::None, KeyName);
        return std::make_unique<ControlSet::KeyboardAxis>(
            action, up, down, left, read.Get("keyRight", Engine::KeyCode::None, KeyName));
    }
    return nullptr;
}

ControlSet::ButtonAction ReadButton(Engine::XmlElement element, std::string& error)
{
    AttributeReader read(element, error);
    auto action = read.Get("action", ButtonActions::Menu_OK, Numbered<ButtonActions>);
    auto inputType = read.Get("inputType", InputTypes::Press, LowerNamed<InputTypes>);
    int key = read.Get("key", 0, InvariantText::ParseInteger<int>);
    // Braced initialization evaluates from left to right, and the other values are already read,
    // so altKey is the last attribute that can set the error.
    return {action, inputType, key, read.Get("altKey", 0, InvariantText::ParseInteger<int>)};
}

} // namespace

std::string ControlSetSerializer::Lower(std::string text)
{
    // As with isspace, tolower needs an unsigned value to be defined for non-ASCII bytes.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Engine::Result<ControlSet> ControlSetSerializer::Deserialize(std::string_view text) const
{
    Engine::Result<Engine::XmlDocument> document = Engine::XmlDocument::Parse(text);
    if (!document)
        return Engine::Result<ControlSet>::Failure(document.Error());
    Engine::XmlElement root = document->Root();
    // The name must match exactly, including case.
    if (root.Name() != "controlSet")
        return Engine::Result<ControlSet>::Failure("The root element is not <controlSet>.");

    // Declared before the readers that refer to it, and passed on to ReadAxis and ReadButton so
    // that the first bad value anywhere in the document is kept.
    std::string error;
    AttributeReader read(root, error);
    ControlSet set;
    set.m_name = read.Get("name", std::string(), Text);
    set.m_deviceType = read.Get("deviceType", InputDevices::None, LowerNamed<InputDevices>);
    set.m_gamepadName = read.Get("gamepadName", std::string(), Text);
    set.m_custom = read.Get("isCustom", false, XmlBoolean);
    // Entries are appended in document order, which matters for duplicates: ControlSet uses the
    // first entry of an action.
    for (Engine::XmlElement element : ListItems(root.Element("axes")))
        if (std::unique_ptr<ControlSet::AxisAction> axis = ReadAxis(element, error))
            set.m_axisActions.push_back(std::move(axis));
    for (Engine::XmlElement element : ListItems(root.Element("buttons")))
        if (element.Name() == "button")
            set.m_buttonActions.push_back(ReadButton(element, error));
    // One bad attribute rejects the whole document, and the partly filled set is discarded instead
    // of being returned with defaults in place of the bad values.
    if (!error.empty())
        return Engine::Result<ControlSet>::Failure(error);
    return set;
}

} // namespace Zemu::InputManagement
