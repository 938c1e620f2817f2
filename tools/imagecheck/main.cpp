// imagecheck FILE: exits 0 when the picture is readable and not blank (it holds more than one colour
// and no single colour covers nearly all of it), 1 otherwise. CI uses it on the smoke-run screenshot.

#include "engine/files/FileSystem.h"
#include "engine/rendering/Texture.h"

#include <cstdio>
#include <cstdint>
#include <map>

namespace
{

/// The most common colour may cover at most this share of the pixels.
constexpr double MAX_BACKGROUND_SHARE = 0.98;

std::uint32_t Key(const Engine::Color32& color)
{
    return (std::uint32_t(color.r) << 24) | (std::uint32_t(color.g) << 16) | (std::uint32_t(color.b) << 8) |
           color.a;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: imagecheck FILE\n");
        return 2;
    }
    Engine::Result<Engine::Bytes> bytes = Engine::FileSystem::ReadAllBytes(argv[1]);
    if (!bytes)
    {
        std::fprintf(stderr, "imagecheck: %s\n", bytes.Error().c_str());
        return 1;
    }
    auto picture = Engine::Texture::Decode(argv[1], *bytes);
    if (!picture)
    {
        std::fprintf(stderr, "imagecheck: %s\n", picture.Error().c_str());
        return 1;
    }
    const Engine::Texture& texture = **picture;
    std::map<std::uint32_t, long> counts;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x)
            ++counts[Key(texture.GetPixel(x, y))];
    long largest = 0;
    for (const auto& [colour, count] : counts)
        largest = std::max(largest, count);
    double share = double(largest) / (double(texture.Width()) * texture.Height());
    std::printf("imagecheck: %dx%d, %zu colours, the most common covers %.1f %%\n", texture.Width(),
                texture.Height(), counts.size(), share * 100);
    return counts.size() > 1 && share <= MAX_BACKGROUND_SHARE ? 0 : 1;
}
