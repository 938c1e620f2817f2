/*
 * Turns marked-up text into runs that each carry one look. Parse scans for '<' and '>' pairs and
 * hands the text between them to ApplyTag, which updates a Styles value or rejects the tag. Text
 * is appended with the look in force at that moment, so plain text must be flushed before its
 * following tag is applied. The value parsers return nothing on malformed input, and that refusal
 * travels up until Parse keeps the '<' as ordinary text.
 */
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
    // The last element is the innermost open tag; an empty stack means the caller's default
    // applies.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<float> monospaces;
    // Bold and italic carry no value, so a nesting depth is enough: the text stays bold until the
    // count is back to 0.
    int bold = 0;
    int italic = 0;
    /// A sprite tag just read, shown as a run of its own.
    std::optional<InlineSprite> sprite;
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

// For "#FF8000" the loop reads pairs at 1, 3 and 5, giving 1, 128/255 and 0, and alpha keeps its
// preset 1. A fourth pair replaces alpha.
std::optional<Color> ParseColor(std::string_view value)
{
    // Only these lengths leave whole pairs after '#', which keeps value[i + 1] inside the text
    // below.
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
    // The number must fill the whole value: "12px" stops at 'p' and is refused, as are 0 and
    // negative sizes.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0)
        return std::nullopt;
    return size;
}

std::optional<int> ParseIndex(std::string_view value)
{
    int index = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index < 0)
        return std::nullopt;
    return index;
}

/// A value at the start of text: "quoted" or up to the next blank; text moves past it. None for an open quote
/// or no value.
std::optional<std::string_view> TakeValue(std::string_view& text)
{
    if (text.starts_with('"'))
    {
        std::size_t close = text.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        // For "coins" in quotes followed by index=2, the value is coins without its quotes, and
        // text is left starting at the blank. Two quotes with nothing between give an empty value,
        // not a failure.
        std::string_view value = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        return value;
    }
    // With no blank, find returns npos and min turns it into the full length, so the value runs to
    // the end.
    std::size_t end = std::min(text.find(' '), text.size());
    if (end == 0)
        return std::nullopt;
    std::string_view value = text.substr(0, end);
    text.remove_prefix(end);
    return value;
}

/// A sprite tag's attributes after "sprite": ="SET" or =INDEX, then index=I, name="N" and tint=0|1 in any
/// order, separated by blanks.
std::optional<InlineSprite> ParseSprite(std::string_view attributes)
{
    InlineSprite sprite;
    if (attributes.starts_with('='))
    {
        attributes.remove_prefix(1);
        // Noted before TakeValue strips the quotes, since they decide the meaning: ="7" names a
        // set called 7, while =7 is index 7.
        bool quoted = attributes.starts_with('"');
        std::optional<std::string_view> value = TakeValue(attributes);
        if (!value)
            return std::nullopt;
        if (quoted)
            sprite.set = *value;
        else if (std::optional<int> index = ParseIndex(*value))
            sprite.index = *index;
        else
            return std::nullopt;
    }
    // Each pass takes one blank-led key=value pair. The required blank also refuses words that
    // merely begin with "sprite", such as "sprites". A repeated key overwrites the earlier value,
    // so "=3 index=5" ends with index 5.
    while (!attributes.empty())
    {
        if (!attributes.starts_with(' '))
            return std::nullopt;
        attributes.remove_prefix(attributes.find_first_not_of(' ') == std::string_view::npos
                                     ? attributes.size()
                                     : attributes.find_first_not_of(' '));
        // Reached when only trailing blanks were left, which are accepted.
        if (attributes.empty())
            break;
        std::size_t equals = attributes.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::string_view key = attributes.substr(0, equals);
        attributes.remove_prefix(equals + 1);
        std::optional<std::string_view> value = TakeValue(attributes);
        if (!value)
            return std::nullopt;
        if (key == "index")
        {
            std::optional<int> index = ParseIndex(*value);
            if (!index)
                return std::nullopt;
            sprite.index = *index;
        }
        else if (key == "name")
            sprite.name = *value;
        else if (key == "tint")
        {
            if (*value != "0" && *value != "1")
                return std::nullopt;
            sprite.tint = *value == "1";
        }
        else
            return std::nullopt;
    }
    // With neither an index nor a name the tag would pick nothing, so it falls to index 0; a name
    // alone leaves the index negative.
    if (sprite.index < 0 && sprite.name.empty())
        sprite.index = 0;
    return sprite;
}

