#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/rendering/DrawVertex.h"
#include "engine/rendering/OverlayRenderer.h"
#include "engine/ui/CanvasWalker.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace Engine
{

class Canvas;
class Graphic;
class RectTransform;
class Texture;

/// The UI of one runtime (made on first use, by the first canvas or graphic enabled): after each frame's
/// late updates it lays out what asked for it and then builds the meshes of the graphics marked dirty; the
/// render system then has it draw every enabled root canvas over the scene, lowest sorting order first
/// (ties in the order they were enabled), its graphics in hierarchy order. Consecutive graphics of one
/// texture and one mask draw together; a settled UI builds nothing.
class UISystem : public EngineSystem, public OverlayRenderer
{
public:
    /// The current runtime's UI, made on first use.
    static UISystem& Current();
    /// The current runtime's UI, or null when none was made (or there is no runtime).
    static UISystem* Find();

    // Members (registered by the canvases and graphics themselves)
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Graphic& graphic);
    void Unregister(Graphic& graphic);
    /// The enabled root canvases in drawing order.
    std::vector<Canvas*> RootCanvases() const;

    // Rebuilding
    /// Queues graphic's mesh to be built in the next update.
    void RegisterForRebuild(Graphic& graphic);
    /// Queues a layout pass over root in the next update (LayoutRebuilder finds the root of a change).
    void MarkLayoutForRebuild(RectTransform& root);
    /// True while the layout pass runs.
    bool IsRebuildingLayout() const { return m_rebuildingLayout; }
    /// True while meshes are being built.
    bool IsRebuildingGraphics() const { return m_rebuildingGraphics; }
    /// Runs the queued layout passes, then builds the queued meshes.
    void PerformUpdate();
    /// In the last update: meshes built and layout roots laid out.
    int GraphicRebuilds() const { return m_graphicRebuilds; }
    int LayoutRebuilds() const { return m_layoutRebuilds; }

    // Drawing
    /// In the last frame: graphics drawn and batches sent to the device.
    int GraphicsDrawn() const { return m_graphicsDrawn; }
    int Batches() const { return m_batches; }

    // Frame hooks
    void RebuildLayout() override;
    void DrawOverlay(DrawContext& context) override;

private:
    struct Batch
    {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
    };

    /// Adds graphic's mesh to the batches, drawing the batch so far first when it can't join it.
    void Append(DrawContext& context, Graphic& graphic, const CanvasWalker::State& state);
    void Flush(DrawContext& context);

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<Graphic>> m_graphics;
    std::vector<Ref<Graphic>> m_rebuildQueue;
    std::unordered_set<int> m_queued;
    std::vector<Ref<RectTransform>> m_layoutQueue;
    bool m_rebuildingLayout = false;
    bool m_rebuildingGraphics = false;
    int m_graphicRebuilds = 0;
    int m_layoutRebuilds = 0;
    int m_graphicsDrawn = 0;
    int m_batches = 0;
    Batch m_batch;
};

} // namespace Engine
