#pragma once

// Engine sources only: the drawing device of one SDL renderer. SDL's types are named, not included.

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/rendering/DrawVertex.h"
#include "engine/rendering/TextureOrientation.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

class Texture;
class TextureVariants;

/// What one SDL renderer draws with: the uploaded copies of textures and the pictures frames are drawn into.
/// Coordinates here are SDL's: pixels from the top-left corner, texture coordinates from the top-left.
class RenderDevice
{
public:
    /// Takes over renderer; it is destroyed with the device, after every texture made with it.
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Renderer() const { return m_renderer; }
    /// The size of the output (the window's drawable area or the off-screen picture).
    void OutputSize(int& width, int& height) const;

    // Textures
    /// The uploaded copy of texture, uploaded again after its Apply; null when SDL refuses it.
    SDL_Texture* Upload(const Texture& texture);
    /// Starts a frame: frees the copies of textures that are gone and the turned or resized copies that were
    /// not drawn for a while.
    void BeginFrame();
    /// A picture to draw into, named by a handle above 0; 0 when SDL refuses it.
    int CreateTarget(int width, int height);
    void DestroyTarget(int handle);

    // Drawing
    /// Draws into the picture of handle from now on; 0 draws into the output.
    void SetTarget(int handle);
    void Clear(const Color& color);
    /// Triangles in SDL coordinates, blended over what is there; texture null draws the vertex colours.
    void DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                       const std::vector<int>& indices);
    /// Copies source (texture coordinates, origin bottom-left) of texture onto destination (whole SDL
    /// pixels), laid by orientation and multiplied by color, blended over what is there. Unturned parts drawn
    /// at their own size are copied straight; others through a copy made at the size drawn (see
    /// TextureVariants).
    void Blit(const Texture& texture, const Rect& source, TextureOrientation orientation,
              const Rect& destination, const Color& color);
    /// Fills destination (whole SDL pixels) with color, blended over what is there.
    void FillRect(const Rect& destination, const Color& color);
    /// Limits the following drawing to clip (whole SDL pixels, not empty: SDL takes an empty one for none);
    /// none draws everywhere.
    void SetClipRect(const std::optional<Rect>& clip);
    /// The number of turned or resized copies kept.
    std::size_t VariantCount() const;
    /// Replaces the whole current target with the picture of handle, scaled to fit.
    void Copy(int handle);
    /// The pixels of the current target, row 0 at the bottom; empty when SDL can't read them.
    std::vector<Color32> ReadPixels(int width, int height);

private:
    struct UploadedTexture
    {
        std::weak_ptr<Detail::ObjectLife> life;
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* m_renderer;
    std::unique_ptr<TextureVariants> m_variants;
    std::map<const Texture*, UploadedTexture> m_uploads;
    std::map<int, SDL_Texture*> m_targets;
    int m_nextTarget = 1;
};

} // namespace Engine
