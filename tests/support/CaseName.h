/*
 * Turns the values of a parameterised test row into a name GoogleTest accepts. CaseName joins the
 * parts, AppendValue picks a text form by type at compile time, and AppendText replaces what may
 * not stand in a name. Different values can give the same text, such as "-" and "minus", while
 * GoogleTest needs unique names within a suite.
 */
#pragma once

#include "engine/base/EnumInfo.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Support
{
namespace Detail
{

// Works on single bytes, so "a-b" becomes "aminusb" and a two-byte UTF-8 "é" becomes "xC3xA9".
inline void AppendText(std::string& name, std::string_view text)
{
    static constexpr std::pair<char, const char*> words[] = {
        {'.', "dot"},    {'/', "slash"}, {'\\', "backslash"}, {'-', "minus"},     {'+', "plus"},
        {'<', "lt"},     {'>', "gt"},    {'=', "eq"},         {'&', "amp"},       {'!', "not"},
        {'?', "q"},      {'*', "star"},  {'%', "pct"},        {'#', "hash"},      {'{', "open"},
        {'}', "close"},  {':', "colon"}, {',', "comma"},      {';', "semicolon"}, {'"', "quote"},
        {'\'', "apos"},  {'(', "paren"}, {')', "unparen"},    {'[', "bracket"},   {']', "unbracket"},
        {'$', "dollar"}, {'@', "at"},    {'|', "bar"},        {'^', "caret"},     {'~', "tilde"}};
    if (text.empty())
        name += "empty";
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, and
    // the hex digits below need c >> 4 within 0 to 15.
    for (unsigned char c : text)
    {
        if (std::isalnum(c))
        {
            name += static_cast<char>(c);
            continue;
        }
        if (c == ' ' || c == '_')
        {
            name += '_';
            continue;
        }
        bool named = false;
        for (const auto& [symbol, word] : words)
            if (c == symbol)
            {
                name += word;
                named = true;
            }
        if (!named)
        {
            static constexpr char digits[] = "0123456789ABCDEF";
            name += 'x';
            name += digits[c >> 4];
            name += digits[c & 15];
        }
    }
}

// bool is tested before the arithmetic types, since it is one of them but std::to_chars does not
// take it. An optional is unwrapped and its value goes through the same choice again.
template <class Value>
void AppendValue(std::string& name, const Value& value)
{
    if constexpr (std::is_same_v<Value, bool>)
        name += value ? "true" : "false";
    else if constexpr (std::is_enum_v<Value>)
        AppendText(name, Engine::EnumInfo::ToString(value));
    else if constexpr (std::is_arithmetic_v<Value>)
    {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        for (const char* c = buffer; c != end; ++c)
            name += *c == '-' ? std::string("minus") : *c == '.' ? std::string("p") : std::string(1, *c);
    }
    else if constexpr (requires { value.has_value(); })
    {
        if (value)
            AppendValue(name, *value);
        else
            name += "none";
    }
    else
        AppendText(name, std::string_view(value));
}

} // namespace Detail

/// A parameterised case's name made of its values, readable and the same on every build: letters and
/// digits kept, blanks as "_", common signs as words ("minus", "dot", "slash"), other bytes as "xHH",
/// numbers in their shortest form ("0p5"), parts joined by "_". Pass the values that tell rows apart.
template <class... Values>
std::string CaseName(const Values&... values)
{
    // The fold runs from left to right, so CaseName(-1, true) gives "minus1_true".
    std::string name;
    ((name += name.empty() ? "" : "_", Detail::AppendValue(name, values)), ...);
    return name;
}

} // namespace Support
