#pragma once

#include "engine/text/Json.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelTemplateBuilder.h"

namespace Levels
{

/// Turns a checked level into its template: the board's cells, pieces, blockers and crates with their
/// pictures inside a closed frame, and the ball that the game puts on every start tile.
class LevelTemplateWriter
{
public:
    /// The radius of the ball.
    static constexpr float BALL_RADIUS = 0.2f;
    /// Powers of the pieces whose cells give none: a fan's push, a magnet's pull (forces on a ball of mass
    /// 1 against gravity of 9.81) and a bomb's impulse.
    static constexpr float FAN_POWER = 14.0f;
    static constexpr float MAGNET_POWER = 8.0f;
    static constexpr float BOMB_FORCE = 6.0f;

    /// The builder holding source's board; pictures as in the game, or none for faster play.
    static LevelTemplateBuilder Builder(const LevelSource& source, bool pictures = true);
    /// The template document of source's board.
    static Engine::Json Template(const LevelSource& source, bool pictures = true);
    /// The template document of the ball.
    static Engine::Json BallTemplate(bool pictures = true);
    /// A point given in cell units in the board's own space.
    static Engine::Vector2 BoardPoint(int size, const Engine::Vector2& cells);
};

} // namespace Levels
