#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/TextRun.h"

#include <string_view>
#include <vector>

namespace Engine
{

/// The markup of rich-text labels: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> (pixels) and
/// <mspace=N> (every character N wide), each closed by </b>, </i>, </color>, </size> and </mspace> (which
/// end the innermost open tag of their kind); and inline sprites, which close nothing:
/// <sprite="SET" index=I tint=1>, <sprite=I> (the label's own set), <sprite name="N">.
/// Anything else between '<' and '>', and a tag with a malformed value, stays as text; a closing tag without
/// an open one is dropped.
class RichText
{
public:
    /// The runs text shows, starting from color and size; neighbouring runs of the same look are merged and
    /// empty runs dropped.
    static std::vector<TextRun> Parse(std::string_view text, const Color& color, float size);
    /// The text without markup (inline sprites leave nothing).
    static std::string StripTags(std::string_view text);
};

} // namespace Engine
