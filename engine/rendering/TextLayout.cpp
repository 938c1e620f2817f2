/*
 * Turns runs of styled text into quads ready to draw. A pass makes atoms from the runs and gathers
 * them into rows that refer to the atoms by index; auto-sizing repeats the pass at several font
 * sizes. The work is done in pixels, with heights counted down from the top of the area, and
 * results are divided by the pixels per unit and turned to a bottom-left origin as they are
 * stored. Rows are dropped or shortened before the block is measured and aligned, because
 * alignment depends on the final widths and heights.
 */
#include "engine/rendering/TextLayout.h"

#include "engine/rendering/Font.h"
#include "engine/rendering/GlyphCache.h"
#include "engine/rendering/RichText.h"
#include "engine/rendering/TextSpriteAsset.h"
#include "engine/rendering/Texture.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine
{
namespace
{

/// How far (in pixels) a line may stick out of its area and still count as fitting.
constexpr float FIT_TOLERANCE = 0.01f;
constexpr char32_t ELLIPSIS = U'\u2026';

/// One character or inline sprite with its look, in pixels.
struct Atom
{
    // Stays 0 for an inline sprite, which therefore counts neither as a blank nor as a break.
    char32_t codepoint = 0;
    // Set for sprites too, since the face decides their height and where they sit on the line.
    const Font* face = nullptr;
    int pixels = 1;
    Color color;
    /// How far it moves the pen, kerning towards the next one included.
    float advance = 0;
    /// Above 0: the fixed advance of monospaced text.
    float monospace = 0;
    // Set together with entry for an inline sprite; both are null for a character.
    const TextSpriteAsset* set = nullptr;
    const TextSpriteAsset::Entry* entry = nullptr;
    float spriteWidth = 0;
    float spriteHeight = 0;
    bool tint = false;
    // Number among the characters of all runs, or -1 for an added ellipsis, which keeps it out of
    // Characters().
    int character = 0;

    bool IsSpace() const { return codepoint == U' ' || codepoint == U'\t'; }
    bool IsBreak() const { return codepoint == U'\n' && !entry; }
};

/// A laid line: atoms [begin, end), plus a closing ellipsis atom when one was added.
struct Row
{
    std::size_t begin = 0;
    std::size_t end = 0;
    // Index into the pass's atoms, or -1 when the row has no ellipsis.
    int ellipsis = -1;
    // Leaves out blanks at the end of the row.
    float width = 0;
    // Distance from the row's top to its baseline, shared by every face in the row.
    float ascent = 0;
    float descent = 0;
    // Distance to the top of the next row, before line spacing is added.
    float skip = 0;
};

// Adds bold as bit 1 and italic as bit 2, so a run can add to the base style but not take from it:
// base 1 with italic gives 3.
FontStyle Combine(FontStyle base, bool bold, bool italic)
{
    return static_cast<FontStyle>(static_cast<int>(base) | (bold ? 1 : 0) | (italic ? 2 : 0));
}

/// The atoms of runs, sizes scaled by scale (pixels per unit of a run's size).
std::vector<Atom> MakeAtoms(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float scale)
{
    const Font* base = settings.font ? settings.font : Font::Default();
    std::vector<Atom> atoms;
    // Without any face nothing can be measured, so the result is empty and the layout ends up
    // without rows.
    if (!base)
        return atoms;
    int character = 0;
    for (const TextRun& run : runs)
    {
        const Font& face = base->Styled(Combine(settings.fontStyle, run.bold, run.italic));
        // Faces are asked for whole pixel sizes, and the lower bound keeps tiny text from reaching
        // 0.
        int pixels = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        float monospace = run.monospace * scale;
        if (run.sprite)
        {
            const TextSpriteAsset* set =
                run.sprite->set.empty() ? settings.spriteAsset : TextSpriteAsset::Find(run.sprite->set);
            const TextSpriteAsset::Entry* entry = !set                       ? nullptr
                                                  : run.sprite->name.empty() ? set->At(run.sprite->index)
                                                                             : set->Named(run.sprite->name);
            // A sprite that cannot be resolved is left out and uses up no character number. The
            // height test also protects the division below, and a null set gives a null entry, so
            // set is not read here.
            if (!entry || entry->rect.height <= 0 || !set->GetTexture())
                continue;
            Atom atom{0, &face, pixels, run.color};
            atom.set = set;
            atom.entry = entry;
            atom.tint = run.sprite->tint;
            // The sprite fills the face's height and keeps its proportions: a 32 by 16 rect in a
            // face of 20 pixels becomes 40 by 20.
            atom.spriteHeight = static_cast<float>(face.Ascent(pixels) + face.Descent(pixels));
            atom.spriteWidth = entry->rect.width * atom.spriteHeight / entry->rect.height;
            atom.monospace = monospace;
            atom.advance = monospace > 0 ? monospace : atom.spriteWidth;
            atom.character = character++;
            atoms.push_back(atom);
            continue;
        }
        // Starts afresh for each run, so no kerning is applied across a change of look or a
        // sprite.
        char32_t previous = 0;
        // The loop has no step of its own; it relies on Next moving index forward.
        for (std::size_t index = 0; index < run.text.size();)
        {
            char32_t codepoint = Utf8::Next(run.text, index);
            Atom atom{codepoint, &face, pixels, run.color};
            atom.monospace = monospace;
            atom.character = character++;
            // A break keeps an advance of 0.
            if (codepoint != U'\n')
            {
                atom.advance =
                    monospace > 0 ? monospace : static_cast<float>(face.Advance(pixels, codepoint));
                // The kerning goes to the atom before, which is atoms.back() because previous is
                // set only after a character of this run was stored. Monospaced text skips it to
                // keep its cells equal.
                if (previous && monospace <= 0)
                    atoms.back().advance += static_cast<float>(face.Kerning(pixels, previous, codepoint));
            }
            previous = codepoint == U'\n' ? 0 : codepoint;
            atoms.push_back(atom);
        }
    }
    return atoms;
}

/// Gives row the height of the faces and sprites of its atoms (of fallback for a line without any).
void Measure(Row& row, const std::vector<Atom>& atoms, const Atom& fallback)
{
    auto grow = [&](const Atom& atom)
    {
        float descent = static_cast<float>(atom.face->Descent(atom.pixels));
        // A sprite reaches down to the face's descent and the rest of its height counts as ascent,
        // so it does not make a line of its own face taller than ascent plus descent.
        float ascent =
            atom.entry ? atom.spriteHeight - descent : static_cast<float>(atom.face->Ascent(atom.pixels));
        row.ascent = std::max(row.ascent, ascent);
        row.descent = std::max(row.descent, descent);
        row.skip =
            std::max({row.skip, static_cast<float>(atom.face->LineSkip(atom.pixels)), ascent + descent});
    };
    for (std::size_t i = row.begin; i < row.end; ++i)
        grow(atoms[i]);
    if (row.ellipsis >= 0)
        grow(atoms[row.ellipsis]);
    // An empty row takes its height from the fallback atom, so blank lines still take up room.
    if (row.skip <= 0)
        grow(fallback);
}

// Sums the advances without the blanks at the end, so that a right-aligned or centred row is
// placed by its visible characters. Blanks at the start do count.
float WidthOf(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end)
{
    while (end > begin && atoms[end - 1].IsSpace())
        --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += atoms[i].advance;
    return width;
}

/// Breaks atoms into rows at '\n' and, when wrapWidth is finite, at blanks (or inside a word too long for a
/// row) so that rows stay within wrapWidth.
std::vector<Row> Arrange(const std::vector<Atom>& atoms, float wrapWidth)
{
    std::vector<Row> rows;
    if (atoms.empty())
        return rows;
    std::size_t begin = 0;
    while (true)
    {
        std::size_t end = begin;
        float pen = 0;
        std::optional<std::size_t> space;
        bool hard = false, wrapped = false;
        for (; end < atoms.size(); ++end)
        {
            const Atom& atom = atoms[end];
            if (atom.IsBreak())
            {
                hard = true;
                break;
            }
            // Blanks may hang over the edge without starting a new row. Asking for end > begin
            // puts at least one atom in each row, so the loop moves on even when the width is 0.
            // An infinite wrapWidth makes the test fail every time.
            if (!atom.IsSpace() && end > begin && pen + atom.advance > wrapWidth + FIT_TOLERANCE)
            {
                wrapped = true;
                break;
            }
            if (atom.IsSpace())
                space = end;
            pen += atom.advance;
        }
        // The break itself belongs to no row and is stepped over.
        std::size_t next = end + (hard ? 1 : 0);
        // Goes back to the last blank. With atoms 10 wide and a wrapWidth of 40, "ab cd" stops at
        // d; the blank at 2 makes the rows "ab" and "cd". A blank at begin is ignored, as it would
        // give an empty row, and the word is broken instead.
        if (wrapped && space && *space > begin)
        {
            end = *space;
            next = *space + 1;
        }
        // Further blanks at a wrap are swallowed so that the next row starts with a visible
        // character; after a '\n' they are kept as indentation.
        while (wrapped && next < atoms.size() && atoms[next].IsSpace())
            ++next;
        Row row;
        row.begin = begin;
        row.end = end;
        row.width = WidthOf(atoms, begin, end);
        // For an empty row, the atom at end is the break that closed it, so the line is as high as
        // the look of its '\n'.
        Measure(row, atoms, atoms[std::min(end, atoms.size() - 1)]);
        rows.push_back(row);
        if (next >= atoms.size())
        {
            // A break at the very end opens one more, empty row: "a\n" gives two rows.
            if (hard)
            {
                Row last{atoms.size(), atoms.size()};
                Measure(last, atoms, atoms.back());
                rows.push_back(last);
            }
            break;
        }
        begin = next;
    }
    return rows;
}

// Spacing counts between rows but not after the last: three rows of 20 with spacing 5 are 70 high.
float HeightOf(const std::vector<Row>& rows, std::size_t count, float spacing)
{
    float height = 0;
    for (std::size_t i = 0; i < count; ++i)
        height += rows[i].skip + (i > 0 ? spacing : 0);
    return height;
}

/// The vertical and horizontal share of free space left above and left of the lines.
Vector2 AlignmentShares(TextAlignment alignment)
{
    // Relies on the enum's values running row by row through a grid of three columns: Right is 5,
    // so x is 5 % 3 * 0.5 = 1 and y is 5 / 3 * 0.5 = 0.5.
    int value = static_cast<int>(alignment);
    return {static_cast<float>(value % 3) * 0.5f, static_cast<float>(value / 3) * 0.5f};
}

/// Everything one layout pass needs, at one font size.
struct Pass
{
    // The atoms of the text in order, followed by any ellipsis atoms, so the indices held by rows
    // stay valid.
    std::vector<Atom> atoms;
    std::vector<Row> rows;
    float scale = 1;
    float spacing = 0;
};

// Runs atoms and rows through one font size; wrapWidth is in pixels, fontSize in layout units.
Pass Lay(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float fontSize,
         float wrapWidth)
{
    Pass pass;
    float ppu = std::max(settings.pixelsPerUnit, 1e-4f);
    // Run sizes were set relative to settings.fontSize, so the ratio scales tagged sizes along
    // with the rest. With 2 pixels per unit, a set size of 36 and a tried size of 18, the scale is
    // 1 and a run of size 72 gets 72 pixels.
    pass.scale = settings.fontSize > 0 ? ppu * fontSize / settings.fontSize : ppu;
    pass.atoms = MakeAtoms(runs, settings, pass.scale);
    pass.rows = Arrange(pass.atoms, wrapWidth);
    pass.spacing = settings.lineSpacing / 100.0f * fontSize * ppu;
    return pass;
}

// Widths need testing even for wrapped text, since a single atom may be wider than the area.
bool Fits(const Pass& pass, float width, float height)
{
    if (HeightOf(pass.rows, pass.rows.size(), pass.spacing) > height + FIT_TOLERANCE)
        return false;
    return std::all_of(pass.rows.begin(), pass.rows.end(),
                       [&](const Row& row) { return row.width <= width + FIT_TOLERANCE; });
}

/// Ends row with an ellipsis, leaving out characters from its end until it fits width.
void AddEllipsis(Pass& pass, Row& row, float width)
{
    // The ellipsis copies the look of the row's last atom, or for an empty row that of the atom
    // where it begins. This reference must not be used after the push_back below, which may move
    // the atoms.
    const Atom& look =
        pass.atoms[row.end > row.begin ? row.end - 1 : std::min(row.begin, pass.atoms.size() - 1)];
    Atom ellipsis{ELLIPSIS, look.face, look.pixels, look.color};
    ellipsis.advance = static_cast<float>(look.face->Advance(look.pixels, ELLIPSIS));
    ellipsis.character = -1;
    // With ten atoms 10 wide, a width of 60 and an ellipsis of 12, four atoms stay: 40 + 12 fits,
    // 50 + 12 does not. In a very narrow area the ellipsis is left alone.
    while (row.end > row.begin &&
           WidthOf(pass.atoms, row.begin, row.end) + ellipsis.advance > width + FIT_TOLERANCE)
        --row.end;
    // WidthOf overlooks blanks at the end, but placing them would still push the ellipsis to the
    // right.
    while (row.end > row.begin && pass.atoms[row.end - 1].IsSpace())
        --row.end;
    pass.atoms.push_back(ellipsis);
    row.ellipsis = static_cast<int>(pass.atoms.size() - 1);
    row.width = WidthOf(pass.atoms, row.begin, row.end) + ellipsis.advance;
}

/// Leaves out the characters of row whose right edge passes width.
void CutAt(const Pass& pass, Row& row, float width)
{
    float pen = 0;
    std::size_t end = row.begin;
    // Blanks count here, and the first atom to pass the edge ends the row even if a narrower one
    // follows.
    while (end < row.end && pen + pass.atoms[end].advance <= width + FIT_TOLERANCE)
        pen += pass.atoms[end++].advance;
    row.end = end;
    row.width = WidthOf(pass.atoms, row.begin, row.end);
}

/// The part of quad inside area, its texture coordinates cut alike; false when nothing is left.
bool Clip(TextQuad& quad, const Rect& area)
{
    float left = std::max(quad.rect.XMin(), area.XMin()), right = std::min(quad.rect.XMax(), area.XMax());
    float bottom = std::max(quad.rect.YMin(), area.YMin()), top = std::min(quad.rect.YMax(), area.YMax());
    // Being past this test also means that the quad has a width and height above 0, so the
    // divisions below are defined.
    if (right <= left || top <= bottom)
        return false;
    // Both helpers read the quad's old rect and uv, so uv has to be replaced before rect. A quad
    // from 0 to 10 with u from 0 to 0.5, cut at 5, ends at u 0.25.
    auto u = [&](float x) { return quad.uv.x + (x - quad.rect.x) / quad.rect.width * quad.uv.width; };
    auto v = [&](float y) { return quad.uv.y + (y - quad.rect.y) / quad.rect.height * quad.uv.height; };
    quad.uv = Rect::MinMaxRect(u(left), v(bottom), u(right), v(top));
    quad.rect = Rect::MinMaxRect(left, bottom, right, top);
    return true;
}

} // namespace

TextLayout TextLayout::Build(std::string_view text, const TextLayoutSettings& settings, const Rect& area)
{
    // Both ways start from settings.fontSize, which the scaling in Lay takes as its base.
    if (settings.richText)
        return Build(RichText::Parse(text, settings.color, settings.fontSize), settings, area);
    TextRun plain;
    plain.text = std::string(text);
    plain.color = settings.color;
    plain.size = settings.fontSize;
    return Build(std::vector<TextRun>{plain}, settings, area);
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                             const Rect& area)
{
    TextLayout layout;
    // The lower bound matches the one in Lay and keeps the divisions by ppu finite.
    float ppu = std::max(settings.pixelsPerUnit, 1e-4f);
    float width = area.width * ppu, height = area.height * ppu;
    float wrapWidth = settings.wordWrapping ? width : std::numeric_limits<float>::infinity();
    float fontSize = settings.fontSize;
    if (settings.autoSize)
    {
        // The largest half step from the minimum to the maximum at which the text fits.
        int low = static_cast<int>(std::ceil(settings.fontSizeMin * 2)),
            high = static_cast<int>(std::floor(settings.fontSizeMax * 2));
        // Stays in use when no size fits, so the text then has the minimum size and may overflow.
        int best = low;
        while (low <= high)
        {
            // Sizes are counted in halves: limits of 18 and 72 become 36 and 144, and the first
            // try is 90, a size of 45. The search takes it that when a size fits, smaller ones do
            // too.
            int middle = (low + high) / 2;
            if (Fits(Lay(runs, settings, static_cast<float>(middle) * 0.5f, wrapWidth), width, height))
            {
                best = middle;
                low = middle + 1;
            }
            else
                high = middle - 1;
        }
        fontSize = static_cast<float>(best) * 0.5f;
    }
    layout.m_fontSize = fontSize;
    Pass pass = Lay(runs, settings, fontSize, wrapWidth);
    std::vector<Row>& rows = pass.rows;
    if (rows.empty())
        return layout;

    bool cutting =
        settings.overflow == TextOverflowMode::Truncate || settings.overflow == TextOverflowMode::Ellipsis;
    // Whole rows are dropped from the bottom until the rest fits, which leaves none when even the
    // first is too high.
    std::size_t shown = rows.size();
    if (cutting)
        while (shown > 0 && HeightOf(rows, shown, pass.spacing) > height + FIT_TOLERANCE)
            --shown;
    // Needs the full list of rows, so it comes before the resize. The height test covers the modes
    // that drop nothing.
    layout.m_overflows =
        shown < rows.size() || HeightOf(rows, rows.size(), pass.spacing) > height + FIT_TOLERANCE;
    bool cutBelow = shown < rows.size();
    rows.resize(shown);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        Row& row = rows[i];
        bool tooWide = row.width > width + FIT_TOLERANCE;
        layout.m_overflows = layout.m_overflows || tooWide;
        // The last row kept gets an ellipsis even when it fits itself, to show that rows below it
        // are gone.
        if (settings.overflow == TextOverflowMode::Ellipsis &&
            (tooWide || (cutBelow && i + 1 == rows.size())))
            AddEllipsis(pass, row, width);
        else if (settings.overflow == TextOverflowMode::Truncate && tooWide)
            CutAt(pass, row, width);
    }

    // Measured after cutting, so the size and alignment are those of what is left.
    float blockHeight = HeightOf(rows, rows.size(), pass.spacing), blockWidth = 0;
    for (const Row& row : rows)
        blockWidth = std::max(blockWidth, row.width);
    layout.m_size = {blockWidth / ppu, blockHeight / ppu};
    Vector2 shares = AlignmentShares(settings.alignment);
    // Counted down from the area's top. A block of 40 centred in 100 starts at 30; one of 100 in
    // an area of 40 starts at -30 and sticks out on both sides.
    float rowTop = std::round((height - blockHeight) * shares.y);
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        const Row& row = rows[r];
        Line line{area.YMax() - rowTop / ppu, row.skip / ppu, static_cast<int>(layout.m_characters.size()),
                  0};
        float left = std::round((width - row.width) * shares.x);
        float pen = 0;
        // Moves the pen as it goes, so atoms have to be placed from left to right, the ellipsis
        // last.
        auto place = [&](const Atom& atom)
        {
            if (atom.character >= 0)
                layout.m_characters.push_back(
                    {atom.character, static_cast<int>(r), area.x + (left + pen) / ppu, atom.advance / ppu});
            float x = left + pen, top = 0, w = 0, h = 0;
            const Texture* texture = nullptr;
            Rect uv;
            Color color = atom.color;
            if (atom.entry)
            {
                texture = atom.set->GetTexture();
                w = atom.spriteWidth;
                h = atom.spriteHeight;
                // Centres the sprite in its monospace cell: 20 wide in a cell of 30 moves it by 5.
                x += atom.monospace > 0 ? (atom.monospace - w) * 0.5f : 0;
                top = rowTop + row.ascent + static_cast<float>(atom.face->Descent(atom.pixels)) - h;
                auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
                uv = Rect(atom.entry->rect.x / tw, atom.entry->rect.y / th, atom.entry->rect.width / tw,
                          atom.entry->rect.height / th);
                // An untinted sprite keeps its own colours but still fades with the text's alpha.
                if (!atom.tint)
                    color = Color(1, 1, 1, atom.color.a);
            }
            else if (const GlyphCache::Glyph* glyph =
                         GlyphCache::Find(*atom.face, atom.pixels, atom.codepoint);
                     glyph && glyph->page)
            {
                texture = glyph->page;
                w = glyph->pixels.width;
                h = glyph->pixels.height;
                float centring = atom.monospace > 0
                                     ? (atom.monospace -
                                        static_cast<float>(atom.face->Advance(atom.pixels, atom.codepoint))) *
                                           0.5f
                                     : 0;
                // Rounded to a whole pixel after all offsets are added, while the pen itself keeps
                // its fraction.
                x = std::round(x + static_cast<float>(glyph->left) + centring);
                // Lines up baselines: in a row with an ascent of 20, a face with an ascent of 12
                // starts 8 lower.
                top = rowTop + row.ascent - static_cast<float>(atom.face->Ascent(atom.pixels));
                uv = Rect(glyph->pixels.x / GlyphCache::PAGE_SIZE, glyph->pixels.y / GlyphCache::PAGE_SIZE,
                          glyph->pixels.width / GlyphCache::PAGE_SIZE,
                          glyph->pixels.height / GlyphCache::PAGE_SIZE);
            }
            // Comes before the texture test, so an atom without a picture still takes its room.
            pen += atom.advance;
            if (!texture)
                return;
            // Here the downward offset becomes a bottom edge, which is why the height is added to
            // top before subtracting from YMax.
            TextQuad quad{Rect(area.x + x / ppu, area.YMax() - (top + h) / ppu, w / ppu, h / ppu), uv,
                          texture, color};
            // Clip runs in Masking mode alone and trims quad in place before it is stored.
            if (settings.overflow != TextOverflowMode::Masking || Clip(quad, area))
                layout.m_quads.push_back(quad);
        };
        for (std::size_t i = row.begin; i < row.end; ++i)
            place(pass.atoms[i]);
        if (row.ellipsis >= 0)
            place(pass.atoms[row.ellipsis]);
        // Characters cut from the row are missing from this range, while those kept hold their
        // number in the full text.
        line.end = static_cast<int>(layout.m_characters.size());
        layout.m_lines.push_back(line);
        rowTop += row.skip + pass.spacing;
    }
    return layout;
}

Vector2 TextLayout::Measure(std::string_view text, const TextLayoutSettings& settings, float width)
{
    TextLayoutSettings measuring = settings;
    measuring.autoSize = false;
    // The area below has a height of 0, so a mode that cuts would drop the rows to be measured.
    measuring.overflow = TextOverflowMode::Overflow;
    measuring.alignment = TextAlignment::TopLeft;
    // An infinite width is passed on as 0, at which wrapping would put every visible character on
    // its own row.
    measuring.wordWrapping = settings.wordWrapping && std::isfinite(width);
    return Build(text, measuring, Rect(0, 0, std::isfinite(width) ? width : 0, 0)).Size();
}

} // namespace Engine
