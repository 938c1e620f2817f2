/*
 * Draws a set of small pictures in code and hands them out by resource path, keeping each sprite
 * after its first request. A single registry pairs paths with generators; a built-in generator
 * runs one of the drawing functions on a fresh canvas and wraps the texture in a sprite. Load
 * tries a PNG first, then Find, which returns the kept sprite or runs the generator and stores the
 * result. Register and Unregister edit the same registry and drop the kept sprite, so the next
 * lookup sees the change. Drawing coordinates are pixels with y growing upward.
 */
#include "engine/rendering/VectorSprites.h"

#include "engine/rendering/VectorCanvas.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/AssetPath.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <map>

namespace Engine
{
namespace
{

constexpr float S = VectorSprites::PICTURE_SIZE;
constexpr float HALF = S / 2;
const Color WHITE = Color::White();
const Color SHADE(0.72f, 0.72f, 0.72f, 1.0f);
const Color DARK(0.25f, 0.25f, 0.25f, 1.0f);

using Draw = void (*)(VectorCanvas& canvas);

/// Pipe walls first, then the channels, so that crossing paths share one channel.
void DrawPipe(VectorCanvas& canvas, const std::vector<std::vector<Vector2>>& paths)
{
    // With S = 128 the walls are 46.08 pixels wide and the channel 25.6, which leaves about 10.2
    // pixels of wall on either side.
    for (const auto& path : paths)
        canvas.StrokePath(path, S * 0.36f, WHITE);
    for (const auto& path : paths)
        canvas.StrokePath(path, S * 0.2f, SHADE);
}

// These lines end exactly on the picture's edges, so that pipes on neighbouring tiles meet.
const std::vector<Vector2> LEFT_RIGHT = {{0, HALF}, {S, HALF}};
const std::vector<Vector2> BOTTOM_TOP = {{HALF, 0}, {HALF, S}};

void DrawSquare(VectorCanvas& canvas)
{
    canvas.FillRoundedRect({0, 0, S, S}, 0, WHITE);
}

void DrawCircle(VectorCanvas& canvas)
{
    canvas.FillCircle({HALF, HALF}, HALF - 2, WHITE);
}

void DrawBall(VectorCanvas& canvas)
{
    // The body is light grey rather than white, since the white highlights towards the upper left
    // would not show otherwise.
    canvas.FillCircle({HALF, HALF}, HALF - 2, Color(0.85f, 0.85f, 0.85f, 1));
    canvas.FillCircle({HALF - 12, HALF + 12}, S * 0.24f, Color(1, 1, 1, 0.5f));
    canvas.FillCircle({HALF - 20, HALF + 22}, S * 0.09f, Color(1, 1, 1, 0.85f));
}

void DrawTile(VectorCanvas& canvas)
{
    // The 4 pixels left free on each side show as an 8-pixel gap between two adjoining tiles.
    canvas.FillRoundedRect({4, 4, S - 8, S - 8}, S * 0.14f, WHITE);
}

void DrawPipeStraight(VectorCanvas& canvas)
{
    DrawPipe(canvas, {LEFT_RIGHT});
}

void DrawPipeCorner(VectorCanvas& canvas)
{
    // A quarter circle around the lower left corner, from the bottom edge's middle (64, 0) to the
    // left edge's middle (0, 64).
    DrawPipe(canvas, {VectorCanvas::Arc({0, 0}, HALF, 0, 90)});
}

void DrawPipeT(VectorCanvas& canvas)
{
    DrawPipe(canvas, {LEFT_RIGHT, {{HALF, HALF}, {HALF, 0}}});
}

void DrawPipeCross(VectorCanvas& canvas)
{
    DrawPipe(canvas, {LEFT_RIGHT, BOTTOM_TOP});
}

void DrawPipeEnd(VectorCanvas& canvas)
{
    canvas.StrokePath({{0, HALF}, {HALF, HALF}}, S * 0.36f, WHITE);
    // The disc has to come after the wall and before the channel, which is why DrawPipe is not
    // used: drawn last, it would cover the channel's end.
    canvas.FillCircle({HALF, HALF}, S * 0.24f, WHITE);
    canvas.StrokePath({{0, HALF}, {HALF, HALF}}, S * 0.2f, SHADE);
    canvas.FillCircle({HALF, HALF}, S * 0.12f, DARK);
}

void DrawStar(VectorCanvas& canvas)
{
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i)
    {
        // Even points are tips at radius 60, odd ones the notches at 25.6. Starting at 90 degrees
        // puts the first tip straight up, at (64, 120).
        float radius = i % 2 == 0 ? HALF - 4 : S * 0.2f;
        float angle = (90.0f + 36.0f * i) * Mathf::Deg2Rad;
        // The centre sits 4 pixels low because the lower tips reach down less far than the top one
        // reaches up; this evens out the margins.
        points.emplace_back(HALF + radius * std::cos(angle), HALF - 4 + radius * std::sin(angle));
    }
    canvas.FillPolygon(points, WHITE);
}

void DrawTrophy(VectorCanvas& canvas)
{
    canvas.FillPolygon({{28, 114}, {100, 114}, {97, 86}, {86, 68}, {72, 58}, {56, 58}, {42, 68}, {31, 86}},
                       WHITE);
    // The sweep direction picks the side a handle bulges to: 90 to 270 passes through 180 (left),
    // 90 to -90 passes through 0 (right).
    canvas.StrokePath(VectorCanvas::Arc({30, 94}, 16, 90, 270), 8, WHITE);
    canvas.StrokePath(VectorCanvas::Arc({98, 94}, 16, 90, -90), 8, WHITE);
    // The stem runs from y = 30 to 62 and so overlaps both the base (up to 32) and the cup (from
    // 58), leaving no seam.
    canvas.FillRoundedRect({57, 30, 14, 32}, 3, WHITE);
    canvas.FillRoundedRect({34, 12, 60, 20}, 5, WHITE);
}

void DrawLock(VectorCanvas& canvas)
{
    // The legs end at y = 60, inside the body that reaches up to 70, so the body must be drawn
    // afterwards to hide their ends.
    std::vector<Vector2> shackle = {{38, 60}};
    for (const Vector2& point : VectorCanvas::Arc({HALF, 84}, 26, 180, 0))
        shackle.push_back(point);
    shackle.push_back({90, 60});
    canvas.StrokePath(shackle, 12, SHADE);
    canvas.FillRoundedRect({22, 10, 84, 60}, 10, WHITE);
    canvas.FillCircle({HALF, 46}, 9, DARK);
    canvas.FillPolygon({{58, 22}, {70, 22}, {67, 44}, {61, 44}}, DARK);
}

void DrawArrow(VectorCanvas& canvas)
{
    canvas.FillPolygon({{10, 50}, {68, 50}, {68, 20}, {118, HALF}, {68, 108}, {68, 78}, {10, 78}}, WHITE);
}

void DrawRotateArrow(VectorCanvas& canvas)
{
    const float radius = 38, endDegrees = 200;
    canvas.StrokePath(VectorCanvas::Arc({HALF, HALF}, radius, -60, endDegrees, 40), 14, WHITE);
    float angle = endDegrees * Mathf::Deg2Rad;
    Vector2 radial(std::cos(angle), std::sin(angle));
    Vector2 along = Vector2::Perpendicular(radial);
    // The arrowhead sits where the arc stops, at about (28, 51): its base spans 18 pixels to
    // either side of the stroke's middle and its tip lies 22 pixels further along the tangent.
    Vector2 end = Vector2(HALF, HALF) + radial * radius;
    canvas.FillPolygon({end + radial * 18, end + along * 22, end - radial * 18}, WHITE);
}

void DrawJewel(VectorCanvas& canvas)
{
    canvas.FillPolygon({{HALF, 8}, {118, 78}, {96, 108}, {32, 108}, {10, 78}}, WHITE);
    canvas.FillPolygon({{HALF, 8}, {86, 78}, {42, 78}}, SHADE);
    canvas.FillPolygon({{32, 108}, {42, 78}, {86, 78}, {96, 108}}, Color(1, 1, 1, 0.8f));
}

void DrawRounded(VectorCanvas& canvas)
{
    canvas.FillRoundedRect({2, 2, S - 4, S - 4}, 24, WHITE);
}

void DrawFrame(VectorCanvas& canvas)
{
    std::vector<Vector2> ring;
    // Corners go counter-clockwise from the lower left, each arc ending where the next straight
    // side begins; the sides themselves come from joining the arcs, the last one by closing the
    // path.
    for (const auto& [center, from] : {std::pair{Vector2(32, 32), 180.0f},
                                       {Vector2(S - 32, 32), 270.0f},
                                       {Vector2(S - 32, S - 32), 0.0f},
                                       {Vector2(32, S - 32), 90.0f}})
        for (const Vector2& point : VectorCanvas::Arc(center, 24, from, from + 90, 8))
            ring.push_back(point);
    canvas.StrokePath(ring, 8, WHITE, true);
}

void DrawCheck(VectorCanvas& canvas)
{
    canvas.StrokePath({{22, 66}, {52, 34}, {108, 98}}, 18, WHITE);
}

/// The generators and the pictures drawn so far. Made after the asset list, so it is gone before that list.
struct Registry
{
    std::map<std::string, VectorSprites::Generator> generators;
    // Owns the sprites whose raw pointers Find hands out; erasing an entry ends those pointers.
    std::map<std::string, std::unique_ptr<Sprite>> drawn;

