#include "engine/rendering/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine
{
namespace
{

/// The look open tags have made, one stack per kind.
struct Styles
{
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value)
{
    if (value.size() != 7 && value.size() != 9)
        return std::nullopt;
    if (value.front() != '#')
        return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < value.size(); i += 2, ++channel)
    {
        std::optional<int> high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
        if (!high || !low)
            return std::nullopt;
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> ParseSize(std::string_view value)
{
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0)
        return std::nullopt;
    return size;
}

/// Applies a closing tag ("/b") to styles; false when it closes no kind of the markup.
bool ApplyClosingTag(std::string_view kind, Styles& styles)
{
    if (kind == "b")
        styles.bold = std::max(styles.bold - 1, 0);
    else if (kind == "i")
        styles.italic = std::max(styles.italic - 1, 0);
    else if (kind == "color" && !styles.colors.empty())
        styles.colors.pop_back();
    else if (kind == "size" && !styles.sizes.empty())
        styles.sizes.pop_back();
    return kind == "b" || kind == "i" || kind == "color" || kind == "size";
}

/// Applies tag (the text between '<' and '>') to styles; false when it is no tag of the markup.
bool ApplyTag(std::string_view tag, Styles& styles)
{
    if (tag.starts_with('/'))
        return ApplyClosingTag(tag.substr(1), styles);
    if (tag == "b")
        ++styles.bold;
    else if (tag == "i")
        ++styles.italic;
    else if (std::optional<Color> color =
                 tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt)
        styles.colors.push_back(*color);
    else if (std::optional<float> size = tag.starts_with("size=") ? ParseSize(tag.substr(5)) : std::nullopt)
        styles.sizes.push_back(*size);
    else
        return false;
    return true;
}

} // namespace

bool operator==(const TextRun& a, const TextRun& b)
{
    return a.text == b.text && a.color == b.color && a.size == b.size && a.bold == b.bold &&
           a.italic == b.italic;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& color, float size)
{
    std::vector<TextRun> runs;
    Styles styles;
    auto append = [&](std::string_view piece)
    {
        if (piece.empty())
            return;
        TextRun look{{},
                     styles.colors.empty() ? color : styles.colors.back(),
                     styles.sizes.empty() ? size : styles.sizes.back(),
                     styles.bold > 0,
                     styles.italic > 0};
        if (!runs.empty() && runs.back().color == look.color && runs.back().size == look.size &&
            runs.back().bold == look.bold && runs.back().italic == look.italic)
        {
            runs.back().text += piece;
            return;
        }
        look.text = piece;
        runs.push_back(std::move(look));
    };
    std::size_t position = 0;
    while (position < text.size())
    {
        std::size_t open = text.find('<', position);
        std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos)
        {
            append(text.substr(position));
            break;
        }
        append(text.substr(position, open - position));
        if (!ApplyTag(text.substr(open + 1, close - open - 1), styles))
        {
            append(text.substr(open, 1));
            position = open + 1;
            continue;
        }
        position = close + 1;
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text)
{
    std::string plain;
    for (const TextRun& run : Parse(text, Color::White(), 1))
        plain += run.text;
    return plain;
}

} // namespace Engine
