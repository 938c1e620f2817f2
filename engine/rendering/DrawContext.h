#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/rendering/DrawVertex.h"

#include <string>
#include <vector>

namespace Engine
{

class Material;
class RenderDevice;
class Texture;

/// Drawing into the frame being made, in target pixels with the origin at the bottom-left corner.
/// Renderers draw through it, and so can the UI.
class DrawContext
{
public:
    /// Engine: drawing through device into a target of width x height pixels; worldToPixels maps world points
    /// into it (the camera being drawn), pixelsPerUnit world units to pixels.
    DrawContext(RenderDevice& device, int width, int height,
                const Matrix4x4& worldToPixels = Matrix4x4::Identity(), float pixelsPerUnit = 1);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const Matrix4x4& WorldToPixels() const { return m_worldToPixels; }
    /// Pixels per world unit through the camera.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    // Replacement material (the camera's)
    /// Renderers on objects tagged tag draw with material instead of their own; an empty tag means every
    /// renderer, a null material none.
    void SetReplacement(const Material* material, std::string tag);
    /// The material that replaces a renderer's on an object tagged objectTag, or null.
    const Material* ReplacementFor(const std::string& objectTag) const;

    // Drawing
    /// Triangles, three indices each, blended over the frame; texture null draws the vertex colours alone.
    void DrawTriangles(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                       const Texture* texture = nullptr);
    /// A quadrilateral of corners in order round its edge (a parallelogram maps the texture exactly).
    void DrawQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                  const Texture* texture = nullptr);
    void FillRect(const Rect& rect, const Color& color);

    /// Engine: the device drawn through.
    RenderDevice& Device() const { return m_device; }

private:
    RenderDevice& m_device;
    int m_width;
    int m_height;
    Matrix4x4 m_worldToPixels;
    float m_pixelsPerUnit;
    const Material* m_replacement = nullptr;
    std::string m_replacementTag;
    std::vector<DrawVertex> m_flipped;
    std::vector<DrawVertex> m_quad;
};

} // namespace Engine