    static Registry& Get()
    {
        // The static reference makes Make run once, on first use, so a built-in that was
        // unregistered does not come back.
        static Registry& registry = Make();
        return registry;
    }

private:
    static Registry& Make()
    {
        // Has to stay above the static below: function-local statics are destroyed in reverse
        // order of construction.
        Asset::Loaded();
        static Registry made;
        struct BuiltIn
        {
            const char* path;
            Draw draw;
            /// The border a UI image keeps when it slices the picture.
            float border = 0;
        };
        // A border must enclose the rounded corners, or slicing would stretch them: ROUNDED's
        // corners end at 2 + 24 = 26 pixels (border 32), FRAME's at 32 (border 40).
        const BuiltIn builtIns[] = {
            {VectorSprites::SQUARE, DrawSquare},
            {VectorSprites::CIRCLE, DrawCircle},
            {VectorSprites::BALL, DrawBall},
            {VectorSprites::TILE, DrawTile},
            {VectorSprites::PIPE_STRAIGHT, DrawPipeStraight},
            {VectorSprites::PIPE_CORNER, DrawPipeCorner},
            {VectorSprites::PIPE_T, DrawPipeT},
            {VectorSprites::PIPE_CROSS, DrawPipeCross},
            {VectorSprites::PIPE_END, DrawPipeEnd},
            {VectorSprites::STAR, DrawStar},
            {VectorSprites::TROPHY, DrawTrophy},
            {VectorSprites::LOCK, DrawLock},
            {VectorSprites::ARROW, DrawArrow},
            {VectorSprites::ROTATE_ARROW, DrawRotateArrow},
            {VectorSprites::JEWEL, DrawJewel},
            {VectorSprites::ROUNDED, DrawRounded, 32},
            {VectorSprites::FRAME, DrawFrame, 40},
            {VectorSprites::CHECK, DrawCheck},
        };
        // The lambda copies draw and border, because this table is gone by the time a generator
        // runs.
        for (const BuiltIn& builtIn : builtIns)
            made.generators[builtIn.path] =
                [draw = builtIn.draw, border = builtIn.border](const std::string& name)
            {
                VectorCanvas canvas(VectorSprites::PICTURE_SIZE, VectorSprites::PICTURE_SIZE);
                draw(canvas);
                auto sprite = std::make_unique<Sprite>(name, canvas.ToTexture(name), Vector2(0.5f, 0.5f), S);
                sprite->SetBorder({border, border, border, border});
                return sprite;
            };
        return made;
    }
};

bool HasPngResource(const std::string& path)
{
    std::optional<std::string> resolved = AssetPath::Resolve(AssetFolders::Resources(), path + ".png");
    return resolved && FileSystem::Exists(*resolved);
}

} // namespace

