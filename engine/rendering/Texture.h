#pragma once

#include "engine/base/LargeBlockAllocator.h"
#include "engine/base/Result.h"
#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"
#include "engine/math/Color32.h"
#include "engine/rendering/FilterMode.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// A readable picture of RGBA pixels, row 0 at the bottom. Made in code or decoded from PNG or JPG bytes;
/// drawing uploads it on first use and again after Apply.
class Texture : public Asset
{
public:
    /// Pixel storage: large pictures sit on huge pages, so making, filling and dropping them stays cheap.
    using PixelArray = std::vector<Color32, LargeBlockAllocator<Color32>>;

    /// Transparent black pixels; negative sides count as 0.
    Texture(std::string name, int width, int height);
    /// A picture whose pixels are left unwritten, for a caller that writes every one of them (on as many
    /// threads as it likes) before anything reads or draws it.
    static std::unique_ptr<Texture> ForOverwrite(std::string name, int width, int height);

    /// Decodes PNG or JPG bytes; the reason when they are no picture.
    static Result<std::unique_ptr<Texture>> Decode(const std::string& name, const Bytes& bytes);

    // Size and sampling
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    FilterMode Filter() const { return m_filter; }
    void SetFilter(FilterMode filter);

    // Pixels
    /// False for a picture whose pixels code may not read (drawing still uses them); true by default.
    bool IsReadable() const { return m_isReadable; }
    void SetReadable(bool readable) { m_isReadable = readable; }
    /// Coordinates outside the picture are clamped to its edge; an empty picture gives transparent black.
    Color32 GetPixel(int x, int y) const;
    /// Outside the picture nothing happens.
    void SetPixel(int x, int y, const Color32& color);
    /// Row by row from the bottom, width x height entries.
    const PixelArray& Pixels() const { return m_pixels; }
    /// The same pixels for writing many at once, as by parallel loops; Apply afterwards.
    std::span<Color32> EditPixels() { return m_pixels; }
    /// Copies the pixels; ignored (with an error logged) unless they are width x height entries.
    void SetPixels(const std::vector<Color32>& pixels);
    /// Makes the next drawing upload the changed pixels.
    void Apply() { ++m_version; }
    /// Grows with every Apply; drawing compares it with what it uploaded.
    unsigned Version() const { return m_version; }

    // Files
    /// Writes a PNG, or a JPG when path ends in ".jpg" or ".jpeg" (quality 0..100), replacing the file whole.
    Status Save(const std::string& path, int jpgQuality = 90) const;

private:
    struct Unwritten
    {
    };
    Texture(std::string name, int width, int height, Unwritten);

    int m_width;
    int m_height;
    PixelArray m_pixels;
    FilterMode m_filter = FilterMode::Bilinear;
    unsigned m_version = 0;
    bool m_isReadable = true;
};

} // namespace Engine
