#pragma once

#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"
#include "engine/rendering/FontStyle.h"

#include <array>
#include <memory>
#include <string>

namespace Engine
{

class FontFaces;

/// A TrueType face, opened at every pixel size it is asked for. The DejaVu Sans family serves as the
/// default; it is looked for in the asset folder's "Fonts" and then in the system's DejaVu folder.
class Font : public Asset
{
public:
    /// A face from the bytes of a TrueType file. synthesized is drawn on top of the face's own look
    /// (Bold makes a regular face bold).
    Font(std::string name, Bytes bytes, FontStyle synthesized = FontStyle::Regular);
    ~Font() override;

    /// The default face of style, read once; null (with an error logged once) when no DejaVu Sans file is
    /// found. A style whose file is missing is synthesized from the regular face.
    static Font* Default(FontStyle style = FontStyle::Regular);

    // Metrics in pixels at a size (the pixel height of a line)
    /// False when the bytes are no face SDL_ttf can open.
    bool IsUsable() const;
    /// From one baseline to the next.
    int LineSkip(int size) const;
    /// From the top of the line to the baseline.
    int Ascent(int size) const;
    /// From the baseline down to the bottom of the line (a positive number).
    int Descent(int size) const;
    /// How far pen moves after codepoint; 0 for a codepoint the face lacks.
    int Advance(int size, char32_t codepoint) const;
    /// The adjustment between two neighbouring codepoints.
    int Kerning(int size, char32_t previous, char32_t next) const;
    /// True when the face has a glyph of its own for codepoint.
    bool HasGlyph(char32_t codepoint) const;
    /// The codepoint whose glyph draws codepoint: the replacement character U+FFFD is
    /// drawn as a tick (U+2713) by a face that has one; every other codepoint as itself.
    char32_t DrawnCodepoint(char32_t codepoint) const;

    // Styles
    /// This face drawn in style: a default face gives the default face of that style, another face a copy of
    /// itself drawn in that style, made on first use. Regular gives this face.
    const Font& Styled(FontStyle style) const;

    /// Engine: the opened faces.
    FontFaces& Faces() const { return *m_faces; }

private:
    std::unique_ptr<FontFaces> m_faces;
    mutable std::array<std::unique_ptr<Font>, 4> m_styled;
};

} // namespace Engine