Sprite* VectorSprites::Load(const std::string& path)
{
    // Once the PNG exists its load result is final: a failed load does not fall back to the
    // drawing.
    if (HasPngResource(path))
        return Resources::Load<Sprite>(path);
    if (Sprite* drawn = Find(path))
        return drawn;
    Log::Error("VectorSprites: there is neither a picture nor a drawing for '" + path + "'.");
    return nullptr;
}

Sprite* VectorSprites::Find(const std::string& path)
{
    Registry& registry = Registry::Get();
    if (auto drawn = registry.drawn.find(path); drawn != registry.drawn.end())
        return drawn->second.get();
    auto generator = registry.generators.find(path);
    if (generator == registry.generators.end())
        return nullptr;
    std::unique_ptr<Sprite> sprite = generator->second(path);
    Sprite* raw = sprite.get();
    // Stored only after the generator has returned, so one that throws leaves no entry behind. A
    // null result is kept too, and the generator is not asked again until the path is registered
    // anew.
    registry.drawn[path] = std::move(sprite);
    return raw;
}

// Tells whether a generator is registered; it neither draws nor looks for a PNG, so Load may
// succeed where this is false.
bool VectorSprites::Has(const std::string& path)
{
    return Registry::Get().generators.count(path) > 0;
}

void VectorSprites::Register(const std::string& path, Generator generator)
{
    Registry& registry = Registry::Get();
    registry.generators[path] = std::move(generator);
    // Destroys the old sprite, so pointers to it from earlier lookups must no longer be used.
    registry.drawn.erase(path);
}

void VectorSprites::Unregister(const std::string& path)
{
    Registry& registry = Registry::Get();
    registry.generators.erase(path);
    registry.drawn.erase(path);
}

} // namespace Engine
