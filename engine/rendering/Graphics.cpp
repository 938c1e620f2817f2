#include "engine/rendering/Graphics.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/RenderTexture.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine
{
namespace
{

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
    Color edge(peak.r, peak.g, peak.b, 0);
    Vector2 middle(center.x * static_cast<float>(context.Width()), center.y * height);
    constexpr int SEGMENTS = 96;
    const float radii[3] = {std::max(radius - half, 0.0f), radius, radius + half};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= SEGMENTS; ++i)
    {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / SEGMENTS;
        Vector2 direction(std::cos(angle), std::sin(angle));
        for (int ring = 0; ring < 3; ++ring)
            vertices.push_back({middle + direction * radii[ring], ring == 1 ? peak : edge, {}});
        if (i == 0)
            continue;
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
    if (source.Handle() != destination.Handle())
        device->Copy(source.Handle());
    if (!material || material->Shader() != Material::RIPPLE_SHADER)
        return;
    DrawContext context(*device, destination.Width(), destination.Height());
    DrawRipple(context, *material);
}

} // namespace Engine
