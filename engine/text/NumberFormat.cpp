/*
 * Writes numbers with snprintf and then edits the text. Percent scales the value and calls Number,
 * which groups the integer digits of what Fixed wrote.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine
{
namespace
{

std::string Group(const std::string& digits)
{
    std::size_t start = digits.front() == '-' ? 1 : 0;
    std::size_t point = digits.find('.');
    std::size_t integerEnd = point == std::string::npos ? digits.size() : point;
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < integerEnd; ++i)
    {
        grouped += digits[i];
        // A comma follows a digit when the integer digits left are a multiple of three: in
        // "-1234.50" the 1 leaves three, giving "-1,234.50".
        std::size_t remaining = integerEnd - i - 1;
        if (remaining > 0 && remaining % 3 == 0)
            grouped += ',';
    }
    return grouped + digits.substr(integerEnd);
}

} // namespace

std::string NumberFormat::Fixed(double value, int decimals)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    int places = std::clamp(decimals, 0, MAX_DECIMALS);
    // This call only measures, so the string gets the exact length before the second call writes
    // it.
    int length = std::snprintf(nullptr, 0, "%.*f", places, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", places, value);
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals gives "0.00".
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

std::string NumberFormat::Number(double value, int decimals)
{
    std::string fixed = Fixed(value, decimals);
    // Grouping would put commas into the letters of "Infinity".
    return std::isfinite(value) ? Group(fixed) : fixed;
}

std::string NumberFormat::Percent(double value, int decimals)
{
    return Number(value * 100, decimals) + " %";
}

} // namespace Engine
