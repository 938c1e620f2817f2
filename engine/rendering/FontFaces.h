#pragma once

// Engine sources only: SDL_ttf faces of one font. SDL_ttf's type is named, not included.

#include "engine/crypto/Bytes.h"
#include "engine/rendering/FontStyle.h"

#include <map>

struct _TTF_Font;

namespace Engine
{

/// The SDL_ttf faces of one font file, one per pixel size, opened on first use and closed with it.
class FontFaces
{
public:
    FontFaces(Bytes bytes, FontStyle synthesized);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    /// The face at size pixels (at least 1), or null when the bytes are no face.
    _TTF_Font* At(int size);
    /// The font file's bytes.
    const Bytes& Data() const { return m_bytes; }

private:
    Bytes m_bytes;
    FontStyle m_synthesized;
    std::map<int, _TTF_Font*> m_faces;
    bool m_broken = false;
};

} // namespace Engine
