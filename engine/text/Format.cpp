/*
 * Fills patterns such as "{0,8:N2}" with arguments. Format splits the pattern into plain text and
 * items, and FormatArgument::Write picks a writer by the argument's type. Integers handle D and X
 * themselves and pass other formats to the writer for doubles, which chooses between shortest
 * form, custom pattern and one-letter format. An item that can't be filled is logged and copied to
 * the output unchanged.
 */
#include "engine/text/Format.h"

#include "engine/diagnostics/Log.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace Engine
{
namespace
{

/// Digits after a one-letter standard format ("N2" -> 2), or fallback when none are given.
int Precision(std::string_view format, int fallback)
{
    if (format.size() < 2)
        return fallback;
    int digits = 0;
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
    // The digits must reach the end of the format: "N2x" gives the fallback.
    return error == std::errc() && end == format.data() + format.size() ? digits : fallback;
}

/// The widest alignment an item may ask for; larger ones would only fill memory.
constexpr long long MAX_WIDTH = 1000;

/// False for a one-letter standard format asking for more than 99 digits ("D999999999").
bool PrecisionWithinBounds(std::string_view format)
{
    if (format.size() < 2 || !std::isalpha(static_cast<unsigned char>(format.front())))
        return true;
    std::string_view digits = format.substr(1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        return true;
    // Leading zeros don't count: "D007" leaves one digit and passes, "D100" leaves three and
    // fails. With nothing but zeros the search gives npos, which min cuts to the length.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() <= 2;
}

std::string Shortest(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value. It
    // adds no terminator, so the length comes from end.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Floats need their own overload: 0.1f widened to double would be written as 0.10000000149011612
// instead of 0.1.
std::string Shortest(float value)
{
    if (!std::isfinite(value))
        return Shortest(static_cast<double>(value));
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The sign doesn't count towards the width: "-7" with width 3 becomes "-007". Longer numbers are
// not cut.
std::string PadInteger(std::string digits, int width)
{
    bool negative = !digits.empty() && digits.front() == '-';
    std::string body = negative ? digits.substr(1) : digits;
    if (static_cast<int>(body.size()) < width)
        body.insert(0, width - body.size(), '0');
    return (negative ? "-" : "") + body;
}

/// A custom pattern of '0', '#', ',' and '.': minimum integer digits, decimals and grouping.
std::string Custom(double value, std::string_view pattern)
{
    std::size_t point = pattern.find('.');
    std::string_view integerPart = pattern.substr(0, point);
    std::string_view decimalPart =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int minimumDigits = 0;
    for (char c : integerPart)
        minimumDigits += c == '0';
    int decimals = 0;
    for (char c : decimalPart)
        decimals += c == '0' || c == '#';
    bool grouped = integerPart.find(',') != std::string_view::npos;
    std::string text = grouped ? NumberFormat::Number(value, decimals) : NumberFormat::Fixed(value, decimals);
    // Only the '#' at the end of the decimals let zeros go. For 1.5 with "00.0##", three decimals
    // give "1.500", two zeros may go, and the integer part is then filled up to "01.5".
    std::size_t optional = 0;
    for (auto it = decimalPart.rbegin(); it != decimalPart.rend() && *it == '#'; ++it)
        ++optional;
    while (optional-- > 0 && !text.empty() && text.back() == '0')
        text.pop_back();
    // With "#.##", 2 has lost both decimals by now, and the bare point must go too.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    std::size_t integerEnd = text.find('.');
    std::size_t start = text.front() == '-' ? 1 : 0;
    int integerDigits =
        static_cast<int>((integerEnd == std::string::npos ? text.size() : integerEnd) - start);
    if (integerDigits < minimumDigits)
        text.insert(start, minimumDigits - integerDigits, '0');
    // Without a '0' before the point, the leading zero is dropped: 0.5 with "#.0" gives ".5".
    if (minimumDigits == 0 && text.compare(start, 2, "0.") == 0)
        text.erase(start, 1);
    return text;
}

bool IsCustom(std::string_view format)
{
    return !format.empty() && format.find_first_not_of("0#.,") == std::string_view::npos;
}

std::string Number(double value, std::string_view format)
{
    if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r")
        return Shortest(value);
    // Tested before the switch, which looks at the first character alone.
    if (IsCustom(format))
        return Custom(value, format);
    switch (format.front())
    {
    case 'N':
    case 'n':
        return NumberFormat::Number(value, Precision(format, 2));
    case 'F':
    case 'f':
        return NumberFormat::Fixed(value, Precision(format, 2));
    case 'P':
    case 'p':
        return NumberFormat::Percent(value, Precision(format, 2));
    case 'D':
    case 'd':
        // Rounded to a whole number first, then padded with zeros.
        return PadInteger(NumberFormat::Fixed(value, 0), Precision(format, 0));
    default:
        // An unknown letter puts the format text itself in the output, not the value.
        return std::string(format);
    }
}

template <class Integer>
std::string WriteInteger(Integer value, std::string_view format)
{
    if (format.empty() || format == "G" || format == "g")
        return std::to_string(value);
    if (format.front() == 'D' || format.front() == 'd')
        return PadInteger(std::to_string(value), Precision(format, 0));
    if (format.front() == 'X' || format.front() == 'x')
    {
        char buffer[32];
        // Converted to unsigned, so a negative number shows its two's complement without a sign: a
        // 32-bit -1 gives "FFFFFFFF" for "X".
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer,
                                          static_cast<std::make_unsigned_t<Integer>>(value), 16);
        std::string hex(buffer, end);
        if (format.front() == 'X')
            for (char& c : hex)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return PadInteger(hex, Precision(format, 0));
    }
    return Number(static_cast<double>(value), format);
}

} // namespace

// Strings and booleans ignore the format. A float keeps its own shortest form for no format, "G"
// or "R" and is widened to double for the others.
std::string FormatArgument::Write(std::string_view format) const
{
    return std::visit(
        [&](const auto& value) -> std::string
        {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, float>)
                return format.empty() || format == "G" || format == "R" ? Shortest(value)
                                                                        : Number(value, format);
            else if constexpr (std::is_same_v<T, double>)
                return Number(value, format);
            else
                return WriteInteger(value, format);
        },
        m_value);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    // Pointers are enough, as the argument list outlives this call.
    std::vector<const FormatArgument*> args;
    for (const FormatArgument& argument : arguments)
        args.push_back(&argument);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        char c = pattern[i];
        // A doubled brace stands for one plain brace: "{{0}}" gives "{0}" and uses no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c)
        {
            out += c;
            ++i;
            continue;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        // An item that is never closed is copied as it stands, with the rest of the pattern.
        if (close == std::string_view::npos)
        {
            out += pattern.substr(i);
            break;
        }
        // For "{0,8:N2}" the head is "0,8" and the format "N2"; index becomes 0 and alignment 8.
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view format =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::size_t comma = head.find(',');
        // from_chars leaves this at -1 when the item doesn't start with a number, and the item is
        // then refused below.
        int index = -1;
        long long alignment = 0;
        std::from_chars(head.data(), head.data() + (comma == std::string_view::npos ? head.size() : comma),
                        index);
        // Checked before the argument is written, so a huge precision or width is refused before
        // it can fill memory.
        bool bounded = PrecisionWithinBounds(format);
        if (comma != std::string_view::npos)
        {
            auto [end, error] =
                std::from_chars(head.data() + comma + 1, head.data() + head.size(), alignment);
            bounded = bounded && error == std::errc() && alignment >= -MAX_WIDTH && alignment <= MAX_WIDTH;
        }
        if (index < 0 || index >= static_cast<int>(args.size()) || !bounded)
        {
            Log::Error("Format: the item '{" + std::string(item) + "}' " +
                       (bounded ? "has no argument." : "asks for more than 99 digits or a width over 1000."));
            out += pattern.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = args[index]->Write(format);
        // A positive alignment pads on the left, a negative one on the right: "ab" in "{0,-5}"
        // gets three spaces after it. Longer text is not cut.
        auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width)
            text = alignment > 0 ? std::string(width - text.size(), ' ') + text
                                 : text + std::string(width - text.size(), ' ');
        out += text;
        // The loop's own step then moves past the closing brace.
        i = close;
    }
    return out;
}

} // namespace Engine
