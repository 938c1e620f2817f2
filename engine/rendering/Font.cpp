/*
 * Loads TrueType faces and answers questions about their metrics, reading each measurement from
 * the SDL_ttf face that FontFaces holds for the requested size. The default family is kept in one
 * process-wide set of four slots indexed by FontStyle, filled together on the first request. Any
 * other font keeps its styled copies itself. Glyph measurements first pass through DrawnCodepoint,
 * so that layout agrees with the glyph that is finally rendered.
 */
#include "engine/rendering/Font.h"

#include "engine/rendering/FontFaces.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <optional>

namespace Engine
{
namespace
{

// Indexed by the numeric value of FontStyle, so the order must stay regular, bold, italic, bold
// italic.
constexpr std::array<const char*, 4> FILE_NAMES = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                   "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr const char* SYSTEM_FOLDER = "/usr/share/fonts/truetype/dejavu";

std::optional<Bytes> ReadFontFile(const char* fileName)
{
    for (const std::filesystem::path& folder :
         {std::filesystem::path(AssetFolders::Root()) / "Fonts", std::filesystem::path(SYSTEM_FOLDER)})
    {
        std::string path = (folder / fileName).string();
        // A file that is absent or can't be read moves the search on to the next folder, so the
        // assets' copy wins over the system's.
        if (!FileSystem::Exists(path))
            continue;
        if (Result<Bytes> bytes = FileSystem::ReadAllBytes(path))
            return std::move(bytes).Value();
    }
    return std::nullopt;
}

/// The default faces, made once. Made after the asset list, so it is gone before that list.
struct Defaults
{
    std::array<std::unique_ptr<Font>, 4> fonts;
    bool searched = false;

    static Defaults& Get()
    {
        Asset::Loaded();
        static Defaults defaults;
        return defaults;
    }

    void Search()
    {
        // Set before any file is read, so a failed search is neither repeated nor logged again on
        // later calls.
        searched = true;
        std::optional<Bytes> regular = ReadFontFile(FILE_NAMES[0]);
        if (!regular)
        {
            Log::Error(std::string("Font: no ") + FILE_NAMES[0] + " in the assets' Fonts folder or in " +
                       SYSTEM_FOLDER + "; text is not drawn.");
            return;
        }
        for (std::size_t style = 0; style < fonts.size(); ++style)
        {
            // The regular bytes are copied, not moved, because later styles may still need them.
            // With the bold file missing, slot 1 becomes a font named "DejaVuSans" made from the
            // regular bytes with Bold synthesized.
            std::optional<Bytes> own = style == 0 ? regular : ReadFontFile(FILE_NAMES[style]);
            std::string name = own ? std::filesystem::path(FILE_NAMES[style]).stem().string() : "DejaVuSans";
            fonts[style] = own ? std::make_unique<Font>(name, std::move(*own))
                               : std::make_unique<Font>(name, *regular, static_cast<FontStyle>(style));
        }
    }
};

} // namespace

Font::Font(std::string name, Bytes bytes, FontStyle synthesized)
    : Asset(std::move(name)), m_faces(std::make_unique<FontFaces>(std::move(bytes), synthesized))
{
}

Font::~Font() = default;

Font* Font::Default(FontStyle style)
{
    Defaults& defaults = Defaults::Get();
    if (!defaults.searched)
        defaults.Search();
    return defaults.fonts[static_cast<std::size_t>(style)].get();
}

bool Font::IsUsable() const
{
    // Opening one size is enough of a test, and the face stays cached for later use at 16 pixels.
    return m_faces->At(16) != nullptr;
}

int Font::LineSkip(int size) const
{
    TTF_Font* face = m_faces->At(size);
    return face ? TTF_FontLineSkip(face) : 0;
}

int Font::Ascent(int size) const
{
    TTF_Font* face = m_faces->At(size);
    return face ? TTF_FontAscent(face) : 0;
}

int Font::Descent(int size) const
{
    TTF_Font* face = m_faces->At(size);
    // SDL_ttf reports the descent as a negative offset from the baseline, hence the sign change.
    return face ? -TTF_FontDescent(face) : 0;
}

bool Font::HasGlyph(char32_t codepoint) const
{
    TTF_Font* face = m_faces->At(16);
    return face && TTF_GlyphIsProvided32(face, codepoint) != 0;
}

const Font& Font::Styled(FontStyle style) const
{
    if (style == FontStyle::Regular)
        return *this;
    Defaults& defaults = Defaults::Get();
    // Compared by address: a default face switches to its sibling slot, which may come from a real
    // bold or oblique file. Once one slot is filled all four are, so Default can't return null
    // here.
    for (const std::unique_ptr<Font>& face : defaults.fonts)
        if (face.get() == this)
            return *Default(style);
    // The copy belongs to this font and is destroyed with it, so the returned reference must not
    // outlive this font. Slot 0 stays empty because Regular has already returned.
    std::unique_ptr<Font>& styled = m_styled[static_cast<std::size_t>(style)];
    if (!styled)
        styled = std::make_unique<Font>(Name() + " " + std::to_string(static_cast<int>(style)),
                                        m_faces->Data(), style);
    return *styled;
}

char32_t Font::DrawnCodepoint(char32_t codepoint) const
{
    constexpr char32_t REPLACEMENT = U'\uFFFD';
    constexpr char32_t TICK = U'\u2713';
    return codepoint == REPLACEMENT && HasGlyph(TICK) ? TICK : codepoint;
}

int Font::Advance(int size, char32_t codepoint) const
{
    TTF_Font* face = m_faces->At(size);
    int advance = 0;
    if (!face || TTF_GlyphMetrics32(face, DrawnCodepoint(codepoint), nullptr, nullptr, nullptr, nullptr,
                                    &advance) != 0)
        return 0;
    return advance;
}

int Font::Kerning(int size, char32_t previous, char32_t next) const
{
    TTF_Font* face = m_faces->At(size);
    return face ? TTF_GetFontKerningSizeGlyphs32(face, DrawnCodepoint(previous), DrawnCodepoint(next)) : 0;
}

} // namespace Engine
