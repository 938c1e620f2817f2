/*
 * Keeps a label as fixed text or as a shared localized string, and passes that string's updates on
 * through OnLabelChanged. Follow registers one listener on the current string and Unfollow removes
 * it, so code that replaces the string calls Unfollow before and Follow after. Set raises the
 * event even when the text stays the same; construction and assignment do not raise it.
 */
#include "framework/core/values/StringOrLocalized.h"

#include "engine/reflection/FieldCodec.h"

#include <functional>

namespace Zemu
{

StringOrLocalized::StringOrLocalized(std::string label) : m_label(std::move(label)) {}

StringOrLocalized::StringOrLocalized(std::shared_ptr<Localization::LocalizedString> localizedString)
    : m_mode(Mode::Localized), m_localizedString(std::move(localizedString))
{
    Follow();
}

StringOrLocalized::StringOrLocalized(const StringOrLocalized& other)
    : m_mode(other.m_mode), m_label(other.m_label), m_localizedString(other.m_localizedString)
{
    // The listener captures this, so a copy registers its own instead of taking over the other's
    // id. The declared copy operations also suppress implicit moves, so moving an object ends up
    // here as well.
    Follow();
}

StringOrLocalized& StringOrLocalized::operator=(const StringOrLocalized& other)
{
    if (this == &other)
        return *this;
    // Must come before m_localizedString is overwritten, because the listener is removed through
    // the old string.
    Unfollow();
    m_mode = other.m_mode;
    m_label = other.m_label;
    m_localizedString = other.m_localizedString;
    Follow();
    return *this;
}

StringOrLocalized::~StringOrLocalized()
{
    // The shared string can outlive this object, and its listener would then call into a destroyed
    // one.
    Unfollow();
}

void StringOrLocalized::Describe(Engine::TypeBuilder<StringOrLocalized>& type)
{
    type.Field("_mode", &StringOrLocalized::m_mode)
        .Field("_label", &StringOrLocalized::m_label)
        .Field("_localizedString", &StringOrLocalized::m_localizedString);
}

std::string StringOrLocalized::Label() const
{
    // Localized mode without a string falls through to m_label, and a string that has no value
    // reads as empty text.
    if (m_mode == Mode::Localized && m_localizedString)
        return m_localizedString->Value().value_or("");
    return m_label;
}

std::optional<std::string> StringOrLocalized::LocaKey() const
{
    if (m_mode == Mode::Localized && m_localizedString)
        return m_localizedString->Key();
    return std::nullopt;
}

void StringOrLocalized::Set(std::string label)
{
    Unfollow();
    m_mode = Mode::String;
    m_label = std::move(label);
    m_localizedString.reset();
    OnLabelChanged.Invoke(Mode::String, m_label);
}

void StringOrLocalized::Set(std::shared_ptr<Localization::LocalizedString> localizedString)
{
    Unfollow();
    m_mode = Mode::Localized;
    m_label.clear();
    m_localizedString = std::move(localizedString);
    Follow();
    OnLabelChanged.Invoke(Mode::Localized, Label());
}

bool StringOrLocalized::operator==(const StringOrLocalized& other) const
{
    if (m_mode != other.m_mode)
        return false;
    // Localized strings are compared by pointer: two separate objects with the same key are
    // unequal.
    return m_mode == Mode::String ? m_label == other.m_label : m_localizedString == other.m_localizedString;
}

bool StringOrLocalized::operator==(const std::string& label) const
{
    return m_mode == Mode::String && m_label == label;
}

bool StringOrLocalized::operator==(
    const std::shared_ptr<Localization::LocalizedString>& localizedString) const
{
    return m_mode == Mode::Localized && m_localizedString == localizedString;
}

std::size_t StringOrLocalized::Hash() const
{
    return static_cast<std::size_t>(m_mode) | std::hash<std::string>()(m_label) |
           std::hash<std::shared_ptr<Localization::LocalizedString>>()(m_localizedString);
}

void StringOrLocalized::OnAfterLoad()
{
    Unfollow();
    Follow();
}

void StringOrLocalized::Follow()
{
    if (m_mode != Mode::Localized || !m_localizedString)
        return;
    m_following =
        m_localizedString->onUpdate.Add([this] { OnLabelChanged.Invoke(Mode::Localized, Label()); });
}

void StringOrLocalized::Unfollow()
{
    if (m_localizedString && m_following)
        m_localizedString->onUpdate.Remove(m_following);
    // Clearing the id makes a second Unfollow do nothing.
    m_following = {};
}

} // namespace Zemu
