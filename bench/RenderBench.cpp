/*
 * Times one frame of a fixed scene under two drawing modes of the same render system. Each
 * benchmark calls RenderSmokeSceneFrame with its own blitting flag; that sets up a fresh runtime
 * and headless target, has BuildScene fill the runtime with objects, draws one frame untimed and
 * then advances once per iteration. The benchmark changes no object between frames, so the two
 * results compare drawing paths on the same content.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/VectorSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Engine;

// Returns the renderer so that the caller can go on to turn or scale the sprite; the sorting order
// decides which of several sprites at one position lies on top.
SpriteRenderer* AddSprite(const char* path, const Vector3& position, const Color& color, int order)
{
    SceneObject* object = SceneObject::Create(path);
    object->GetTransform()->SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(VectorSprites::Find(path));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

/// A smoke-test scene: a board of 7 x 7 tiles with pipes, three balls, a guide line and two labels on a
/// canvas under an orthographic camera, drawn headless at 1280 x 720.
void BuildScene()
{
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    const char* pipes[] = {VectorSprites::PIPE_STRAIGHT, VectorSprites::PIPE_CORNER, VectorSprites::PIPE_T,
                           VectorSprites::PIPE_CROSS, VectorSprites::PIPE_END};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
        {
            // Taking 3 off centres the board on the origin: indices 0 to 6 become -3 to 3.
            Vector3 position(static_cast<float>(x) - 3, static_cast<float>(y) - 3, 0);
            AddSprite(VectorSprites::TILE, position, Color(0.2f, 0.3f, 0.5f, 1), 0);
            // The pipe shares the tile's position but has order 1 against 0. For x = 3, y = 4 the
            // shape is index 7 % 5 = 2, PIPE_T, turned by 3 * 90 = 270 degrees.
            SpriteRenderer* pipe = AddSprite(pipes[(x + y) % 5], position, Color(0.9f, 0.85f, 0.6f, 1), 1);
            // Only whole quarter turns are used, which keeps the pipes eligible for copying when
            // blitting is on.
            pipe->GetTransform()->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(x % 4)});
        }
    for (int i = 0; i < 3; ++i)
        AddSprite(VectorSprites::BALL, {static_cast<float>(i) - 1, 3.2f, 0}, Color(1, 0.4f, 0.2f, 1), 2)
            ->GetTransform()
            ->SetLocalScale({0.4f, 0.4f, 1});
    auto* line = SceneObject::Create("Guide")->AddComponent<LineRenderer>();
    line->SetPositions({{-4, -4, 0}, {0, -4.5f, 0}, {4, -4, 0}});
    line->SetStartColor(Color::Cyan());
    line->SetEndColor(Color::Magenta());
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->ReplaceTransform<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (const auto& [text, height] :
         {std::pair{"<b>Level 12</b>", 680.0f}, {"Moves <color=#FFD040FF>3</color>", 40}})
    {
        auto* rect = SceneObject::Create("Label", canvas)->ReplaceTransform<RectTransform>();
        // With both anchors on one corner the size delta is the label's full size, 600 x 60,
        // whatever the canvas measures.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({600, 60});
        rect->SetAnchoredPosition({640, height});
        auto* label = rect->GetSceneObject()->AddComponent<RichTextLabel>();
        label->SetText(text);
        label->SetAlignment(TextAlignment::Center);
    }
}

/// One frame of the scene per iteration, drawn through the software renderer; with blitting, pictures that
/// are not turned or turned by quarter turns are copied, else every sprite is drawn as triangles (the
/// reference).
void RenderSmokeSceneFrame(benchmark::State& state, bool blitting)
{
    Runtime runtime;
    Headless target(1280, 720);
    RenderSystem& system = runtime.System<RenderSystem>();
    system.SetTarget(&target);
    system.SetBlitting(blitting);
    BuildScene();
    // Draws one frame before the timed loop, so that first-frame work is not counted in the
    // measurement.
    runtime.Advance(1.0 / 60);
    for (auto _ : state)
        runtime.Advance(1.0 / 60);
    state.counters["renderers"] = system.RenderersDrawn();
}

void BM_RenderSmokeSceneFrameAsTriangles(benchmark::State& state)
{
    RenderSmokeSceneFrame(state, false);
}
BENCHMARK(BM_RenderSmokeSceneFrameAsTriangles)->Unit(benchmark::kMillisecond);

void BM_RenderSmokeSceneFrameByBlits(benchmark::State& state)
{
    RenderSmokeSceneFrame(state, true);
}
BENCHMARK(BM_RenderSmokeSceneFrameByBlits)->Unit(benchmark::kMillisecond);

} // namespace