/// Applies a closing tag ("/b") to styles; false when it closes no kind of the markup.
bool ApplyClosingTag(std::string_view kind, Styles& styles)
{
    // Stopping at 0 keeps a stray "</b>" from cancelling a later "<b>".
    if (kind == "b")
        styles.bold = std::max(styles.bold - 1, 0);
    else if (kind == "i")
        styles.italic = std::max(styles.italic - 1, 0);
    else if (kind == "color" && !styles.colors.empty())
        styles.colors.pop_back();
    else if (kind == "size" && !styles.sizes.empty())
        styles.sizes.pop_back();
    else if (kind == "mspace" && !styles.monospaces.empty())
        styles.monospaces.pop_back();
    // Judged by kind alone, not by whether something was open, so a stray "</color>" counts as
    // handled and vanishes, while "</sprite>" is refused and stays as text.
    return kind == "b" || kind == "i" || kind == "color" || kind == "size" || kind == "mspace";
}

/// Applies tag (the text between '<' and '>') to styles; false when it is no tag of the markup.
bool ApplyTag(std::string_view tag, Styles& styles)
{
    if (tag.starts_with('/'))
        return ApplyClosingTag(tag.substr(1), styles);
    // Each valued tag is parsed inside its condition, so a bad value such as "size=abc" fails
    // every branch and ends at the false below, with styles untouched.
    if (tag == "b")
        ++styles.bold;
    else if (tag == "i")
        ++styles.italic;
    else if (std::optional<Color> color =
                 tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt)
        styles.colors.push_back(*color);
    else if (std::optional<float> size = tag.starts_with("size=") ? ParseSize(tag.substr(5)) : std::nullopt)
        styles.sizes.push_back(*size);
    else if (std::optional<float> width =
                 tag.starts_with("mspace=") ? ParseSize(tag.substr(7)) : std::nullopt)
        styles.monospaces.push_back(*width);
    else if (std::optional<InlineSprite> sprite =
                 tag.starts_with("sprite") ? ParseSprite(tag.substr(6)) : std::nullopt)
        styles.sprite = std::move(sprite);
    else
        return false;
    return true;
}

} // namespace

bool operator==(const TextRun& a, const TextRun& b)
{
    return a.text == b.text && a.color == b.color && a.size == b.size && a.bold == b.bold &&
           a.italic == b.italic && a.monospace == b.monospace && a.sprite == b.sprite;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& color, float size)
{
    std::vector<TextRun> runs;
    Styles styles;
    // Builds an empty run from the innermost open tags, falling back to the caller's color and
    // size; a monospace of 0 means none is set.
    auto look = [&]
    {
        return TextRun{{},
                       styles.colors.empty() ? color : styles.colors.back(),
                       styles.sizes.empty() ? size : styles.sizes.back(),
                       styles.bold > 0,
                       styles.italic > 0,
                       styles.monospaces.empty() ? 0.0f : styles.monospaces.back(),
                       std::nullopt};
    };
    auto append = [&](std::string_view piece)
    {
        if (piece.empty())
            return;
        TextRun run = look();
        // Compares the look only, since the texts differ. A sprite run is never extended, so text
        // after a sprite starts a new run.
        if (!runs.empty() && !runs.back().sprite && runs.back().color == run.color &&
            runs.back().size == run.size && runs.back().bold == run.bold &&
            runs.back().italic == run.italic && runs.back().monospace == run.monospace)
        {
            runs.back().text += piece;
            return;
        }
        run.text = piece;
        runs.push_back(std::move(run));
    };
    std::size_t position = 0;
    while (position < text.size())
    {
        std::size_t open = text.find('<', position);
        // When there is no '<', open is passed on as npos, so one test below covers both a missing
        // '<' and a missing '>'.
        std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos)
        {
            append(text.substr(position));
            break;
        }
        // Flushed before ApplyTag so that this text keeps the look from before the tag.
        append(text.substr(position, open - position));
        if (!ApplyTag(text.substr(open + 1, close - open - 1), styles))
        {
            // Only the '<' is kept as text and the scan resumes right behind it, so a real tag
            // inside is still found: in "a < <b>c" the first try reads " <b", fails, and the next
            // one finds "<b>".
            append(text.substr(open, 1));
            position = open + 1;
            continue;
        }
        if (styles.sprite)
        {
            TextRun run = look();
            run.sprite = std::move(styles.sprite);
            // A moved-from optional still counts as set, so without the reset the next tag would
            // emit another sprite run.
            styles.sprite.reset();
            runs.push_back(std::move(run));
        }
        position = close + 1;
    }
    return runs;
}

std::string RichText::StripTags(std::string_view text)
{
    std::string plain;
    // Color and size don't affect the text, so any values do. Sprite runs have empty text and add
    // nothing.
    for (const TextRun& run : Parse(text, Color::White(), 1))
        plain += run.text;
    return plain;
}

} // namespace Engine
