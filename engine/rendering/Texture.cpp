/*
 * Moves pictures between encoded PNG or JPG data and an in-memory array of RGBA pixels with row 0
 * at the bottom. SDL surfaces start with the top row, so loading and saving both reverse the row
 * order while they copy. Editing pixels changes the array alone; the version that drawing compares
 * moves on with Apply, which a filter change calls by itself. Code that edits pixels therefore
 * calls Apply once it is done.
 */
#include "engine/rendering/Texture.h"

#include "engine/diagnostics/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace Engine
{
namespace
{

/// A surface of the pixels in SDL's order (top row first), RGBA bytes.
SDL_Surface* ToSurface(int width, int height, std::span<const Color32> pixels)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    for (int row = 0; row < height; ++row)
    {
        // Surface rows may be padded, so the target steps by pitch while the source rows are
        // packed at width pixels. With height 3, surface row 0 takes pixel row 2.
        auto* line = static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch;
        std::memcpy(line, &pixels[static_cast<std::size_t>(height - 1 - row) * width], width * 4);
    }
    return surface;
}

bool EndsWith(std::string text, const std::string& suffix)
{
    // The text is a copy, so it can be lowered in place; the suffix is compared as given and has
    // to be lower case already.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

Texture::Texture(std::string name, int width, int height)
    : Texture(std::move(name), width, height, Unwritten{})
{
    std::fill(m_pixels.begin(), m_pixels.end(), Color32());
}

// The pixel count uses the clamped sides, which works because both are declared before m_pixels.
// Widening before the multiplication keeps large sides from overflowing int.
Texture::Texture(std::string name, int width, int height, Unwritten)
    : Asset(std::move(name)), m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height)
{
}

std::unique_ptr<Texture> Texture::ForOverwrite(std::string name, int width, int height)
{
    return std::unique_ptr<Texture>(new Texture(std::move(name), width, height, Unwritten{}));
}

Result<std::unique_ptr<Texture>> Texture::Decode(const std::string& name, const Bytes& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL_image close the stream whether or not loading succeeds, so no path
    // here has to.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded)
        return Result<std::unique_ptr<Texture>>::Failure(std::string("not a PNG or JPG picture (") +
                                                         IMG_GetError() + ")");
    // Files may hold palettes or three-byte pixels; converting to four bytes each lets the loop
    // below copy whole rows. The decoded surface is released before the check, so failure frees it
    // too.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
        return Result<std::unique_ptr<Texture>>::Failure(std::string("unreadable pixels (") + SDL_GetError() +
                                                         ")");
    std::unique_ptr<Texture> texture = ForOverwrite(name, rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row)
    {
        const auto* line = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::memcpy(&texture->m_pixels[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w], line,
                    rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return Result<std::unique_ptr<Texture>>(std::move(texture));
}

void Texture::SetFilter(FilterMode filter)
{
    // An unchanged filter leaves the version alone and so causes no new upload.
    if (filter == m_filter)
        return;
    m_filter = filter;
    Apply();
}

Color32 Texture::GetPixel(int x, int y) const
{
    if (m_pixels.empty())
        return {};
    // The empty check has to come first: with a width of 0 the upper limit would be -1, and
    // std::clamp needs ordered limits.
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void Texture::SetPixel(int x, int y, const Color32& color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = color;
}

void Texture::SetPixels(const std::vector<Color32>& pixels)
{
    if (pixels.size() != m_pixels.size())
    {
        Log::Error("Texture '" + Name() + "': SetPixels needs " + std::to_string(m_pixels.size()) +
                       " pixels, not " + std::to_string(pixels.size()) + ".",
                   this);
        return;
    }
    std::copy(pixels.begin(), pixels.end(), m_pixels.begin());
}

Status Texture::Save(const std::string& path, int jpgQuality) const
{
    if (m_pixels.empty())
        return Status::Failure("the texture '" + Name() + "' has no pixels to write to '" + path + "'");
    SDL_Surface* surface = ToSurface(m_width, m_height, m_pixels);
    if (!surface)
        return Status::Failure(std::string("no surface for '") + path + "' (" + SDL_GetError() + ")");
    // The picture is written beside its target and renamed over it, so a failed encoding leaves an
    // existing file as it was. The format is chosen from path, because the temporary name ends in
    // ".tmp".
    std::string temporary = path + ".tmp";
    bool jpg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
    int written = jpg ? IMG_SaveJPG(surface, temporary.c_str(), std::clamp(jpgQuality, 0, 100))
                      : IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written != 0)
    {
        std::filesystem::remove(temporary, error);
        return Status::Failure("could not write '" + path + "' (" + IMG_GetError() + ")");
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        return Status::Failure("could not replace '" + path + "' (" + error.message() + ")");
    }
    return Status::Success();
}

} // namespace Engine
