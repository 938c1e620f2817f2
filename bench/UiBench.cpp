/*
 * Compares the cost of whole UI frames with that of the raw drawing beneath them. UiFrame builds
 * the same canvas for each benchmark and runs one frame. One benchmark then changes a label before
 * each further frame and one changes nothing, while the last takes the meshes that the first frame
 * built, turns them into SDL vertices once and times only their submission.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/VectorSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using namespace Engine;

// Shared by the headless target and the reference's frame picture; HEIGHT also flips y for SDL, so
// the sizes must agree for the reference to draw the same picture.
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

/// A canvas of 500 images (25 x 20 rounded panels) and 100 labels over them, at 1280 x 720.
std::vector<RichTextLabel*> BuildUi()
{
    SceneObject* root = SceneObject::Create("Canvas");
    root->ReplaceTransform<RectTransform>();
    root->AddComponent<Canvas>();
    // Anchors and pivot all at (0, 0) make x and y the lower-left corner of the rectangle, and
    // width and height its size.
    auto place = [&](const std::string& name, float x, float y, float width, float height)
    {
        auto* rect = SceneObject::Create(name, root)->ReplaceTransform<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return rect->GetSceneObject();
    };
    Sprite* panel = VectorSprites::Find(VectorSprites::ROUNDED);
    for (int i = 0; i < 500; ++i)
    {
        // 25 columns 51 apart and 20 rows 36 apart: image 499 lands at (24 * 51, 19 * 36) = (1224,
        // 684), so its 48 x 32 still ends inside 1280 x 720.
        auto* image = place("Image", static_cast<float>(i % 25) * 51, static_cast<float>(i / 25) * 36, 48, 32)
                          ->AddComponent<Image>();
        image->SetSprite(panel);
        image->SetColor(Color(0.2f + 0.03f * static_cast<float>(i % 20), 0.4f, 0.7f, 1));
    }
    std::vector<RichTextLabel*> labels;
    for (int i = 0; i < 100; ++i)
    {
        // 10 columns by 10 rows: label 99 lands at (1152, 648) and ends at (1272, 678).
        auto* label =
            place("Label", static_cast<float>(i % 10) * 128, static_cast<float>(i / 10) * 72, 120, 30)
                ->AddComponent<RichTextLabel>();
        label->SetFontSize(18);
        label->SetText("Item <b>" + std::to_string(i) + "</b>");
        labels.push_back(label);
    }
    return labels;
}

struct UiFrame
{
    Runtime runtime;
    Headless target{WIDTH, HEIGHT};
    std::vector<RichTextLabel*> labels;

    UiFrame()
    {
        runtime.System<RenderSystem>().SetTarget(&target);
        labels = BuildUi();
        // Lays out the UI and builds its meshes before any timing starts; the reference benchmark
        // reads those meshes without running a frame of its own.
        runtime.Advance(1.0 / 60);
    }
};

/// Our path: one label's text changes each frame; the frame lays it out again, builds its mesh and draws the
/// whole UI.
void BM_UiFrameOneLabelChanged(benchmark::State& state)
{
    UiFrame ui;
    int frame = 0;
    for (auto _ : state)
    {
        // Goes round the labels: frame 0 puts 100 on label 0, frame 99 puts 199 on label 99, and
        // frame 100 puts 200 on label 0 again.
        RichTextLabel* label = ui.labels[static_cast<std::size_t>(frame % 100)];
        // A number no label has shown yet, so that every frame really changes one.
        label->SetText("Item <b>" + std::to_string(100 + frame++) + "</b>");
        ui.runtime.Advance(1.0 / 60);
    }
    state.counters["rebuilds"] = UISystem::Current().GraphicRebuilds();
    state.counters["batches"] = UISystem::Current().Batches();
}
BENCHMARK(BM_UiFrameOneLabelChanged)->Unit(benchmark::kMillisecond);

/// A settled UI: nothing changes, nothing is built again.
void BM_UiFrameSettled(benchmark::State& state)
{
    UiFrame ui;
    for (auto _ : state)
        ui.runtime.Advance(1.0 / 60);
    state.counters["rebuilds"] = UISystem::Current().GraphicRebuilds();
}
BENCHMARK(BM_UiFrameSettled)->Unit(benchmark::kMillisecond);

/// The reference: the same vertices, drawn straight by SDL_RenderGeometry into a frame picture (one call per
/// run of one texture), which is then copied to the output as the render system does.
void BM_UiSameVerticesBySdlRenderGeometry(benchmark::State& state)
{
    UiFrame ui;
    // One draw call: neighbouring parts in walk order that share a texture, merged.
    struct Run
    {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    RenderDevice& device = *ui.target.Device();
    for (Canvas* canvas : UISystem::Current().RootCanvases())
        CanvasWalker::Walk(
            *canvas,
            [&](Graphic& graphic, const CanvasWalker::State& walk)
            {
                const VertexHelper& mesh = graphic.Mesh();
                for (const VertexHelper::Part& part : mesh.Parts())
                {
                    const Texture* texture = part.texture ? part.texture : graphic.MainTexture();
                    SDL_Texture* uploaded = texture ? device.Upload(*texture) : nullptr;
                    // Only the last run is compared, which keeps the painting order: textures A,
                    // A, B, A give three runs, not two.
                    if (runs.empty() || runs.back().texture != uploaded)
                        runs.push_back({uploaded, {}, {}});
                    Run& run = runs.back();
                    // Mesh indices count from the mesh's own first vertex. If the run already
                    // holds 8 vertices, base is 8 and index 2 becomes 10.
                    auto base = static_cast<int>(run.vertices.size());
                    for (const UIVertex& vertex : mesh.Vertices())
                    {
                        Vector3 screen = walk.localToScreen.MultiplyPoint3x4(vertex.position);
                        Color32 color = Color32(Color(vertex.color) * graphic.TintColor());
                        // UI space has y going up and SDL has it going down, so y = 700 becomes
                        // 20; v is flipped likewise, 0.25 to 0.75.
                        run.vertices.push_back({{screen.x, HEIGHT - screen.y},
                                                {color.r, color.g, color.b, color.a},
                                                {vertex.uv0.x, 1 - vertex.uv0.y}});
                    }
                    for (std::size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                        run.indices.push_back(base + mesh.Indices()[i]);
                }
            });
    RenderTexture frame(ui.target.Device(), WIDTH, HEIGHT);
    SDL_Renderer* renderer = device.Renderer();
    for (auto _ : state)
    {
        frame.Bind();
        device.Clear(Color(0.08f, 0.09f, 0.12f, 1));
        for (const Run& run : runs)
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
        device.SetTarget(0);
        device.Copy(frame.Handle());
        // SDL may queue draw calls; the flush makes it carry them out inside the timed iteration.
        SDL_RenderFlush(renderer);
    }
    state.counters["runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_UiSameVerticesBySdlRenderGeometry)->Unit(benchmark::kMillisecond);

} // namespace
