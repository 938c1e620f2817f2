#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/rendering/DrawVertex.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class Material;
class RenderDevice;
class Texture;

/// Drawing into the frame being made, in target pixels with the origin at the bottom-left corner.
/// Renderers draw through it, and so can the UI. Pairs of triangles that show an axis-aligned picture turned
/// by quarter turns at most (and one-coloured axis-aligned rectangles) are drawn by copying pixels, which the
/// software renderer does far faster than filling triangles; everything else is drawn as triangles.
class DrawContext
{
public:
    /// Engine: drawing through device into a target of width x height pixels; worldToPixels maps world points
    /// into it (the camera being drawn), pixelsPerUnit world units to pixels.
    DrawContext(RenderDevice& device, int width, int height,
                const Matrix4x4& worldToPixels = Matrix4x4::Identity(), float pixelsPerUnit = 1);
    /// Lifts the clip it set.
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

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

    // Settings
    /// True (the default) copies pixels where it can; false draws every quad as triangles, the way drawing is
    /// measured against.
    bool Blitting() const { return m_blitting; }
    void SetBlitting(bool blitting) { m_blitting = blitting; }
    /// Limits the following drawing to clip (target pixels, origin bottom-left, cut to the target); none
    /// draws everywhere, an empty clip draws nothing.
    void SetClipRect(const std::optional<Rect>& clip);
    const std::optional<Rect>& ClipRect() const { return m_clip; }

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
    /// Whole SDL pixels (origin top-left) of a rectangle of target pixels (origin bottom-left).
    Rect ToDevicePixels(const Rect& rect) const;
    /// Adds triangle (a, b, c) to the triangles waiting to be drawn.
    void Queue(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    /// Adds four triangles round the centre of a quadrilateral of corners (a, b, c, d) in order round its
    /// edge: SDL's software renderer takes two triangles that form a rectangle for a picture copy, which
    /// mirrors or turns pictures laid on them by quarter turns wrongly.
    void QueueFan(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    /// Draws the waiting triangles with texture.
    void Flush(const Texture* texture);
    /// Draws triangles t and t + 1 of indices by copying pixels when they allow it.
    bool TryCopy(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices, std::size_t t,
                 const Texture* texture);

    RenderDevice& m_device;
    int m_width;
    int m_height;
    Matrix4x4 m_worldToPixels;
    float m_pixelsPerUnit;
    const Material* m_replacement = nullptr;
    std::string m_replacementTag;
    bool m_blitting = true;
    std::optional<Rect> m_clip;
    std::vector<DrawVertex> m_queued;
    std::vector<int> m_queuedIndices;
};

} // namespace Engine
