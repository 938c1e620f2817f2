#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/Json.h"
#include "game/board/TileTypes.h"
#include "game/customization/ColorElementType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Levels
{

/// A wall of a tile: an edge through points in the tile's own space.
using Wall = std::vector<Engine::Vector2>;

/// Level boards written in the template file format: a root with `LevelGrid` and a kinematic body,
/// "Tiles" holding size x size unit tiles bottom row first (each with `GridTile`, a unit tap area on the
/// layer "Tile" and its walls under "Colliders"), blockers on "Object Rotation Blocker", locks, goals,
/// portals, magnets, fans and bombs, and loose bodies under "Objects". Pieces see the layers "Default"
/// (walls, loose bodies) and "Ball"; triggers of goals and portals sit on "Ignore Raycast".
/// With pictures on, every part also gets the sprites that draw it (each tile's under its child
/// "Picture", so that a turning tile keeps showing while its colliders are off), and the board paints
/// them with the equipped colour scheme: the backdrop as the UI background, tile faces as the grid,
/// grooves as the tertiary UI element, walls as the pipes and the goals' stars as modifier objects.
class LevelTemplateBuilder
{
public:
    /// Pipe walls stand this far from a tile's centre line.
    static constexpr float PIPE_HALF_WIDTH = 0.3f;

    /// A board of size x size empty cells centred on the root.
    explicit LevelTemplateBuilder(int size, bool pictures = false);
    ~LevelTemplateBuilder();
    LevelTemplateBuilder(const LevelTemplateBuilder& other);
    LevelTemplateBuilder& operator=(const LevelTemplateBuilder& other);

    // Cells (column and row count from the bottom-left cell; degrees turn counter-clockwise)
    /// Sets the cell's type and angle and gives it the walls of that type (see DefaultWalls).
    LevelTemplateBuilder& Tile(int column, int row, TileTypes type, int degrees = 0);
    /// Turns the cell to degrees, keeping what it holds.
    LevelTemplateBuilder& Turn(int column, int row, int degrees);
    /// Replaces the cell's walls.
    LevelTemplateBuilder& Walls(int column, int row, const std::vector<Wall>& walls);
    /// A lock on the cell, its screws on its corners.
    LevelTemplateBuilder& Lock(int column, int row);
    /// A Start tile (a pipe end open upwards at 0 degrees); the game puts a ball on it.
    LevelTemplateBuilder& Start(int column, int row, int degrees = 0);
    /// An End tile (a pipe end open upwards at 0 degrees) holding a goal trigger with its sound.
    LevelTemplateBuilder& Goal(int column, int row, int degrees = 0);
    /// A Teleporter tile without walls: the portal, turned by degrees (its exit is its x axis), with its
    /// trigger zone, three dot markers and a solid back behind it.
    LevelTemplateBuilder& Portal(int column, int row, int index, int degrees = 0);
    /// A Magnet tile without walls pulling along its x axis, with two spark sprites.
    LevelTemplateBuilder& Magnet(int column, int row, float power, int degrees = 0);
    /// A Vent tile without walls blowing along its x axis, with its blade.
    LevelTemplateBuilder& Fan(int column, int row, float power, int degrees = 0);
    /// A Bomb tile without walls holding a bomb with a round trigger that presses reach.
    LevelTemplateBuilder& Bomb(int column, int row, float force);

    // Board parts (positions in the board's own space)
    /// A solid box on "Object Rotation Blocker", child of the root.
    LevelTemplateBuilder& Blocker(const Engine::Vector2& position, const Engine::Vector2& size);
    /// A wall of the board itself (an edge on "Default"), child of the root.
    LevelTemplateBuilder& BoardWall(const Wall& points);
    /// A closed wall around the whole board, so that nothing rolls off it.
    LevelTemplateBuilder& Frame();
    /// A loose dynamic box with `MoveableObject` under "Objects".
    LevelTemplateBuilder& Loose(const Engine::Vector2& position, const Engine::Vector2& size);
    /// The move limit the board itself carries (the game reads "LevelInfo" instead).
    LevelTemplateBuilder& RequiredMoves(int moves);

    // Reading
    int Size() const { return m_size; }
    /// The centre of a cell in the board's own space.
    Engine::Vector2 CellPosition(int column, int row) const;
    /// The template document.
    Engine::Json Build() const;

    /// A ball template: tag "Ball", layer "Ball", a dynamic body and a circle, `PlayerBall` and a landing
    /// sound watcher with its sound.
    static Engine::Json BallTemplate(float radius, bool pictures = false);
    /// The walls a tile of type gets at 0 degrees: a straight pipe (Pipe), a pipe end open at the top
    /// (PipeEnd, Start, End), a corner open at the bottom and the right, a T open at the bottom and both
    /// sides, a crossing; none for the others.
    static std::vector<Wall> DefaultWalls(TileTypes type);

private:
    struct Node;
    struct Component;

    Node NewNode(std::string name, const Engine::Vector2& position = {}, float degrees = 0);
    template <class T>
    Component NewComponent(Engine::Json fields);
    Node NewTile(int column, int row);
    /// A node drawing sprite (a resource path) size wide and high in its parent's space.
    Node SpriteNode(const std::string& name, const char* sprite, const Engine::Vector2& position,
                    const Engine::Vector2& size, float degrees, const Engine::Color& color, int order);
    /// Pictures of walls: a bar along each of their segments, painted as element.
    void DrawWalls(Node& picture, const std::vector<Wall>& walls, const Engine::Color& color,
                   ColorElementType element);
    static Node Colored(Node node, ColorElementType element);
    /// The sprite renderers below node that take a scheme's colour, by element.
    static void CollectColored(const Node& node, std::map<ColorElementType, Engine::Json>& renderers);
    /// The groove the ball rolls in, for a cell holding its type's own walls.
    void DrawGroove(Node& picture, TileTypes type);
    Node& Tiles();
    Node& Objects();
    Node& Cell(int column, int row);
    Node& Picture(int column, int row);
    Engine::Json Write(const Node& node) const;

    int m_size;
    bool m_pictures;
    int m_nextId = 1;
    std::unique_ptr<Node> m_root;
};

} // namespace Levels
