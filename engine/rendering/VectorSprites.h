#pragma once

#include "engine/rendering/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// Pictures drawn with VectorCanvas when first asked for: the board's tiles and pipes, the ball and the
/// icons. Each is white or grey so that a renderer's colour tints it, PICTURE_SIZE pixels square and one
/// world unit wide. A PNG resource of the same path takes their place.
class VectorSprites
{
public:
    using Generator = std::function<std::unique_ptr<Sprite>(const std::string& path)>;

    /// Side in pixels of the built-in pictures (also their pixels per world unit).
    static constexpr int PICTURE_SIZE = 128;

    // Built-in pictures
    static constexpr const char* SQUARE = "Sprites/Square";
    static constexpr const char* CIRCLE = "Sprites/Circle";
    static constexpr const char* BALL = "Sprites/Ball";
    static constexpr const char* TILE = "Sprites/Tile";
    /// Pipes run between the middles of the tile's edges: straight left-right, corner left-bottom,
    /// T left-right-bottom, cross all four, end from the left to a closed cup in the middle.
    static constexpr const char* PIPE_STRAIGHT = "Sprites/PipeStraight";
    static constexpr const char* PIPE_CORNER = "Sprites/PipeCorner";
    static constexpr const char* PIPE_T = "Sprites/PipeT";
    static constexpr const char* PIPE_CROSS = "Sprites/PipeCross";
    static constexpr const char* PIPE_END = "Sprites/PipeEnd";
    static constexpr const char* STAR = "Sprites/Star";
    static constexpr const char* TROPHY = "Sprites/Trophy";
    static constexpr const char* LOCK = "Sprites/Lock";
    /// Points right.
    static constexpr const char* ARROW = "Sprites/Arrow";
    /// A counter-clockwise turn.
    static constexpr const char* ROTATE_ARROW = "Sprites/RotateArrow";
    /// A cut gem (the jewels of the shop and the end screen).
    static constexpr const char* JEWEL = "Sprites/Jewel";
    /// A rounded rectangle and a rounded frame, for UI images that slice them (their border is 32 and 40
    /// pixels).
    static constexpr const char* ROUNDED = "Sprites/Rounded";
    static constexpr const char* FRAME = "Sprites/Frame";
    /// A tick.
    static constexpr const char* CHECK = "Sprites/Check";

    // Looking up
    /// The sprite for a resource path: the PNG resource when there is one, else the drawn picture, else null
    /// with an error logged.
    static Sprite* Load(const std::string& path);
    /// The drawn picture for path (drawn on first use), or null when nothing draws it.
    static Sprite* Find(const std::string& path);
    static bool Has(const std::string& path);

    // Registering
    /// Makes path drawable; a later registration replaces the generator and forgets the drawn picture.
    static void Register(const std::string& path, Generator generator);
    /// Forgets path's generator (a built-in one too) and its drawn picture.
    static void Unregister(const std::string& path);
};

} // namespace Engine
