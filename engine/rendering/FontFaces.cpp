/*
 * Opens one SDL_ttf face per pixel size from a font file held in memory and keeps it for reuse.
 * The first failure marks the font as broken, which stops further attempts and repeated log
 * entries.
 */
#include "engine/rendering/FontFaces.h"

#include "engine/diagnostics/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine
{

FontFaces::FontFaces(Bytes bytes, FontStyle synthesized)
    : m_bytes(std::move(bytes)), m_synthesized(synthesized)
{
}

FontFaces::~FontFaces()
{
    // After SDL_ttf has shut down its faces can no longer be closed, so they are left alone.
    if (!TTF_WasInit())
        return;
    for (auto& [size, face] : m_faces)
        TTF_CloseFont(face);
}

_TTF_Font* FontFaces::At(int size)
{
    size = std::max(size, 1);
    // Looked up before the broken flag, so sizes opened earlier keep working after a failure.
    if (auto open = m_faces.find(size); open != m_faces.end())
        return open->second;
    if (m_broken)
        return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0)
    {
        Log::Error(std::string("Fonts are not available: ") + TTF_GetError());
        m_broken = true;
        return nullptr;
    }
    // The stream reads m_bytes in place, so the bytes must stay unchanged while a face is open.
    // The 1 passed below hands the stream to SDL_ttf to close.
    SDL_RWops* stream = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
    TTF_Font* face = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
    if (!face)
    {
        Log::Error(std::string("The font can't be opened: ") + TTF_GetError());
        m_broken = true;
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    if (m_synthesized == FontStyle::Bold || m_synthesized == FontStyle::BoldItalic)
        style |= TTF_STYLE_BOLD;
    if (m_synthesized == FontStyle::Italic || m_synthesized == FontStyle::BoldItalic)
        style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, style);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    m_faces[size] = face;
    return face;
}

} // namespace Engine
