/*
 * Recases identifiers, turns them into display names, wraps text in rich text tags and writes text
 * as a quoted literal. The case conversions walk the source once, character by character, and use
 * the small classifiers to decide what is dropped and what opens a new word. WrapInTags chains the
 * single-tag functions from the inside out. Nothing is kept between calls.
 */
#include "framework/core/helpers/ZemuString.h"

#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace Zemu::Helpers
{
namespace
{

// The classifiers take unsigned char because the ctype functions are undefined for negative
// values, which a plain char can hold.
bool IsSeparator(unsigned char c)
{
    return std::isspace(c) != 0;
}

// Kept apart from punctuation because ToCamelCase drops symbols without opening a new word: "a+b"
// gives "ab", while "a-b" gives "aB".
bool IsSymbol(unsigned char c)
{
    return std::string_view("$+<=>^|~`").find(static_cast<char>(c)) != std::string_view::npos;
}

// ispunct also accepts the symbols, so they have to be excluded here.
bool IsPunctuation(unsigned char c)
{
    return std::ispunct(c) && !IsSymbol(c);
}

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsUpper(char c)
{
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Leading digits are dropped but later ones kept: "3d_model 2" with a lower first letter gives
// "dModel2". Source without a usable character gives just the prefix, or an empty text when the
// prefix is the null character.
std::string ZemuString::ToCamelCase(const std::string& source, bool firstIsUpper, char prefix)
{
    std::string out;
    if (prefix != '\0')
        out += prefix;
    bool started = false;
    bool nextUpper = firstIsUpper;
    for (char c : source)
    {
        auto u = static_cast<unsigned char>(c);
        if (!started)
        {
            if (IsSeparator(u) || IsPunctuation(u) || std::isdigit(u) || IsSymbol(u))
                continue;
            out += firstIsUpper ? Upper(c) : Lower(c);
            started = true;
            nextUpper = false;
            continue;
        }
        if (IsSeparator(u) || IsPunctuation(u))
        {
            nextUpper = true;
            continue;
        }
        if (IsSymbol(u))
            continue;
        // Capitals inside a word are left alone, so "soundVolume" keeps its shape. A digit uses up
        // the pending capital: "a 2x" gives "a2x".
        out += nextUpper ? Upper(c) : c;
        nextUpper = false;
    }
    return out;
}

std::string ZemuString::ToPascalCase(const std::string& source, char prefix)
{
    return ToCamelCase(source, true, prefix);
}

std::string ZemuString::ToDromedaryCase(const std::string& source, char prefix)
{
    return ToCamelCase(source, false, prefix);
}

// A capital after the first position gets a separator before it: "soundVolume" with '_' gives
// "sound_volume". Runs of capitals are split letter by letter, "URL" into "u_r_l".
std::string ZemuString::ToLowerSeparated(const std::string& source, char separator)
{
    std::string out;
    bool emitted = false;
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        char c = source[i];
        bool breaker = c == ' ' || c == '-' || c == '_';
        if ((i > 0 && IsUpper(c)) || (!emitted && breaker))
        {
            out += separator;
            emitted = true;
        }
        else
            emitted = false;
        out += Lower(c);
    }
    return out;
}

std::optional<std::string> ZemuString::ToDisplayName(const std::optional<std::string>& name)
{
    if (!name || name->empty())
        return name;
    std::string out(1, Upper(name->front()));
    // The first character was just raised, so it counts as a capital and "xRay" becomes "XRay"
    // without a blank.
    bool previousUpper = true;
    bool inBlankRun = false;
    for (std::size_t i = 1; i < name->size(); ++i)
    {
        char c = (*name)[i];
        if (c == ' ' || c == '-' || c == '_')
        {
            // A run of separators yields one blank: "low--pass" gives "Low pass".
            if (!inBlankRun)
                out += ' ';
            inBlankRun = true;
            previousUpper = false;
            continue;
        }
        inBlankRun = false;
        // Only the first capital of a run gets a blank: "maxHTTPSpeed" gives "Max HTTPSpeed".
        if (IsUpper(c) && !previousUpper)
            out += ' ';
        out += c;
        previousUpper = IsUpper(c);
    }
    std::size_t start = out.find_first_not_of(' ');
    std::size_t end = out.find_last_not_of(' ');
    // Text with nothing but blanks has no start position and becomes empty.
    return start == std::string::npos ? std::string() : out.substr(start, end - start + 1);
}

// Bold is innermost, then italic, color and size. The bold and italic checks look at the start of
// the text, so they must run before color and size put their own tags there.
std::string ZemuString::WrapInTags(const std::string& s, bool bold, bool italic, const Engine::Color& color,
                                   int size)
{
    std::string out = s;
    if (bold)
        out = WrapInBoldTags(out);
    if (italic)
        out = WrapInItalicTags(out);
    // The squared length of all four channels: a color of all zeros means no color tag, while
    // opaque black has length 1 and is written.
    float distance = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    if (distance >= 1e-10f)
        out = WrapInColorTags(out, color);
    // A negative size means no size tag; 0 still writes one.
    if (size >= 0)
        out = WrapInSizeTags(out, size);
    return out;
}

// Only the start is examined, so wrapping twice does not nest, but text with just its first word
// bold is returned as it is.
std::string ZemuString::WrapInBoldTags(const std::string& s)
{
    return s.starts_with("<b>") ? s : "<b>" + s + "</b>";
}

std::string ZemuString::WrapInItalicTags(const std::string& s)
{
    return s.starts_with("<i>") ? s : "<i>" + s + "</i>";
}

std::string ZemuString::WrapInColorTags(const std::string& s, const Engine::Color& color)
{
    char hex[16];
    // Clamping keeps each channel at exactly two hex digits, so eight digits and the terminator
    // fit the buffer; a channel of 2.0 becomes 255, written FF.
    auto channel = [](float value)
    { return Engine::Mathf::Clamp(Engine::Mathf::RoundToInt(value * 255), 0, 255); };
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return "<color=#" + std::string(hex) + ">" + s + "</color>";
}

std::string ZemuString::WrapInSizeTags(const std::string& s, int pixelSize)
{
    return Engine::Format("<size={0}>{1}</size>", pixelSize, s);
}

// Each character is escaped on its own in one pass, so backslashes added by an escape are not
// escaped again.
std::string ZemuString::ToLiteral(const std::string& input)
{
    std::string out = "\"";
    for (char c : input)
    {
        switch (c)
        {
        case '\0':
            out += "\\0";
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\v':
            out += "\\v";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (std::iscntrl(static_cast<unsigned char>(c)))
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            }
            else
                out += c;
        }
    }
    return out + "\"";
}

} // namespace Zemu::Helpers
