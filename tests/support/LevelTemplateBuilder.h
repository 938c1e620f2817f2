#pragma once

// Small level boards for tests and benchmarks, written in the template file format: a root with
// `LevelGrid` and a kinematic body, "Tiles" holding size x size unit tiles bottom row first (each with
// `GridTile`, a unit tap area on the layer "Tile" and its walls under "Colliders"), blockers on
// "Object Rotation Blocker", locks, goals, portals, magnets, fans and bombs, and loose bodies under
// "Objects". Pieces see the layers "Default" (walls, loose bodies) and "Ball"; triggers of goals and
// portals sit on "Ignore Raycast".

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/text/Json.h"
#include "game/board/Bomb.h"
#include "game/board/EndTile.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/LockedModifier.h"
#include "game/board/Magnet.h"
#include "game/board/MoveableObject.h"
#include "game/board/PlayerBall.h"
#include "game/board/RigidBodySoundMonitor.h"
#include "game/board/Teleporter.h"
#include "game/board/Ventilator.h"
#include "game/sound/SoundHolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Support
{

/// A wall of a tile: an edge through points in the tile's own space.
using Wall = std::vector<Engine::Vector2>;

class LevelTemplateBuilder
{
public:
    /// Pipe walls stand this far from a tile's centre line.
    static constexpr float PIPE_HALF_WIDTH = 0.3f;

    /// A board of size x size empty cells centred on the root.
    explicit LevelTemplateBuilder(int size) : m_size(size)
    {
        m_root = std::make_unique<Node>(NewNode("Level"));
        m_root->components.push_back(NewComponent<Engine::Rigidbody2D>(
            {{"bodyType", static_cast<int>(Engine::RigidbodyType2D::Kinematic)}}));
        m_root->components.push_back(NewComponent<LevelGrid>({{"_requiredMoves", 3}}));
        m_root->children.push_back(NewNode("Tiles"));
        m_root->children.push_back(NewNode("Objects"));
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column)
                Tiles().children.push_back(NewTile(column, row));
    }

    // Cells (column and row count from the bottom-left cell; degrees turn counter-clockwise)
    /// Sets the cell's type and angle and gives it the walls of that type (see DefaultWalls).
    LevelTemplateBuilder& Tile(int column, int row, TileTypes type, int degrees = 0)
    {
        Node& tile = Cell(column, row);
        tile.degrees = static_cast<float>(degrees);
        tile.components.front().fields["_type"] = static_cast<int>(type);
        return Walls(column, row, DefaultWalls(type));
    }
    /// Replaces the cell's walls.
    LevelTemplateBuilder& Walls(int column, int row, const std::vector<Wall>& walls)
    {
        Node& colliders = Cell(column, row).children.front();
        colliders.children.clear();
        for (const Wall& wall : walls)
        {
            Node edge = NewNode("Wall");
            edge.components.push_back(NewComponent<Engine::EdgeCollider2D>({{"points", Points(wall)}}));
            colliders.children.push_back(std::move(edge));
        }
        return *this;
    }
    /// A lock with two screws on the cell.
    LevelTemplateBuilder& Lock(int column, int row)
    {
        Node lock = NewNode("Lock");
        lock.components.push_back(NewComponent<LockedModifier>({}));
        for (float x : {-0.3f, 0.3f})
        {
            Node screw = NewNode("Screw", {x, 0.3f});
            screw.scale = {0.2f, 0.2f, 1};
            screw.components.push_back(NewComponent<Engine::SpriteRenderer>({}));
            lock.children.push_back(std::move(screw));
        }
        Cell(column, row).children.push_back(std::move(lock));
        return *this;
    }
    /// An End tile (a pipe end open upwards at 0 degrees) holding a goal trigger with its sound.
    LevelTemplateBuilder& Goal(int column, int row, int degrees = 0)
    {
        Tile(column, row, TileTypes::End, degrees);
        Node goal = NewNode("Goal");
        goal.layer = Engine::LayerMask::NameToLayer("Ignore Raycast");
        goal.components.push_back(
            NewComponent<Engine::BoxCollider2D>({{"isTrigger", true}, {"size", Vector({0.6f, 0.6f})}}));
        goal.components.push_back(NewComponent<EndTile>({}));
        goal.components.push_back(NewComponent<SoundHolder>({}));
        Cell(column, row).children.push_back(std::move(goal));
        return *this;
    }
    /// A Teleporter tile without walls: the portal, turned by degrees (its exit is its x axis), with its
    /// trigger zone, three dot markers and a solid back behind it.
    LevelTemplateBuilder& Portal(int column, int row, int index, int degrees = 0)
    {
        Tile(column, row, TileTypes::Teleporter, 0);
        Engine::Vector2 back = Turned({-0.45f, 0}, static_cast<float>(degrees));
        Node backSide = NewNode("PortalBack", back, static_cast<float>(degrees));
        backSide.components.push_back(
            NewComponent<Engine::BoxCollider2D>({{"size", Vector({0.1f, PORTAL_ZONE})}}));
        int backId = backSide.components.back().id;
        Node portal = NewNode("Portal", {}, static_cast<float>(degrees));
        portal.layer = Engine::LayerMask::NameToLayer("Ignore Raycast");
        portal.components.push_back(NewComponent<Engine::BoxCollider2D>(
            {{"isTrigger", true}, {"size", Vector({PORTAL_ZONE, PORTAL_ZONE})}}));
        portal.components.push_back(NewComponent<SoundHolder>({}));
        int soundId = portal.components.back().id;
        portal.components.push_back(NewComponent<Teleporter>({{"_index", index},
                                                              {"_rayMask", PieceMask()},
                                                              {"_backSideCollider", {{"ref", backId}}},
                                                              {"_sound", {{"ref", soundId}}}}));
        for (float x : {-0.2f, 0.0f, 0.2f})
            portal.children.push_back(NewNode("Dot", {x, 0.3f}));
        Cell(column, row).children.push_back(std::move(backSide));
        Cell(column, row).children.push_back(std::move(portal));
        return *this;
    }
    /// A Magnet tile without walls pulling along its x axis, with two spark sprites.
    LevelTemplateBuilder& Magnet(int column, int row, float power, int degrees = 0)
    {
        Tile(column, row, TileTypes::Magnet, degrees);
        Node& tile = Cell(column, row);
        Node sparks = NewNode("Sparks");
        sparks.active = false;
        for (int i = 0; i < 2; ++i)
        {
            Node spark = NewNode("Spark");
            spark.components.push_back(NewComponent<Engine::SpriteRenderer>({{"color", {1, 1, 1, 0}}}));
            sparks.children.push_back(std::move(spark));
        }
        tile.components.push_back(NewComponent<::Magnet>(
            {{"_hitMask", PieceMask()}, {"_power", power}, {"_sparks", {{"ref", sparks.id}}}}));
        tile.children.push_back(std::move(sparks));
        return *this;
    }
    /// A Vent tile without walls blowing along its x axis, with its blade.
    LevelTemplateBuilder& Fan(int column, int row, float power, int degrees = 0)
    {
        Tile(column, row, TileTypes::Vent, degrees);
        Node& tile = Cell(column, row);
        Node blade = NewNode("Blade");
        blade.components.push_back(NewComponent<Engine::SpriteRenderer>({}));
        tile.components.push_back(NewComponent<Ventilator>(
            {{"_fan", {{"ref", blade.transformId}}}, {"_hitMask", PieceMask()}, {"_power", power}}));
        tile.children.push_back(std::move(blade));
        return *this;
    }
    /// A Bomb tile without walls holding a bomb with a round trigger that presses reach.
    LevelTemplateBuilder& Bomb(int column, int row, float force)
    {
        Tile(column, row, TileTypes::Bomb, 0);
        Node bomb = NewNode("Bomb");
        bomb.components.push_back(
            NewComponent<Engine::CircleCollider2D>({{"isTrigger", true}, {"radius", 0.3f}}));
        bomb.components.push_back(NewComponent<Engine::SpriteRenderer>({}));
        int graphicId = bomb.components.back().id;
        bomb.components.push_back(NewComponent<::Bomb>(
            {{"_force", force}, {"_hitMask", PieceMask()}, {"_graphic", {{"ref", graphicId}}}}));
        Cell(column, row).children.push_back(std::move(bomb));
        return *this;
    }

    // Board parts (positions in the board's own space)
    /// A solid box on "Object Rotation Blocker", child of the root.
    LevelTemplateBuilder& Blocker(const Engine::Vector2& position, const Engine::Vector2& size)
    {
        Node blocker = NewNode("Blocker", position);
        blocker.layer = Engine::LayerMask::NameToLayer("Object Rotation Blocker");
        blocker.components.push_back(NewComponent<Engine::BoxCollider2D>({{"size", Vector(size)}}));
        m_root->children.push_back(std::move(blocker));
        return *this;
    }
    /// A wall of the board itself (an edge on "Default"), child of the root.
    LevelTemplateBuilder& BoardWall(const Wall& points)
    {
        Node wall = NewNode("Wall");
        wall.components.push_back(NewComponent<Engine::EdgeCollider2D>({{"points", Points(points)}}));
        m_root->children.push_back(std::move(wall));
        return *this;
    }
    /// A loose dynamic box with `MoveableObject` under "Objects".
    LevelTemplateBuilder& Loose(const Engine::Vector2& position, const Engine::Vector2& size)
    {
        Node loose = NewNode("Crate", position);
        loose.components.push_back(NewComponent<Engine::BoxCollider2D>({{"size", Vector(size)}}));
        loose.components.push_back(NewComponent<Engine::Rigidbody2D>({}));
        loose.components.push_back(NewComponent<MoveableObject>({}));
        m_root->children[1].children.push_back(std::move(loose));
        return *this;
    }

    // Reading
    /// The centre of a cell in the board's own space.
    Engine::Vector2 CellPosition(int column, int row) const
    {
        float half = static_cast<float>(m_size - 1) * 0.5f;
        return {static_cast<float>(column) - half, static_cast<float>(row) - half};
    }
    /// The template document.
    Engine::Json Build() const { return Engine::Json{{"objects", Engine::Json::array({Write(*m_root)})}}; }

    /// A ball template: tag "Ball", layer "Ball", a dynamic body and a circle, `PlayerBall` and a landing
    /// sound watcher with its sound.
    static Engine::Json BallTemplate(float radius)
    {
        LevelTemplateBuilder builder(0);
        Node ball = builder.NewNode("Ball");
        ball.tag = "Ball";
        ball.layer = Engine::LayerMask::NameToLayer("Ball");
        ball.components.push_back(builder.NewComponent<Engine::CircleCollider2D>({{"radius", radius}}));
        ball.components.push_back(builder.NewComponent<Engine::Rigidbody2D>({}));
        ball.components.push_back(builder.NewComponent<Engine::SpriteRenderer>({}));
        int spriteId = ball.components.back().id;
        ball.components.push_back(
            builder.NewComponent<PlayerBall>({{"_spriteRenderer", {{"ref", spriteId}}}}));
        ball.components.push_back(builder.NewComponent<SoundHolder>({}));
        int soundId = ball.components.back().id;
        ball.components.push_back(
            builder.NewComponent<RigidBodySoundMonitor>({{"_landingSound", {{"ref", soundId}}}}));
        return Engine::Json{{"objects", Engine::Json::array({builder.Write(ball)})}};
    }

    /// The walls a tile of type gets at 0 degrees: a straight pipe (Pipe), a pipe end open at the top
    /// (PipeEnd, Start, End), a corner open at the bottom and the right, a T open at the bottom and both
    /// sides, a crossing; none for the others.
    static std::vector<Wall> DefaultWalls(TileTypes type)
    {
        const float w = PIPE_HALF_WIDTH;
        switch (type)
        {
        case TileTypes::Pipe:
            return {{{-w, -0.5f}, {-w, 0.5f}}, {{w, -0.5f}, {w, 0.5f}}};
        case TileTypes::PipeEnd:
        case TileTypes::Start:
        case TileTypes::End:
            return {{{-w, 0.5f}, {-w, -w}, {w, -w}, {w, 0.5f}}};
        case TileTypes::Corner:
            return {{{-w, -0.5f}, {-w, w}, {0.5f, w}}, {{w, -0.5f}, {w, -w}, {0.5f, -w}}};
        case TileTypes::T:
            return {{{-0.5f, w}, {0.5f, w}},
                    {{-0.5f, -w}, {-w, -w}, {-w, -0.5f}},
                    {{0.5f, -w}, {w, -w}, {w, -0.5f}}};
        case TileTypes::X:
            return {{{-0.5f, w}, {-w, w}, {-w, 0.5f}},
                    {{0.5f, w}, {w, w}, {w, 0.5f}},
                    {{-0.5f, -w}, {-w, -w}, {-w, -0.5f}},
                    {{0.5f, -w}, {w, -w}, {w, -0.5f}}};
        default:
            return {};
        }
    }

private:
    static constexpr float PORTAL_ZONE = 0.8f;

    struct Component
    {
        std::string type;
        Engine::Json fields;
        int id;
    };
    struct Node
    {
        std::string name;
        int id = 0;
        int transformId = 0;
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Engine::Vector2 position;
        float degrees = 0;
        Engine::Vector3 scale = Engine::Vector3::One();
        std::vector<Component> components;
        std::vector<Node> children;
    };

    Node NewNode(std::string name, const Engine::Vector2& position = {}, float degrees = 0)
    {
        Node node;
        node.name = std::move(name);
        node.id = m_nextId++;
        node.transformId = m_nextId++;
        node.position = position;
        node.degrees = degrees;
        return node;
    }
    template <class T>
    Component NewComponent(Engine::Json fields)
    {
        return {Engine::TypeInfo::Of<T>().QualifiedName(), std::move(fields), m_nextId++};
    }
    Node NewTile(int column, int row)
    {
        Node tile =
            NewNode("Tile_" + std::to_string(column) + "_" + std::to_string(row), CellPosition(column, row));
        tile.layer = Engine::LayerMask::NameToLayer("Tile");
        tile.components.push_back(NewComponent<GridTile>({{"_type", static_cast<int>(TileTypes::Empty)}}));
        tile.components.push_back(
            NewComponent<Engine::BoxCollider2D>({{"isTrigger", true}, {"size", Vector({1.0f, 1.0f})}}));
        tile.children.push_back(NewNode("Colliders"));
        return tile;
    }
    Node& Tiles() { return m_root->children.front(); }
    Node& Cell(int column, int row)
    {
        return Tiles().children.at(static_cast<std::size_t>(row * m_size + column));
    }

    static int PieceMask() { return Engine::LayerMask::GetMask("Default", "Ball"); }
    static Engine::Json Vector(const Engine::Vector2& v) { return {v.x, v.y}; }
    static Engine::Json Points(const Wall& wall)
    {
        Engine::Json points = Engine::Json::array();
        for (const Engine::Vector2& point : wall)
            points.push_back(Vector(point));
        return points;
    }
    static Engine::Vector2 Turned(const Engine::Vector2& point, float degrees)
    {
        Engine::Vector3 turned =
            Engine::Quaternion::Euler(0, 0, degrees) * Engine::Vector3(point.x, point.y, 0);
        return {turned.x, turned.y};
    }
    Engine::Json Write(const Node& node) const
    {
        Engine::Quaternion rotation = Engine::Quaternion::Euler(0, 0, node.degrees);
        Engine::Json transform = {{"type", "Engine.Transform"},
                                  {"id", node.transformId},
                                  {"fields",
                                   {{"localPosition", {node.position.x, node.position.y, 0}},
                                    {"localRotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
                                    {"localScale", {node.scale.x, node.scale.y, node.scale.z}}}}};
        Engine::Json components = Engine::Json::array();
        for (const Component& component : node.components)
            components.push_back(
                {{"type", component.type}, {"id", component.id}, {"fields", component.fields}});
        Engine::Json children = Engine::Json::array();
        for (const Node& child : node.children)
            children.push_back(Write(child));
        return {{"id", node.id},
                {"name", node.name},
                {"tag", node.tag},
                {"layer", node.layer},
                {"active", node.active},
                {"transform", transform},
                {"components", components},
                {"children", children}};
    }

    int m_size;
    int m_nextId = 1;
    std::unique_ptr<Node> m_root;
};

} // namespace Support
