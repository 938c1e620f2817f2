/*
 * Builds the JSON templates that describe a board and its ball as objects, components and fields.
 * The constructor makes a tree of Nodes with an empty tile per cell, the placing methods change
 * that tree, and Build writes it out. Nodes, transforms and components draw ids from one counter,
 * and a field that points at one of them holds its id as a ref. The tree is addressed by position:
 * the root's first two children and a tile's first children and first component have fixed roles.
 * Tile and Walls redraw a cell's picture from nothing, so what is laid over it must come after
 * them.
 */
#include "tools/levels/LevelTemplateBuilder.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/VectorSprites.h"
#include "game/board/Bomb.h"
#include "game/customization/ColoredComponent.h"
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

#include <cmath>
#include <map>
#include <utility>

namespace Levels
{
namespace
{

// Side of the portal's square trigger and length of its back wall. The zone ends at 0.4 from the
// centre, where the back, 0.1 thick and centred at 0.45, begins.
constexpr float PORTAL_ZONE = 0.8f;
/// The shade laid over a locked tile's face and groove, whatever their colours.
const Engine::Color LOCKED_SHADE(0, 0, 0, 0.3f);
/// Thickness of the bars that draw walls.
constexpr float WALL_PICTURE = 0.08f;

// Colours of the pictures
const Engine::Color BACKDROP(0.08f, 0.09f, 0.13f, 1);
const Engine::Color FRAME(0.24f, 0.27f, 0.36f, 1);
const Engine::Color TILE(0.17f, 0.31f, 0.48f, 1);
const Engine::Color GROOVE(0.56f, 0.67f, 0.81f, 1);
const Engine::Color HOLLOW(0.10f, 0.13f, 0.20f, 1);
const Engine::Color WALL(0.94f, 0.96f, 1.0f, 1);
const Engine::Color BALL(0.94f, 0.33f, 0.36f, 1);
const Engine::Color START(0.35f, 0.85f, 0.55f, 1);
const Engine::Color GOAL(1.0f, 0.80f, 0.25f, 1);
const Engine::Color PORTAL(0.62f, 0.40f, 0.95f, 1);
const Engine::Color MAGNET(0.90f, 0.27f, 0.27f, 1);
const Engine::Color STEEL(0.80f, 0.82f, 0.88f, 1);
const Engine::Color FAN(0.35f, 0.80f, 0.95f, 1);
const Engine::Color BOMB(0.16f, 0.16f, 0.20f, 1);
const Engine::Color BLOCKER(0.95f, 0.47f, 0.20f, 1);
const Engine::Color CRATE(0.72f, 0.50f, 0.28f, 1);
const Engine::Color SPARK(1.0f, 0.95f, 0.55f, 0);

// Drawing orders
constexpr int ORDER_BACKDROP = -10;
constexpr int ORDER_TILE = 0;
constexpr int ORDER_GROOVE = 1;
// Between groove and wall: the shade of a locked tile darkens face and groove but leaves walls and
// pieces bright.
constexpr int ORDER_SHADE = 2;
constexpr int ORDER_WALL = 3;
constexpr int ORDER_PIECE = 4;
constexpr int ORDER_MARK = 5;
// Crates and blockers also use the next order, 8, for their second sprite, so that one must stay
// free below the ball.
constexpr int ORDER_BODY = 7;
constexpr int ORDER_BALL = 10;

int PieceMask()
{
    return Engine::LayerMask::GetMask("Default", "Ball");
}

Engine::Json Vector(const Engine::Vector2& v)
{
    return {v.x, v.y};
}

Engine::Json Points(const Wall& wall)
{
    Engine::Json points = Engine::Json::array();
    for (const Engine::Vector2& point : wall)
        points.push_back(Vector(point));
    return points;
}

Engine::Json SpriteField(const char* path)
{
    return {{"resource", path}, {"kind", Engine::TypeInfo::Of<Engine::Sprite>().QualifiedName()}};
}

Engine::Json ColorField(const Engine::Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

// Turns a point about the origin, counter-clockwise for positive degrees: (-0.45, 0) by 90 gives
// (0, -0.45).
Engine::Vector2 Turned(const Engine::Vector2& point, float degrees)
{
    Engine::Vector3 turned = Engine::Quaternion::Euler(0, 0, degrees) * Engine::Vector3(point.x, point.y, 0);
    return {turned.x, turned.y};
}

Engine::Color Darker(const Engine::Color& color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

struct LevelTemplateBuilder::Component
{
    std::string type;
    Engine::Json fields;
    int id;
};

// One object of the tree, owning its children by value. Adding a child can move its siblings in
// memory, so a reference to a node holds only until the list it is in grows.
struct LevelTemplateBuilder::Node
{
    std::string name;
    /// The colour-scheme element its sprite takes the colour of (None: its own colour).
    ColorElementType colorElement = ColorElementType::None;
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

// A board has its full set of tiles from the start, so placing a piece changes a tile and adds
// none. Size 0 gives a builder with no tiles, which BallTemplate uses for its ids.
LevelTemplateBuilder::LevelTemplateBuilder(int size, bool pictures) : m_size(size), m_pictures(pictures)
{
    m_root = std::make_unique<Node>(NewNode("Level"));
    // The body comes first and LevelGrid second; RequiredMoves finds LevelGrid by that place.
    m_root->components.push_back(NewComponent<Engine::Rigidbody2D>(
        {{"bodyType", static_cast<int>(Engine::RigidbodyType2D::Kinematic)}}));
    m_root->components.push_back(NewComponent<LevelGrid>({{"_requiredMoves", 3}}));
    // Tiles() and Objects() rely on these two being children 0 and 1.
    m_root->children.push_back(NewNode("Tiles"));
    m_root->children.push_back(NewNode("Objects"));
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            Tiles().children.push_back(NewTile(column, row));
    if (m_pictures && size > 0)
    {
        // A margin of 0.15 on each side: a board of 5 gets a backdrop 5.3 wide.
        auto side = static_cast<float>(size) + 0.3f;
        m_root->children.push_back(Colored(SpriteNode("Backdrop", Engine::VectorSprites::SQUARE, {},
                                                      {side, side}, 0, BACKDROP, ORDER_BACKDROP),
                                           ColorElementType::UI_Background));
    }
}

// Defined here because Node is complete only in this file, and destroying m_root needs the
// complete type.
LevelTemplateBuilder::~LevelTemplateBuilder() = default;

// Copies the whole tree, so the two builders share no nodes. The counter is copied with it:
// existing ids and refs stay valid, and new parts of the copy get ids not yet used in it.
LevelTemplateBuilder::LevelTemplateBuilder(const LevelTemplateBuilder& other)
    : m_size(other.m_size), m_pictures(other.m_pictures), m_nextId(other.m_nextId),
      m_root(std::make_unique<Node>(*other.m_root))
{
}

LevelTemplateBuilder& LevelTemplateBuilder::operator=(const LevelTemplateBuilder& other)
{
    if (this != &other)
    {
        m_size = other.m_size;
        m_pictures = other.m_pictures;
        m_nextId = other.m_nextId;
        m_root = std::make_unique<Node>(*other.m_root);
    }
    return *this;
}

// Gives an existing tile its type, angle, walls and groove. Pieces and locks added earlier stay,
// since only the tile's colliders and picture are rebuilt.
LevelTemplateBuilder& LevelTemplateBuilder::Tile(int column, int row, TileTypes type, int degrees)
{
    Node& tile = Cell(column, row);
    tile.degrees = static_cast<float>(degrees);
    tile.components.front().fields["_type"] = static_cast<int>(type);
    // Walls clears the picture, so the groove has to be drawn after it.
    Walls(column, row, DefaultWalls(type));
    if (m_pictures)
        DrawGroove(Picture(column, row), type);
    return *this;
}

// Walls, picture and pieces are children of the tile, so they turn with it and need no rebuilding.
LevelTemplateBuilder& LevelTemplateBuilder::Turn(int column, int row, int degrees)
{
    Cell(column, row).degrees = static_cast<float>(degrees);
    return *this;
}

// Replaces the tile's walls, each a chain of points in the tile's own unturned space, with the
// cell's centre at (0, 0) and its edges at 0.5.
LevelTemplateBuilder& LevelTemplateBuilder::Walls(int column, int row, const std::vector<Wall>& walls)
{
    Node& colliders = Cell(column, row).children.front();
    colliders.children.clear();
    for (const Wall& wall : walls)
    {
        Node edge = NewNode("Wall");
        edge.components.push_back(NewComponent<Engine::EdgeCollider2D>({{"points", Points(wall)}}));
        colliders.children.push_back(std::move(edge));
    }
    if (m_pictures)
    {
        Node& picture = Picture(column, row);
        // Takes away groove, shade and piece pictures too; only the face and the walls are redrawn
        // here.
        picture.children.clear();
        picture.children.push_back(
            Colored(SpriteNode("Tile", Engine::VectorSprites::TILE, {}, {1, 1}, 0, TILE, ORDER_TILE),
                    ColorElementType::Grid));
        DrawWalls(picture, walls, WALL, ColorElementType::Pipe);
    }
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::Lock(int column, int row)
{
    Node lock = NewNode("Lock");
    lock.components.push_back(NewComponent<LockedModifier>({}));
    if (m_pictures)
        for (float x : {-0.38f, 0.38f})
            for (float y : {-0.38f, 0.38f})
                lock.children.push_back(SpriteNode("Screw", Engine::VectorSprites::CIRCLE, {x, y},
                                                   {0.13f, 0.13f}, 0, STEEL, ORDER_MARK));
    else
        for (float x : {-0.3f, 0.3f})
        {
            Node screw = NewNode("Screw", {x, 0.3f});
            screw.scale = {0.2f, 0.2f, 1};
            screw.components.push_back(NewComponent<Engine::SpriteRenderer>({}));
            lock.children.push_back(std::move(screw));
        }
    // Added before Picture is asked for below, because growing the tile's child list can move the
    // picture node.
    Cell(column, row).children.push_back(std::move(lock));
    if (m_pictures)
        // A locked tile sits in shade, its screws standing out, in every colour scheme.
        Picture(column, row)
            .children.push_back(
                SpriteNode("Shade", Engine::VectorSprites::TILE, {}, {1, 1}, 0, LOCKED_SHADE, ORDER_SHADE));
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::Start(int column, int row, int degrees)
{
    Tile(column, row, TileTypes::Start, degrees);
    if (m_pictures)
        Picture(column, row)
            .children.push_back(SpriteNode("Mark", Engine::VectorSprites::CIRCLE, {0, -0.1f}, {0.5f, 0.5f}, 0,
                                           START, ORDER_GROOVE));
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::Goal(int column, int row, int degrees)
{
    Tile(column, row, TileTypes::End, degrees);
    Node goal = NewNode("Goal");
    goal.layer = Engine::LayerMask::NameToLayer("Ignore Raycast");
    goal.components.push_back(
        NewComponent<Engine::BoxCollider2D>({{"isTrigger", true}, {"size", Vector({0.6f, 0.6f})}}));
    goal.components.push_back(NewComponent<EndTile>({}));
    goal.components.push_back(NewComponent<SoundHolder>({}));
    if (m_pictures)
        goal.children.push_back(Colored(
            SpriteNode("Star", Engine::VectorSprites::STAR, {0, -0.05f}, {0.5f, 0.5f}, 0, GOAL, ORDER_PIECE),
            ColorElementType::ModifierObject));
    Cell(column, row).children.push_back(std::move(goal));
    return *this;
}

// The tile itself stays at 0 degrees. The angle goes to the two child nodes, the back and the
// portal, which both have their x axis towards the exit.
LevelTemplateBuilder& LevelTemplateBuilder::Portal(int column, int row, int index, int degrees)
{
    Tile(column, row, TileTypes::Teleporter, 0);
    auto turn = static_cast<float>(degrees);
    // The back sits opposite the exit: at 90 degrees the exit is north and the back's centre turns
    // to (0, -0.45), south. Being 0.1 thick, it reaches to the cell's edge at 0.5.
    Node backSide = NewNode("PortalBack", Turned({-0.45f, 0}, turn), turn);
    backSide.components.push_back(
        NewComponent<Engine::BoxCollider2D>({{"size", Vector({0.1f, PORTAL_ZONE})}}));
    // Read while backSide still holds its components: the move into the tile below takes them
    // along. The ref names the collider, not its node.
    int backId = backSide.components.back().id;
    if (m_pictures)
    {
        // The portal's own children are its dot markers only, so its back carries the other pictures.
        backSide.children.push_back(Colored(
            SpriteNode("Back", Engine::VectorSprites::SQUARE, {}, {0.1f, PORTAL_ZONE}, 0, WALL, ORDER_WALL),
            ColorElementType::Pipe));
        // In the back's own space: -0.45 + 0.6 puts the arrow 0.15 past the cell's centre towards
        // the exit.
        backSide.children.push_back(SpriteNode("Exit", Engine::VectorSprites::ARROW, {0.6f, 0}, {0.3f, 0.3f},
                                               0, PORTAL, ORDER_PIECE));
    }
    Node portal = NewNode("Portal", {}, turn);
    portal.layer = Engine::LayerMask::NameToLayer("Ignore Raycast");
    portal.components.push_back(NewComponent<Engine::BoxCollider2D>(
        {{"isTrigger", true}, {"size", Vector({PORTAL_ZONE, PORTAL_ZONE})}}));
    portal.components.push_back(NewComponent<SoundHolder>({}));
    int soundId = portal.components.back().id;
    portal.components.push_back(NewComponent<Teleporter>({{"_index", index},
                                                          {"_rayMask", PieceMask()},
                                                          {"_backSideCollider", {{"ref", backId}}},
                                                          {"_sound", {{"ref", soundId}}}}));
    // Three markers in both forms. With pictures, x is used as the height: (-0.3, -0.2), (-0.3, 0)
    // and (-0.3, 0.2).
    for (float x : {-0.2f, 0.0f, 0.2f})
    {
        Node dot = NewNode("Dot", {x, 0.3f});
        if (m_pictures)
        {
            // Dots stand across the exit, so that they read the same way on every portal.
            dot.position = {-0.3f, x};
            dot.children.push_back(
                SpriteNode("Light", Engine::VectorSprites::CIRCLE, {}, {0.11f, 0.11f}, 0, WALL, ORDER_MARK));
        }
        portal.children.push_back(std::move(dot));
    }
    if (m_pictures)
    {
        Node& picture = Picture(column, row);
        picture.children.push_back(
            SpriteNode("Ring", Engine::VectorSprites::CIRCLE, {}, {0.74f, 0.74f}, 0, PORTAL, ORDER_GROOVE));
        picture.children.push_back(
            SpriteNode("Core", Engine::VectorSprites::CIRCLE, {}, {0.52f, 0.52f}, 0, HOLLOW, ORDER_WALL));
    }
    // Last, because these additions can move the picture node that the reference above names.
    Cell(column, row).children.push_back(std::move(backSide));
    Cell(column, row).children.push_back(std::move(portal));
    return *this;
}

// The magnet's component sits on the tile, so the tile's angle aims it; the sparks are a child
// that the component points to.
LevelTemplateBuilder& LevelTemplateBuilder::Magnet(int column, int row, float power, int degrees)
{
    Tile(column, row, TileTypes::Magnet, degrees);
    Node& tile = Cell(column, row);
    Node sparks = NewNode("Sparks");
    sparks.active = false;
    for (int i = 0; i < 2; ++i)
    {
        Node spark = NewNode("Spark", m_pictures ? Engine::Vector2(0.36f, i == 0 ? 0.12f : -0.12f)
                                                 : Engine::Vector2());
        Engine::Json fields = {{"color", ColorField({1, 1, 1, 0})}};
        if (m_pictures)
        {
            spark.scale = {0.22f, 0.22f, 1};
            fields = {{"color", ColorField(SPARK)},
                      {"sprite", SpriteField(Engine::VectorSprites::STAR)},
                      {"sortingOrder", ORDER_MARK}};
        }
        spark.components.push_back(NewComponent<Engine::SpriteRenderer>(std::move(fields)));
        sparks.children.push_back(std::move(spark));
    }
    // The leading :: picks the class, since Magnet inside this class is the method. _sparks holds
    // a node's id, unlike _fan, which holds a transform's, and _graphic, which holds a renderer's.
    tile.components.push_back(NewComponent<::Magnet>(
        {{"_hitMask", PieceMask()}, {"_power", power}, {"_sparks", {{"ref", sparks.id}}}}));
    tile.children.push_back(std::move(sparks));
    if (m_pictures)
    {
        // A horseshoe opening along the x axis, its poles tipped with steel.
        Node& picture = Picture(column, row);
        // The bow spans x -0.23 to -0.09 and the arms -0.16 to 0.16, so they overlap and leave no
        // gap; their outer edges meet at y 0.25.
        picture.children.push_back(SpriteNode("Bow", Engine::VectorSprites::SQUARE, {-0.16f, 0},
                                              {0.14f, 0.5f}, 0, MAGNET, ORDER_PIECE));
        for (float y : {-0.18f, 0.18f})
        {
            picture.children.push_back(SpriteNode("Arm", Engine::VectorSprites::SQUARE, {0.0f, y},
                                                  {0.32f, 0.14f}, 0, MAGNET, ORDER_PIECE));
            picture.children.push_back(SpriteNode("Pole", Engine::VectorSprites::SQUARE, {0.2f, y},
                                                  {0.1f, 0.14f}, 0, STEEL, ORDER_MARK));
        }
    }
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::Fan(int column, int row, float power, int degrees)
{
    Tile(column, row, TileTypes::Vent, degrees);
    Node& tile = Cell(column, row);
    Node blade = NewNode("Blade");
    Engine::Json bladeFields = Engine::Json::object();
    if (m_pictures)
    {
        blade.scale = {0.5f, 0.5f, 1};
        bladeFields = {{"sprite", SpriteField(Engine::VectorSprites::STAR)},
                       {"color", ColorField(FAN)},
                       {"sortingOrder", ORDER_PIECE}};
    }
    blade.components.push_back(NewComponent<Engine::SpriteRenderer>(std::move(bladeFields)));
    // The blade's transform id is read before the blade is moved into the tile.
    tile.components.push_back(NewComponent<Ventilator>(
        {{"_fan", {{"ref", blade.transformId}}}, {"_hitMask", PieceMask()}, {"_power", power}}));
    tile.children.push_back(std::move(blade));
    if (m_pictures)
    {
        Node& picture = Picture(column, row);
        picture.children.push_back(SpriteNode("Housing", Engine::VectorSprites::CIRCLE, {}, {0.66f, 0.66f}, 0,
                                              HOLLOW, ORDER_GROOVE));
        picture.children.push_back(
            SpriteNode("Flow", Engine::VectorSprites::ARROW, {0.36f, 0}, {0.24f, 0.24f}, 0, FAN, ORDER_MARK));
    }
    return *this;
}

// A bomb has no direction, so its tile stays at 0 degrees. The renderer that _graphic names is on
// a child with pictures and on the bomb's own node without them; graphicId covers both cases.
LevelTemplateBuilder& LevelTemplateBuilder::Bomb(int column, int row, float force)
{
    Tile(column, row, TileTypes::Bomb, 0);
    Node bomb = NewNode("Bomb");
    bomb.components.push_back(
        NewComponent<Engine::CircleCollider2D>({{"isTrigger", true}, {"radius", 0.3f}}));
    int graphicId = 0;
    if (m_pictures)
    {
        Node graphic =
            SpriteNode("Graphic", Engine::VectorSprites::BALL, {}, {0.56f, 0.56f}, 0, BOMB, ORDER_PIECE);
        graphicId = graphic.components.back().id;
        bomb.children.push_back(std::move(graphic));
    }
    else
    {
        bomb.components.push_back(NewComponent<Engine::SpriteRenderer>({}));
        graphicId = bomb.components.back().id;
    }
    bomb.components.push_back(NewComponent<::Bomb>(
        {{"_force", force}, {"_hitMask", PieceMask()}, {"_graphic", {{"ref", graphicId}}}}));
    Cell(column, row).children.push_back(std::move(bomb));
    if (m_pictures)
        Picture(column, row)
            .children.push_back(SpriteNode("Pad", Engine::VectorSprites::CIRCLE, {}, {0.74f, 0.74f}, 0,
                                           BLOCKER, ORDER_GROOVE));
    return *this;
}

// Position is in the board's space, as CellPosition gives it, and not a column and row. The
// blocker hangs from the root and not from a tile, so it stays put when a tile turns.
LevelTemplateBuilder& LevelTemplateBuilder::Blocker(const Engine::Vector2& position,
                                                    const Engine::Vector2& size)
{
    Node blocker = NewNode("Blocker", position);
    blocker.layer = Engine::LayerMask::NameToLayer("Object Rotation Blocker");
    blocker.components.push_back(NewComponent<Engine::BoxCollider2D>({{"size", Vector(size)}}));
    if (m_pictures)
    {
        // The node keeps scale 1 and the sprites have their own, so the collider has exactly the
        // given size.
        blocker.children.push_back(
            SpriteNode("Bar", Engine::VectorSprites::SQUARE, {}, size, 0, BLOCKER, ORDER_BODY));
        // Taking 0.08 off each dimension leaves a rim of 0.04: a bar of 1 by 0.2 has an inlay of
        // 0.92 by 0.12.
        blocker.children.push_back(SpriteNode("Inlay", Engine::VectorSprites::SQUARE, {},
                                              size - Engine::Vector2(0.08f, 0.08f), 0, Darker(BLOCKER, 0.75f),
                                              ORDER_BODY + 1));
    }
    m_root->children.push_back(std::move(blocker));
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::BoardWall(const Wall& points)
{
    Node wall = NewNode("Wall");
    wall.components.push_back(NewComponent<Engine::EdgeCollider2D>({{"points", Points(points)}}));
    if (m_pictures)
        DrawWalls(wall, {points}, FRAME, ColorElementType::None);
    m_root->children.push_back(std::move(wall));
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::Frame()
{
    // Half the whole side, not the distance to the outer tiles' centres: a board of 5 has centres
    // out to 2 and its edge at 2.5. The first corner is repeated to close the outline.
    float half = static_cast<float>(m_size) * 0.5f;
    return BoardWall({{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}});
}

// A crate gets its own Rigidbody2D and goes under Objects, while a blocker has a collider alone.
LevelTemplateBuilder& LevelTemplateBuilder::Loose(const Engine::Vector2& position,
                                                  const Engine::Vector2& size)
{
    Node loose = NewNode("Crate", position);
    loose.components.push_back(NewComponent<Engine::BoxCollider2D>({{"size", Vector(size)}}));
    loose.components.push_back(NewComponent<Engine::Rigidbody2D>({}));
    loose.components.push_back(NewComponent<MoveableObject>({}));
    if (m_pictures)
    {
        loose.children.push_back(
            SpriteNode("Box", Engine::VectorSprites::SQUARE, {}, size, 0, CRATE, ORDER_BODY));
        loose.children.push_back(SpriteNode("Board", Engine::VectorSprites::SQUARE, {}, size * 0.62f, 45,
                                            Darker(CRATE, 0.8f), ORDER_BODY + 1));
    }
    Objects().children.push_back(std::move(loose));
    return *this;
}

LevelTemplateBuilder& LevelTemplateBuilder::RequiredMoves(int moves)
{
    // The second component is the LevelGrid put there by the constructor; this replaces its
    // starting 3.
    m_root->components[1].fields["_requiredMoves"] = moves;
    return *this;
}

Engine::Vector2 LevelTemplateBuilder::CellPosition(int column, int row) const
{
    // The board's centre is (0, 0): with 5 columns the outer ones are at -2 and 2, with 4 at -1.5
    // and 1.5.
    float half = static_cast<float>(m_size - 1) * 0.5f;
    return {static_cast<float>(column) - half, static_cast<float>(row) - half};
}

Engine::Json LevelTemplateBuilder::Build() const
{
    Engine::Json root = Write(*m_root);
    if (m_pictures)
    {
        // One painter of the equipped colour scheme per element, on the board's root.
        std::map<ColorElementType, Engine::Json> renderers;
        CollectColored(*m_root, renderers);
        // A local count: the added components go into the JSON only, so a second Build gives them
        // the same ids.
        int id = m_nextId;
        for (const auto& [element, list] : renderers)
            root["components"].push_back(
                {{"type", Engine::TypeInfo::Of<ColoredComponent>().QualifiedName()},
                 {"id", id++},
                 {"fields", {{"_type", static_cast<int>(element)}, {"_renderers", list}}}});
    }
    return Engine::Json{{"objects", Engine::Json::array({root})}};
}

// Walks the tree and lists refs to renderers under their element. The first component is taken, so
// a coloured node must have its SpriteRenderer in front, as SpriteNode makes it.
void LevelTemplateBuilder::CollectColored(const Node& node,
                                          std::map<ColorElementType, Engine::Json>& renderers)
{
    if (node.colorElement != ColorElementType::None)
        renderers[node.colorElement].push_back({{"ref", node.components.front().id}});
    for (const Node& child : node.children)
        CollectColored(child, renderers);
}

LevelTemplateBuilder::Node LevelTemplateBuilder::Colored(Node node, ColorElementType element)
{
    node.colorElement = element;
    return node;
}

// The ball is a template of its own. An empty builder lends its id counter; that builder's root is
// not written.
Engine::Json LevelTemplateBuilder::BallTemplate(float radius, bool pictures)
{
    LevelTemplateBuilder builder(0);
    Node ball = builder.NewNode("Ball");
    ball.tag = "Ball";
    ball.layer = Engine::LayerMask::NameToLayer("Ball");
    ball.components.push_back(builder.NewComponent<Engine::CircleCollider2D>({{"radius", radius}}));
    ball.components.push_back(builder.NewComponent<Engine::Rigidbody2D>({}));
    int spriteId = 0;
    if (pictures)
    {
        // Drawn by a child: the game sets the ball's own scale to 1, and its picture is one unit wide.
        Node picture = builder.SpriteNode("Picture", Engine::VectorSprites::BALL, {},
                                          {2 * radius, 2 * radius}, 0, BALL, ORDER_BALL);
        spriteId = picture.components.back().id;
        ball.children.push_back(std::move(picture));
    }
    else
    {
        ball.components.push_back(builder.NewComponent<Engine::SpriteRenderer>({}));
        spriteId = ball.components.back().id;
    }
    ball.components.push_back(builder.NewComponent<PlayerBall>({{"_spriteRenderer", {{"ref", spriteId}}}}));
    ball.components.push_back(builder.NewComponent<SoundHolder>({}));
    int soundId = ball.components.back().id;
    ball.components.push_back(
        builder.NewComponent<RigidBodySoundMonitor>({{"_landingSound", {{"ref", soundId}}}}));
    return Engine::Json{{"objects", Engine::Json::array({builder.Write(ball)})}};
}

// Walls at 0 degrees, their open ends on the cell's edge at 0.5, where the next tile's begin. The
// openings must agree with those of DrawGroove and with the reader's table of pipe kinds.
std::vector<Wall> LevelTemplateBuilder::DefaultWalls(TileTypes type)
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
        // A straight wall on top, closing the north, and two corner pieces below.
        return {
            {{-0.5f, w}, {0.5f, w}}, {{-0.5f, -w}, {-w, -w}, {-w, -0.5f}}, {{0.5f, -w}, {w, -w}, {w, -0.5f}}};
    case TileTypes::X:
        return {{{-0.5f, w}, {-w, w}, {-w, 0.5f}},
                {{0.5f, w}, {w, w}, {w, 0.5f}},
                {{-0.5f, -w}, {-w, -w}, {-w, -0.5f}},
                {{0.5f, -w}, {w, -w}, {w, -0.5f}}};
    default:
        return {};
    }
}

// Takes two ids, one for the object and one for its transform, so that a ref can name either.
LevelTemplateBuilder::Node LevelTemplateBuilder::NewNode(std::string name, const Engine::Vector2& position,
                                                         float degrees)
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
LevelTemplateBuilder::Component LevelTemplateBuilder::NewComponent(Engine::Json fields)
{
    return {Engine::TypeInfo::Of<T>().QualifiedName(), std::move(fields), m_nextId++};
}

LevelTemplateBuilder::Node LevelTemplateBuilder::NewTile(int column, int row)
{
    Node tile =
        NewNode("Tile_" + std::to_string(column) + "_" + std::to_string(row), CellPosition(column, row));
    tile.layer = Engine::LayerMask::NameToLayer("Tile");
    tile.components.push_back(NewComponent<GridTile>({{"_type", static_cast<int>(TileTypes::Empty)}}));
    tile.components.push_back(
        NewComponent<Engine::BoxCollider2D>({{"isTrigger", true}, {"size", Vector({1.0f, 1.0f})}}));
    // Colliders has to be child 0 and Picture child 1, with pieces added behind them: Walls and
    // Picture go by these places.
    tile.children.push_back(NewNode("Colliders"));
    if (m_pictures)
        tile.children.push_back(NewNode("Picture"));
    return tile;
}

// The size becomes the node's scale, which children would inherit; so sprites get nodes of their
// own and nothing is hung under them.
LevelTemplateBuilder::Node LevelTemplateBuilder::SpriteNode(const std::string& name, const char* sprite,
                                                            const Engine::Vector2& position,
                                                            const Engine::Vector2& size, float degrees,
                                                            const Engine::Color& color, int order)
{
    Node node = NewNode(name, position, degrees);
    node.scale = {size.x, size.y, 1};
    node.components.push_back(NewComponent<Engine::SpriteRenderer>(
        {{"sprite", SpriteField(sprite)}, {"color", ColorField(color)}, {"sortingOrder", order}}));
    return node;
}

void LevelTemplateBuilder::DrawWalls(Node& picture, const std::vector<Wall>& walls,
                                     const Engine::Color& color, ColorElementType element)
{
    // One bar per pair of neighbouring points, so a wall of four points gives three bars and a
    // single point none.
    for (const Wall& wall : walls)
        for (std::size_t i = 1; i < wall.size(); ++i)
        {
            Engine::Vector2 from = wall[i - 1];
            Engine::Vector2 to = wall[i];
            Engine::Vector2 along = to - from;
            // atan2 also handles a vertical segment, where along.x is 0: going up gives 90
            // degrees.
            float degrees = std::atan2(along.y, along.x) * 180.0f / 3.14159265f;
            // The bar is longer than the segment by its own thickness, 0.04 at each end, which
            // fills the corner where two bars meet: a segment of 1 gives 1.08.
            picture.children.push_back(Colored(
                SpriteNode("WallPicture", Engine::VectorSprites::SQUARE, (from + to) * 0.5f,
                           {along.Magnitude() + WALL_PICTURE, WALL_PICTURE}, degrees, color, ORDER_WALL),
                element));
        }
}

// Fills the pipe's inside with a square in the middle and an arm to each open side. Types without
// a pipe return before anything is drawn.
void LevelTemplateBuilder::DrawGroove(Node& picture, TileTypes type)
{
    const float w = PIPE_HALF_WIDTH;
    // Openings at 0 degrees: up, right, down, left.
    bool open[4] = {false, false, false, false};
    switch (type)
    {
    case TileTypes::Pipe:
        open[0] = open[2] = true;
        break;
    case TileTypes::PipeEnd:
    case TileTypes::Start:
    case TileTypes::End:
        open[0] = true;
        break;
    case TileTypes::Corner:
        open[1] = open[2] = true;
        break;
    case TileTypes::T:
        open[1] = open[2] = open[3] = true;
        break;
    case TileTypes::X:
        open[0] = open[1] = open[2] = open[3] = true;
        break;
    default:
        return;
    }
    picture.children.push_back(Colored(
        SpriteNode("Groove", Engine::VectorSprites::SQUARE, {}, {2 * w, 2 * w}, 0, GROOVE, ORDER_GROOVE),
        ColorElementType::UI_TertiaryElement));
    const float arm = 0.5f - w;
    for (int side = 0; side < 4; ++side)
    {
        if (!open[side])
            continue;
        // Sides count clockwise from the top, hence the minus. With a w of 0.2, say, an arm is 0.3
        // long and its centre 0.35 out; side 1 turns (0, 0.35) to (0.35, 0).
        Engine::Vector2 centre = Turned({0, w + arm * 0.5f}, -90.0f * static_cast<float>(side));
        // The arm's sprite is not turned, so the arms to the right and left swap width and height
        // instead.
        Engine::Vector2 size = side % 2 == 0 ? Engine::Vector2(2 * w, arm) : Engine::Vector2(arm, 2 * w);
        picture.children.push_back(Colored(
            SpriteNode("Groove", Engine::VectorSprites::SQUARE, centre, size, 0, GROOVE, ORDER_GROOVE),
            ColorElementType::UI_TertiaryElement));
    }
}

LevelTemplateBuilder::Node& LevelTemplateBuilder::Tiles()
{
    return m_root->children.front();
}

LevelTemplateBuilder::Node& LevelTemplateBuilder::Objects()
{
    return m_root->children[1];
}

// On a board of 5, column 2 in row 1 is index 7. The column must be below m_size, as a larger one
// would name a cell of the next row; at() throws just for an index outside the list.
LevelTemplateBuilder::Node& LevelTemplateBuilder::Cell(int column, int row)
{
    return Tiles().children.at(static_cast<std::size_t>(row * m_size + column));
}

// This child exists with pictures only; without them at(1) would find a piece or throw, so callers
// test m_pictures first.
LevelTemplateBuilder::Node& LevelTemplateBuilder::Picture(int column, int row)
{
    return Cell(column, row).children.at(1);
}

Engine::Json LevelTemplateBuilder::Write(const Node& node) const
{
    Engine::Quaternion rotation = Engine::Quaternion::Euler(0, 0, node.degrees);
    // The transform is written apart from the other components, under its own id, so that a ref
    // such as the fan's can name it.
    Engine::Json transform = {{"type", "Engine.Transform"},
                              {"id", node.transformId},
                              {"fields",
                               {{"localPosition", {node.position.x, node.position.y, 0}},
                                {"localRotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
                                {"localScale", {node.scale.x, node.scale.y, node.scale.z}}}}};
    // Arrays from the start, so that a node without components or children is written with [] and
    // not null.
    Engine::Json components = Engine::Json::array();
    for (const Component& component : node.components)
        components.push_back({{"type", component.type}, {"id", component.id}, {"fields", component.fields}});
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

} // namespace Levels
