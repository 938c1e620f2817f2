#pragma once

#include "framework/core/extensions/DateTime.h"

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zemu::Extensions
{

/// The standard text parsers of the invariant culture, and its date texts. Parsers allow white space
/// around the text and give none for anything they do not accept.
struct InvariantText
{
    // Parsing
    /// "True" or "False" in any case.
    static std::optional<bool> ParseBoolean(std::string_view text);
    /// A text of exactly one character (byte).
    static std::optional<char> ParseChar(std::string_view text);
    /// Decimal digits with a leading sign; none when the value does not fit T ("-0" fits unsigned types).
    template <std::integral T>
    static std::optional<T> ParseInteger(std::string_view text) requires(!std::is_same_v<T, bool>)
    {
        bool negative = false;
        std::optional<unsigned long long> magnitude = ParseMagnitude(text, negative);
        if (!magnitude)
            return std::nullopt;
        if (!negative)
        {
            if (*magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                return std::nullopt;
            return static_cast<T>(*magnitude);
        }
        if (*magnitude == 0)
            return T(0);
        if constexpr (std::is_unsigned_v<T>)
            return std::nullopt;
        else
        {
            auto lowest = static_cast<unsigned long long>(-(std::numeric_limits<T>::min() + 1)) + 1;
            if (*magnitude > lowest)
                return std::nullopt;
            return static_cast<T>(-static_cast<long long>(*magnitude - 1) - 1);
        }
    }
    /// A sign, digits with ',' thousands groups, a '.' decimal point and an exponent; "Infinity", "∞" and
    /// "NaN" in any case. Values beyond the range give an infinity.
    static std::optional<float> ParseSingle(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    /// A decimal number (leading or trailing sign, ',' groups, '.' point, no exponent) of at most
    /// 79228162514264337593543950335 in size, kept as a long double.
    static std::optional<long double> ParseDecimal(std::string_view text);
    /// ISO 8601 ("2024-01-31", "2024-01-31T13:45:30.5", with 'Z' or "+02:00" converted to local time) or
    /// "MM/dd/yyyy HH:mm:ss" (one-digit fields, a time without seconds or no time at all allowed).
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // Date texts
    /// "MM/dd/yyyy HH:mm:ss", the general form of a date.
    static std::string FormatDateTime(const DateTime& time);
    /// "MM/dd/yyyy", the short date.
    static std::string FormatShortDate(const DateTime& time);

private:
    /// The value of a whole number's digits (trimmed, one leading sign allowed).
    static std::optional<unsigned long long> ParseMagnitude(std::string_view text, bool& negative);
};

} // namespace Zemu::Extensions
