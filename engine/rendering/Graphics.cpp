/*
 * Copies one render texture into another and, for a material with the ripple shader, adds a ripple
 * computed on the CPU. The effect has two passes over the copied picture: DisplaceRing reads the
 * pixels back and shifts them within a ring, then DrawRipple blends a coloured ring on top. Both
 * take the same centre, radius and thickness from the material, so the two rings coincide.
 */
#include "engine/rendering/Graphics.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Pushes the frame's pixels outwards within the ring: a pixel there shows the one nearer the centre by up
/// to half the ring's thickness, most along the ring's middle, none at its edges.
void DisplaceRing(DrawContext& context, const Material& material)
{
    Vector4 center = material.VectorOr("_Center", Vector4());
    int width = context.Width();
    int height = context.Height();
    // The centre is a fraction of width and height, but radius and thickness are both fractions of
    // the height, which keeps the ring round on any target shape. At height 400, a radius of 0.25
    // is 100 pixels and a thickness of 0.1 gives a half of 20.
    float radius = material.FloatOr("_Radius", 0) * static_cast<float>(height);
    float half = material.FloatOr("_Thickness", 0) * static_cast<float>(height) * 0.5f;
    if (radius <= 0 || half <= 0)
        return;
    std::vector<Color32> pixels = context.Device().ReadPixels(width, height);
    if (pixels.empty())
        return;
    // Sources are read from the untouched copy; working in place would pick up pixels that had
    // already been shifted.
    std::vector<Color32> displaced = pixels;
    Vector2 middle(center.x * static_cast<float>(width), center.y * static_cast<float>(height));
    float reach = radius + half;
    // Only the ring's bounding box, cut to the target, is visited; a ring wholly outside leaves
    // the loops empty.
    int left = std::max(0, static_cast<int>(std::floor(middle.x - reach)));
    int right = std::min(width - 1, static_cast<int>(std::ceil(middle.x + reach)));
    int bottom = std::max(0, static_cast<int>(std::floor(middle.y - reach)));
    int top = std::min(height - 1, static_cast<int>(std::ceil(middle.y + reach)));
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x)
        {
            Vector2 offset = Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - middle;
            float distance = offset.Magnitude();
            float band = std::fabs(distance - radius);
            // Skipping a distance of zero also keeps the division below valid.
            if (band >= half || distance <= 0)
                continue;
            // With radius 100 and half 20, a pixel at distance 100 shows the one at 80, a pixel at
            // 110 shows the one at 100, and at 120 the shift has faded to nothing.
            Vector2 from = middle + offset * ((distance - (half - band)) / distance);
            int sourceX = std::clamp(static_cast<int>(from.x), 0, width - 1);
            int sourceY = std::clamp(static_cast<int>(from.y), 0, height - 1);
            displaced[static_cast<std::size_t>(y) * width + x] =
                pixels[static_cast<std::size_t>(sourceY) * width + sourceX];
        }
    Texture picture("Ripple", width, height);
    picture.SetFilter(FilterMode::Point);
    picture.SetPixels(std::move(displaced));
    auto w = static_cast<float>(width);
    auto h = static_cast<float>(height);
    Color white = Color::White();
    context.DrawQuad({{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}},
                     {{0, h}, white, {0, 1}}, &picture);
}

/// A soft ring: transparent at its inner and outer edge, strongest along its middle.
void DrawRipple(DrawContext& context, const Material& material)
{
    Vector4 center = material.VectorOr("_Center", Vector4());
    float height = static_cast<float>(context.Height());
    float radius = material.FloatOr("_Radius", 0) * height;
    float half = material.FloatOr("_Thickness", 0) * height * 0.5f;
    if (radius <= 0 || half <= 0)
        return;
    Color peak = material.ColorOr(Material::COLOR, Color::White());
    peak.a *= material.FloatOr("_Strength", 0.35f);
    // Keeps the peak's colour with zero alpha, so only the opacity fades towards the edges.
    Color edge(peak.r, peak.g, peak.b, 0);
    Vector2 middle(center.x * static_cast<float>(context.Width()), center.y * height);
    constexpr int SEGMENTS = 96;
    // The inner radius stops at the centre when the ring is thicker than its radius allows: radius
    // 10 and half 20 give 0, 10 and 30.
    const float radii[3] = {std::max(radius - half, 0.0f), radius, radius + half};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    // Runs one step past the last segment, so the final spoke repeats the first direction and
    // closes the ring without wrapping indices.
    for (int i = 0; i <= SEGMENTS; ++i)
    {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / SEGMENTS;
        Vector2 direction(std::cos(angle), std::sin(angle));
        for (int ring = 0; ring < 3; ++ring)
            vertices.push_back({middle + direction * radii[ring], ring == 1 ? peak : edge, {}});
        if (i == 0)
            continue;
        // Each spoke adds three vertices, inner to outer. For i = 1, current is 3 and previous 0,
        // so the inner band gets triangles (0, 1, 4) and (0, 4, 3).
        int current = i * 3, previous = current - 3;
        for (int band = 0; band < 2; ++band)
            indices.insert(indices.end(), {previous + band, previous + band + 1, current + band + 1,
                                           previous + band, current + band + 1, current + band});
    }
    context.DrawTriangles(vertices, indices);
}

} // namespace

void Graphics::Blit(const RenderTexture& source, const RenderTexture& destination, const Material* material)
{
    if (!source.IsValid())
        return;
    RenderDevice* device = destination.Bind();
    if (!device)
        return;
    // With the same texture on both sides the picture is already in place, so the effect is
    // applied directly to it.
    if (source.Handle() != destination.Handle())
        device->Copy(source.Handle());
    if (!material || material->Shader() != Material::RIPPLE_SHADER)
        return;
    DrawContext context(*device, destination.Width(), destination.Height());
    // Displacement comes first because it reads back the frame; in the other order the coloured
    // ring would be shifted too.
    DisplaceRing(context, *material);
    DrawRipple(context, *material);
}

} // namespace Engine
