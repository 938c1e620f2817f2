#pragma once

#include "engine/base/EnumInfo.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine
{

/// One value for Format: a number, a truth value or a text. Enums format as their member names.
class FormatArgument
{
public:
    template <class T>
    requires std::is_integral_v<T> &&
        (!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)FormatArgument(T value)
        : m_value(std::is_signed_v<T> ? Value(static_cast<long long>(value))
                                      : Value(static_cast<unsigned long long>(value)))
    {
    }
    FormatArgument(bool value) : m_value(value) {}
    FormatArgument(char value) : m_value(std::string(1, value)) {}
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(const char* value) : m_value(std::string(value ? value : "")) {}
    FormatArgument(std::string_view value) : m_value(std::string(value)) {}
    FormatArgument(const std::string& value) : m_value(value) {}
    template <class E>
    requires std::is_enum_v<E> FormatArgument(E value) : m_value(EnumInfo::ToString(value)) {}

    /// The value written with a format string ("N2", "F1", "P0", "D3", "X", "0.00", or empty for the plain
    /// form).
    std::string Write(std::string_view format) const;

private:
    using Value = std::variant<long long, unsigned long long, float, double, bool, std::string>;
    Value m_value;
};

/// Fills a composite format ("{0} of {1:N2}", "{0,5}", braces doubled for themselves) in the invariant
/// culture. An item without its argument, or asking for more than 99 digits or a width over 1000, stays as
/// written and logs an error.
std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return Format(pattern, {FormatArgument(arguments)...});
}

} // namespace Engine
