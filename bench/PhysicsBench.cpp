// 300 physics steps of a 7x7 board of pipe tiles with 8 balls: the engine's 2D physics layer against the
// same scene built directly in the solver. BM_LayerOverRaw reports the ratio of the two as "ratio"
// (the goal is at most 1.2). The "turning" argument turns the whole board a quarter turn over the
// first 30 steps, as a board move does.
//
// BM_GameOverRaw: 300 physics steps of the game itself on a 5x5 board of the real pieces (pipes, crossings,
// goals, portals, a magnet, a fan, a bomb) with 6 balls; the board turns a quarter turn every other 31
// steps (a turn takes 31) and, while it rests, a tile is pressed every 8 steps. Timed are the presses and
// the physics steps (the components' physics-step callbacks and our layer's step), against the same bodies
// with the same turns replayed in the solver. It reports the ratio as "ratio" (the goal is at most 1.3),
// with the shares of the callbacks and of the layer's step.

#include "engine/audio/AudioSystem.h"
#include "engine/registration/EngineTypes.h"
#include "engine/core/Instantiation.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/flow/GameController.h"
#include "game/registration/GameTypes.h"
#include "game/sound/SoundManager.h"

#include "support/LevelTemplateBuilder.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

using namespace Engine;

// With a step of 1/30 second this is 10 simulated seconds. The timeline of the game run has one
// slot for each of these steps.
constexpr int Steps = 300;
constexpr float StepLength = 1.0f / 30;
constexpr int BoardSize = 7;
constexpr int BallCount = 8;
constexpr float BallRadius = 0.2f;
// Degrees; 30 steps of 3 make the quarter turn, and the remaining 270 steps run with the board at
// rest.
constexpr float TurnPerStep = 3.0f;
constexpr int TurnSteps = 30;

using Wall = std::vector<Vector2>;

/// The walls of one tile kind in the tile's own space: a straight pipe, a corner, a T and a crossing.
std::vector<Wall> TileWalls(int kind)
{
    // A tile is 1 x 1 around its origin. The pipes are 0.6 wide and the balls 0.4, so a ball fits
    // through, and the open ends reach the tile's side at 0.5, where the neighbour's pipe can
    // continue.
    switch (kind)
    {
    case 0:
        return {{{-0.3f, -0.5f}, {-0.3f, 0.5f}}, {{0.3f, -0.5f}, {0.3f, 0.5f}}};
    case 1:
        return {{{-0.3f, -0.5f}, {-0.3f, 0.3f}, {0.5f, 0.3f}}, {{0.3f, -0.5f}, {0.3f, -0.3f}, {0.5f, -0.3f}}};
    case 2:
        return {{{-0.5f, 0.3f}, {0.5f, 0.3f}},
                {{-0.5f, -0.3f}, {-0.3f, -0.3f}, {-0.3f, -0.5f}},
                {{0.5f, -0.3f}, {0.3f, -0.3f}, {0.3f, -0.5f}}};
    default:
        return {{{-0.5f, 0.3f}, {-0.3f, 0.3f}, {-0.3f, 0.5f}},
                {{0.5f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.5f}},
                {{-0.5f, -0.3f}, {-0.3f, -0.3f}, {-0.3f, -0.5f}},
                {{0.5f, -0.3f}, {0.3f, -0.3f}, {0.3f, -0.5f}}};
    }
}

struct Tile
{
    Vector2 position;
    float degrees;
    int kind;
};

// Builds the same board on each call, which is how both scenes get equal geometry. Column 1 of row
// 0 gives position (-2, -3), 90 degrees and kind 3; the last tile, column 6 of row 6, gives (3,
// 3), 180 degrees and kind 0.
std::vector<Tile> Tiles()
{
    std::vector<Tile> tiles;
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column)
            tiles.push_back(
                {{static_cast<float>(column - BoardSize / 2), static_cast<float>(row - BoardSize / 2)},
                 90.0f * static_cast<float>((column + 2 * row) % 4),
                 (column * 3 + row) % 4});
    return tiles;
}

// The first corner is repeated at the end because walls are open polylines. Tile centres run from
// -3 to 3, so with half a tile added the frame lies at 3.5.
const Wall Frame = {{-3.5f, -3.5f}, {3.5f, -3.5f}, {3.5f, 3.5f}, {-3.5f, 3.5f}, {-3.5f, -3.5f}};

Vector2 BallStart(int index)
{
    // The balls start in a row from x = -3.2 to 3.1, 0.9 apart, so they do not overlap. At y = 3.2
    // their tops reach 3.4, just inside the frame.
    return {-3.2f + 0.9f * static_cast<float>(index), 3.2f};
}

// Rotates counterclockwise about the origin for positive degrees: (1, 0) turned by 90 becomes (0,
// 1).
Vector2 Turn(const Vector2& point, float degrees)
{
    float radians = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * point.x - s * point.y, s * point.x + c * point.y};
}

// ---- the scene in the engine ----

struct LayerScene
{
    // As a member it is constructed before the constructor's body runs, so the runtime is up when
    // the first scene object is created.
    Runtime runtime;
    SceneObject* board = nullptr;

    LayerScene()
    {
        board = SceneObject::Create("Board");
        // The tiles and the frame get no rigidbody of their own; the one on the board is the only
        // one above their colliders. The solver scene likewise puts its walls on a single static
        // body.
        board->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        SceneObject* tiles = SceneObject::Create("Tiles", board);
        for (const Tile& tile : Tiles())
        {
            SceneObject* object = SceneObject::Create("Tile", tiles);
            object->GetTransform()->SetLocalPosition(tile.position);
            object->GetTransform()->SetLocalEulerAngles({0, 0, tile.degrees});
            SceneObject* colliders = SceneObject::Create("Colliders", object);
            for (Wall& wall : TileWalls(tile.kind))
                SceneObject::Create("Wall", colliders)
                    ->AddComponent<EdgeCollider2D>()
                    ->SetPoints(std::move(wall));
        }
        SceneObject::Create("Frame", board)->AddComponent<EdgeCollider2D>()->SetPoints(Frame);
        for (int i = 0; i < BallCount; ++i)
        {
            SceneObject* ball = SceneObject::Create("Ball");
            ball->GetTransform()->SetLocalPosition(BallStart(i));
            ball->AddComponent<CircleCollider2D>()->SetRadius(BallRadius);
            ball->AddComponent<Rigidbody2D>();
        }
        // Done at construction, before the clock starts, so that bringing the new objects into the
        // physics world is not charged to the first timed step.
        PhysicsWorld2D::Current().SyncTransforms();
    }
    void Run(bool turning)
    {
        PhysicsWorld2D& world = PhysicsWorld2D::Current();
        for (int step = 0; step < Steps; ++step)
        {
            if (turning && step < TurnSteps)
                board->GetTransform()->Rotate(Vector3::Forward(), TurnPerStep, Space::World);
            world.PhysicsStep(StepLength);
        }
    }
};

// ---- the same scene in the solver ----

struct RawScene
{
    b2World world{b2Vec2(0.0f, -9.81f)};
    b2Body* board = nullptr;
    std::vector<b2Body*> balls;

    RawScene()
    {
        // Keeps balls that have come to rest in the simulation; otherwise the solver would skip
        // them and the later steps would become cheaper.
        world.SetAllowSleeping(false);
        b2BodyDef boardDefinition;
        board = world.CreateBody(&boardDefinition);
        for (const Tile& tile : Tiles())
            for (const Wall& wall : TileWalls(tile.kind))
                AddWall(wall, tile.position, tile.degrees);
        AddWall(Frame, {}, 0.0f);
        for (int i = 0; i < BallCount; ++i)
            AddBall(BallStart(i));
    }
    void AddWall(const Wall& wall, const Vector2& at, float degrees)
    {
        // A wall of n points becomes n - 1 separate edges, so the frame's 5 points give 4. The
        // points are turned in the tile's space first and then moved to the tile's place; the
        // other order would swing them around the board's centre.
        for (std::size_t i = 1; i < wall.size(); ++i)
        {
            Vector2 a = Turn(wall[i - 1], degrees) + at;
            Vector2 b = Turn(wall[i], degrees) + at;
            b2EdgeShape edge;
            edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
            b2FixtureDef fixture;
            fixture.shape = &edge;
            fixture.friction = 0.4f;
            // The solver clones the shape, so the local edge may go out of scope afterwards.
            board->CreateFixture(&fixture);
        }
    }
    void AddBall(const Vector2& at)
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {at.x, at.y};
        definition.angularDamping = 0.05f;
        b2Body* ball = world.CreateBody(&definition);
        b2CircleShape circle;
        circle.m_radius = BallRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        ball->CreateFixture(&fixture);
        b2MassData mass;
        ball->GetMassData(&mass);
        // Scales the ball to mass 1 while keeping its inertia in proportion. For radius 0.2 the
        // mass is about 0.126 and the inertia about 0.0025, which becomes 0.02. The inertia has to
        // be divided first, because the next line overwrites the mass it is divided by.
        mass.I /= mass.mass;
        mass.mass = 1.0f;
        ball->SetMassData(&mass);
        balls.push_back(ball);
    }
    void Run(bool turning)
    {
        float angle = 0.0f;
        for (int step = 0; step < Steps; ++step)
        {
            if (turning && step < TurnSteps)
            {
                // Summed up over the steps because SetTransform takes the absolute angle in
                // radians, unlike the engine scene's Rotate, which is given the change.
                angle += TurnPerStep * 3.14159265358979f / 180.0f;
                board->SetTransform(board->GetPosition(), angle);
            }
            // Two velocity iterations and four position iterations per step; they weigh directly
            // on the raw time and so on the ratio.
            world.Step(StepLength, 2, 4);
        }
    }
};

// Returns the seconds spent in the scene's Run. Each call builds a fresh scene, so the runs start
// from the same state; construction happens before the first clock reading and destruction after
// the second. A Scene needs a default constructor and Run(bool).
template <class Scene>
double TimeOneRun(bool turning)
{
    auto scene = std::make_unique<Scene>();
    auto start = std::chrono::steady_clock::now();
    scene->Run(turning);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

template <class Scene>
void BM_Scene(benchmark::State& state)
{
    bool turning = state.range(0) != 0;
    for (auto _ : state)
        state.SetIterationTime(TimeOneRun<Scene>(turning));
}

// Runs both scenes in every iteration, one after the other, so that slow phases of the machine
// tend to hit both sums. The ratio divides the sums rather than averaging single ratios: 12 ms
// against 10 ms gives 1.2. The reported iteration time is that of the engine's layer alone.
void BM_LayerOverRaw(benchmark::State& state)
{
    bool turning = state.range(0) != 0;
    double layer = 0.0;
    double raw = 0.0;
    for (auto _ : state)
    {
        double layerRun = TimeOneRun<LayerScene>(turning);
        raw += TimeOneRun<RawScene>(turning);
        layer += layerRun;
        state.SetIterationTime(layerRun);
    }
    state.counters["ratio"] = raw > 0.0 ? layer / raw : 0.0;
}

// ---- the game's board in the engine ----

constexpr int PressEvery = 8;
/// A quarter turn of the board takes 31 steps; it turns for 31 steps and rests for 31.
constexpr int BoardTurnEvery = 31;
// Used for the game and for the replay, which place their balls with the same start function.
constexpr int GameBalls = 6;

/// A board turn begins every other 31 steps; a tile press every 8 steps while the board rests, when its
/// turn (8 steps) ends before the board's next.
bool BoardTurnAt(int step)
{
    // True at steps 0, 62, 124, 186 and 248, so a run of 300 steps asks for five board turns.
    return step % (2 * BoardTurnEvery) == 0;
}
bool TilePressAt(int step)
{
    // The position within one turn-and-rest cycle of 62 steps. Step 32 qualifies, since 32 + 8 =
    // 40 fits; step 56 does not, since 64 would run into the next board turn. The first cycle
    // therefore presses at 32, 40 and 48.
    int cycle = step % (2 * BoardTurnEvery);
    return step % PressEvery == 0 && cycle >= BoardTurnEvery && cycle + PressEvery <= 2 * BoardTurnEvery;
}

/// Adds up the time of the game's physics steps in two parts: the physics-step callbacks of the
/// components (from StepStart, which runs before every other one, to StepMid, which runs after them) and
/// the 2D physics step with its contact callbacks (up to StepEnd, the system after the physics world).
struct StepTime
{
    // Static, because the two components and the system that write here are called by the runtime
    // and share no other state. The sums run on until a game run resets them.
    static inline std::chrono::steady_clock::time_point start;
    static inline std::chrono::steady_clock::time_point middle;
    static inline double callbacks = 0.0;
    static inline double physics = 0.0;

    static double Since(std::chrono::steady_clock::time_point from)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    }
};

// Opens the measured part of a step. It only works together with StepMid and StepEnd, which read
// the time stamps in that order.
class StepStart : public Behaviour
{
public:
    static void Describe(TypeBuilder<StepStart>& type) { type.Base<Behaviour>().Order(-10000); }

protected:
    void FixedUpdate() override { StepTime::start = std::chrono::steady_clock::now(); }
};

class StepMid : public Behaviour
{
public:
    static void Describe(TypeBuilder<StepMid>& type) { type.Base<Behaviour>().Order(10000); }

protected:
    void FixedUpdate() override
    {
        // Closes the callback part before taking the new stamp, so the two parts do not overlap.
        StepTime::callbacks += StepTime::Since(StepTime::start);
        StepTime::middle = std::chrono::steady_clock::now();
    }
};

// Closes the physics part. It has to be added to the runtime after the physics world exists; ahead
// of it, this would measure the span before the physics step instead of the step itself.
class StepEnd : public EngineSystem
{
public:
    void PhysicsStep(float) override { StepTime::physics += StepTime::Since(StepTime::middle); }
};

/// What one run of the game took, in seconds.
struct GameTimes
{
    // Includes the calls that start board turns, as both are made within the same timed span.
    double presses = 0.0;
    double callbacks = 0.0;
    double physics = 0.0;

    double Total() const { return presses + callbacks + physics; }
};

/// The 5x5 board, bottom row first, with a frame around it.
Support::LevelTemplateBuilder GameLayout()
{
    using enum TileTypes;
    const TileTypes rows[5][5] = {{End, Pipe, X, Pipe, End},
                                  {T, Corner, Bomb, Corner, T},
                                  {Teleporter, Pipe, X, Pipe, Teleporter},
                                  {X, Magnet, Pipe, Vent, Corner},
                                  {Pipe, Corner, Pipe, T, Pipe}};
    Support::LevelTemplateBuilder builder(5);
    // Angles are multiples of 90 that vary over the board: column 3 of row 1 gives 5 % 4 = 1, so
    // 90 degrees.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            builder.Tile(column, row, rows[row][column], 90 * ((column + 2 * row) % 4));
    // The first two arguments are column and row and have to match the table above: Goal(4, 0)
    // belongs to the End at the right of the bottom row, and Fan(3, 3, ...) to the Vent. Moving a
    // piece in the table means moving it here too.
    builder.Goal(0, 0).Goal(4, 0).Portal(0, 2, 1, 90).Portal(4, 2, 1, 180).Bomb(2, 1, 2);
    builder.Magnet(1, 3, 4, 0).Fan(3, 3, 3, 180);
    builder.BoardWall({{-2.5f, -2.5f}, {2.5f, -2.5f}, {2.5f, 2.5f}, {-2.5f, 2.5f}, {-2.5f, -2.5f}});
    return builder;
}

Vector2 GameBallStart(int index)
{
    // Six balls from x = -2.0 to 2.0 in the top row. Their tops are at 2.4, inside the board wall
    // at 2.5.
    return {-2.0f + 0.8f * static_cast<float>(index), 2.2f};
}

/// The turns the game accepted, by the step they started before.
struct Timeline
{
    // The index refers to the order of GameScene's tiles, which RawGameScene keeps when it copies
    // them.
    struct TileTurn
    {
        int tile;
        bool clockwise;
    };
    /// +1 left, -1 right, 0 none.
    std::vector<int> boardTurns = std::vector<int>(Steps, 0);
    // One list for each step, empty where no tile turn started, so the replay can look up a step
    // directly.
    std::vector<std::vector<TileTurn>> tileTurns = std::vector<std::vector<TileTurn>>(Steps);
};

/// One convex piece of a collider in the space of its tile (or of the board), with its layer.
struct Piece
{
    Shape2D shape;
    int layer;
    bool sensor;
    /// Part of the tile's pipe walls, which a turn switches off.
    bool wall;
};

// Owns a complete running game: services, board, balls and the timing hooks. The constructor
// brings it up to the point where the first step can be taken, Run plays the schedule, and the
// piece getters hand the collider geometry to the solver scene. Call the getters before Run, since
// they read the current transforms.
struct GameScene
{
    Runtime runtime;
    StepEnd stepEnd;
    std::unique_ptr<Template> level;
    std::unique_ptr<Template> ball;
    LevelGrid* board = nullptr;
    std::vector<GridTile*> tiles;

    GameScene()
    {
        RegisterEngineTypes();
        Zemu::RegisterZemuCoreTypes();
        RegisterGameTypes();
        // The audio settings are set through a static call and so outlast this scene, which is why
        // the destructor sets the defaults again.
        AudioSystem::SetSettings({AudioOutput::None, 8});
        SceneObject* services = SceneObject::Create("Services");
        // The services stay inactive while the components are added and are then switched on
        // together, so none becomes active before the others are in place.
        services->SetActive(false);
        services->AddComponent<StepStart>();
        services->AddComponent<StepMid>();
        services->AddComponent<Zemu::XSingletonActivator>()->SetPrintDebug(false);
        services->AddComponent<Zemu::RoutineRunner>();
        auto* controller = services->AddComponent<GameController>();
        services->AddComponent<SoundManager>();
        services->SetActive(true);
        // The controller clears any board it finds when it starts, so the board comes after its start.
        runtime.Advance(0);
        SceneObject* poolObject = SceneObject::Create("Pool");
        // RawGameScene puts the square around a turning tile on the same layer, so both sides use
        // the same collision mask for it.
        poolObject->SetLayer(LayerMask::NameToLayer("Blocking Collider"));
        auto* pool = poolObject->AddComponent<TileReplacementCollidersManager>();

        level = std::make_unique<Template>("Level", SceneFile::BuildDetached(GameLayout().Build()).Value());
        board = Instantiate(*level->Root())->GetComponent<LevelGrid>();
        controller->CurrentLevel = board;
        pool->Register(*board);
        // Fixes the tile order that the press schedule, the recorded timeline and TilePieces rely
        // on.
        for (const Ref<GridTile>& tile : board->Tiles())
            tiles.push_back(tile.Get());
        // The balls are not registered with the controller, so their rolling holds back no turn.
        ball = std::make_unique<Template>(
            "Ball",
            SceneFile::BuildDetached(Support::LevelTemplateBuilder::BallTemplate(BallRadius)).Value());
        // The balls become children of the board, so their positions are in its space and a board
        // turn carries them along.
        for (int i = 0; i < GameBalls; ++i)
            Instantiate(*ball->Root(), board->GetSceneObject())
                ->GetTransform()
                ->SetLocalPosition(GameBallStart(i));
        // Called for its effect only: the physics world must be in place before stepEnd is added,
        // so that stepEnd runs after it and sees the whole step.
        PhysicsWorld2D::Current();
        runtime.AddSystem(&stepEnd);
        // A frame of zero length lets the new board and balls start up before the first timed
        // step.
        runtime.Advance(0);
    }
    ~GameScene()
    {
        // The runtime was given a plain pointer to stepEnd. Members are destroyed in reverse
        // order, so stepEnd goes before the runtime and must be taken out first.
        runtime.RemoveSystem(&stepEnd);
        AudioSystem::SetSettings({});
    }

    /// Presses and turns on schedule, one frame per physics step; record (when given) learns what started.
    /// Returns the time the presses, turns and physics steps took (not the rest of the frames).
    GameTimes Run(Timeline* record)
    {
        // The sums are static, so without this reset a run would also report the time of the runs
        // before it.
        StepTime::callbacks = 0.0;
        StepTime::physics = 0.0;
        GameTimes times;
        int pressed = 0;
        for (int step = 0; step < Steps; ++step)
        {
            auto at = static_cast<std::size_t>(step);
            auto start = std::chrono::steady_clock::now();
            if (TilePressAt(step))
            {
                // Steps through the tiles 7 at a time: 0, 7, 14, 21, then 28 % 25 = 3. As 7 and 25
                // share no factor, no tile repeats within 25 presses, and the schedule makes only
                // 15. The index is taken before the next line advances the counter.
                int index = (pressed * 7) % static_cast<int>(tiles.size());
                // Directions alternate, beginning with clockwise.
                bool clockwise = pressed++ % 2 == 0;
                GridTile* tile = tiles[static_cast<std::size_t>(index)];
                tile->TileClicked(clockwise);
                // A press may be refused, so the turn is recorded only if the tile is really
                // turning afterwards. Recording every press would make the replay do more work
                // than the game.
                if (record && tile->IsRotating())
                    record->tileTurns[at].push_back({index, clockwise});
            }
            if (BoardTurnAt(step))
            {
                // Alternates the direction: left at steps 0, 124 and 248, right at 62 and 186.
                bool left = step % (4 * BoardTurnEvery) == 0;
                if (left)
                    board->RotateLeft();
                else
                    board->RotateRight();
                if (record && board->IsRotating())
                    record->boardTurns[at] = left ? 1 : -1;
            }
            // Stops before the frame is advanced. The frame's callbacks and physics are timed
            // through StepTime, and its other work is left out of the result.
            times.presses += StepTime::Since(start);
            runtime.AdvancePhysicsSteps(1);
        }
        times.callbacks = StepTime::callbacks;
        times.physics = StepTime::physics;
        return times;
    }

    /// Each tile's pieces in its own space, in the order of the board's tiles.
    std::vector<std::vector<Piece>> TilePieces() const
    {
        std::vector<std::vector<Piece>> pieces;
        for (GridTile* tile : tiles)
            pieces.push_back(PiecesBelow(*tile->GetSceneObject(), tile->GetSceneObject()->Find("Colliders")));
        return pieces;
    }
    /// The pieces of the board outside its tiles and balls, in the board's space.
    std::vector<Piece> BoardPieces() const
    {
        std::vector<Piece> pieces;
        // Leaves out the tiles' container, which TilePieces covers, and children with a rigidbody,
        // which drops the balls; RawGameScene adds its own.
        for (SceneObject* child : board->GetSceneObject()->Children())
            if (child->Name() != "Tiles" && !child->GetComponent<Rigidbody2D>())
                for (Piece piece : PiecesBelow(*child, nullptr))
                {
                    // The pieces come back in the child's own space, so the child's pose is
                    // applied once more to reach the board's.
                    Affine2D pose = Affine2D::LocalPose(*child->GetTransform());
                    for (int i = 0; i < piece.shape.count; ++i)
                        piece.shape.points[static_cast<std::size_t>(i)] =
                            pose.Apply(piece.shape.points[static_cast<std::size_t>(i)]);
                    pieces.push_back(piece);
                }
        return pieces;
    }

private:
    /// The colliders at and below root in root's space; those below walls are walls.
    static std::vector<Piece> PiecesBelow(SceneObject& root, const SceneObject* walls)
    {
        std::vector<Piece> pieces;
        for (Collider2D* collider : root.GetComponentsInChildren<Collider2D>(true))
        {
            Affine2D toRoot;
            // Walks up from the collider and puts each parent's pose on the left, so the innermost
            // pose is applied first. The walk stops before root, whose own pose is left out; for a
            // collider on root itself the loop does not run.
            for (SceneObject* object = collider->GetSceneObject(); object != &root; object = object->Parent())
                toRoot = Affine2D::LocalPose(*object->GetTransform()) * toRoot;
            std::vector<Shape2D> shapes;
            collider->BuildShapes(toRoot, shapes);
            bool wall = walls && collider->GetSceneObject()->IsChildOf(walls);
            // One collider may yield several shapes; each becomes a piece of its own with the
            // collider's layer and trigger flag.
            for (const Shape2D& shape : shapes)
                pieces.push_back({shape, collider->GetSceneObject()->Layer(), collider->IsTrigger(), wall});
        }
        return pieces;
    }
};

// ---- the same bodies and turns in the solver ----

constexpr float TileStep = 400.0f / 30;
// Converts degrees to radians. This scene keeps its angles in degrees, as Turn expects, and
// converts where a body is set.
constexpr float Radians = 3.14159265358979f / 180.0f;

struct RawGameScene
{
    // The center and the angle are in the board's space; the board body's own rotation comes on
    // top of them.
    struct RawTile
    {
        Vector2 center;
        float degrees = 0;
        std::vector<Piece> pieces;
        // Kept apart from the other fixtures because a turn removes the walls once for its whole
        // length, while the others are rebuilt at each step.
        std::vector<b2Fixture*> walls;
        std::vector<b2Fixture*> others;
        // A turn in progress
        int stepsLeft = 0;
        float target = 0;
        bool clockwise = true;
        std::vector<b2Body*> contained;
        // Exists only during a turn and is null otherwise.
        b2Body* square = nullptr;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    b2Body* board = nullptr;
    std::vector<RawTile> tiles;
    std::vector<b2Body*> balls;
    // Held by reference, so the timeline must outlive the scene; the one from GameTimeline is
    // static.
    const Timeline& timeline;
    const PhysicsLayers& layers = PhysicsLayers::Project();
    float boardDegrees = 0;
    int boardStepsLeft = 0;
    int boardDirection = 0;

    // Pieces, centres and angles are copied, and no reference to the game is kept, so the game can
    // be destroyed before the replay runs.
    RawGameScene(const GameScene& game, const Timeline& turns) : timeline(turns)
    {
        world.SetAllowSleeping(false);
        b2BodyDef boardDefinition;
        // Kinematic, so contacts and gravity do not move the board; its angle changes only through
        // TurnBoard.
        boardDefinition.type = b2_kinematicBody;
        board = world.CreateBody(&boardDefinition);
        std::vector<std::vector<Piece>> pieces = game.TilePieces();
        for (std::size_t i = 0; i < game.tiles.size(); ++i)
        {
            RawTile tile;
            tile.center = Vector2(game.tiles[i]->Trans()->LocalPosition());
            tile.degrees = game.tiles[i]->ZRotation();
            tile.pieces = pieces[i];
            // The tile is stored first and placed through the stored element, so that the fixture
            // pointers are recorded there and not in the moved-from local.
            tiles.push_back(std::move(tile));
            PlaceTile(tiles.back(), true);
        }
        for (const Piece& piece : game.BoardPieces())
            AddFixture(*board, piece.shape, piece.layer, piece.sensor);
        for (int i = 0; i < GameBalls; ++i)
            AddBall(GameBallStart(i));
    }

    void Run()
    {
        for (int step = 0; step < Steps; ++step)
        {
            // Turns start before the step they were recorded for and make their first move in that
            // same step, as the game issues them before advancing the frame.
            StartTurns(static_cast<std::size_t>(step));
            // Tile turns stand still while the board turns, so the two kinds of movement are not
            // mixed in one step.
            if (boardStepsLeft > 0)
                TurnBoard();
            else
                for (RawTile& tile : tiles)
                    if (tile.stepsLeft > 0)
                        TurnTile(tile);
            world.Step(StepLength, 2, 4);
        }
    }

private:
    b2Fixture* AddFixture(b2Body& body, const Shape2D& shape, int layer, bool sensor)
    {
        // The shapes are declared outside the switch because the definition only points to the
        // chosen one, which has to live until CreateFixture clones it.
        b2FixtureDef fixture;
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (shape.kind)
        {
        case Shape2D::Kind::Circle:
            circle.m_p = {shape.points[0].x, shape.points[0].y};
            circle.m_radius = shape.radius;
            fixture.shape = &circle;
            break;
        case Shape2D::Kind::Polygon:
        {
            b2Vec2 corners[Shape2D::MaxPoints];
            for (int i = 0; i < shape.count; ++i)
                corners[i] = {shape.points[static_cast<std::size_t>(i)].x,
                              shape.points[static_cast<std::size_t>(i)].y};
            polygon.Set(corners, shape.count);
            fixture.shape = &polygon;
            break;
        }
        case Shape2D::Kind::Edge:
            edge.SetTwoSided({shape.points[0].x, shape.points[0].y}, {shape.points[1].x, shape.points[1].y});
            fixture.shape = &edge;
            break;
        }
        fixture.isSensor = sensor;
        fixture.friction = 0.4f;
        // Only dynamic bodies take mass from their fixtures, so the board's and the squares' need
        // none.
        fixture.density = body.GetType() == b2_dynamicBody ? 1.0f : 0.0f;
        // A layer number becomes one bit: layer 3 gives 8. The solver's filter has 16 bits, so
        // layers must lie between 0 and 15.
        fixture.filter.categoryBits = static_cast<uint16>(1u << layer);
        fixture.filter.maskBits = static_cast<uint16>(layers.CollisionMask(layer));
        return body.CreateFixture(&fixture);
    }
    void AddBall(const Vector2& at)
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {at.x, at.y};
        definition.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&definition);
        AddFixture(*body, Shape2D::Circle({}, BallRadius), LayerMask::NameToLayer("Ball"), false);
        b2MassData mass;
        body->GetMassData(&mass);
        // Inertia first, then mass, as in RawScene's balls.
        mass.I /= mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
        balls.push_back(body);
    }
    /// Creates the tile's fixtures (with or without its walls) at its angle.
    void PlaceTile(RawTile& tile, bool walls)
    {
        // The tiles have no bodies of their own: their fixtures sit on the board, and a fixture
        // cannot be moved within its body. An angle is therefore applied by creating fixtures at
        // the turned points, around the tile's center. Remove the old ones first, or they stay
        // behind as duplicates.
        for (const Piece& piece : tile.pieces)
        {
            if (piece.wall && !walls)
                continue;
            Shape2D placed = piece.shape;
            for (int i = 0; i < placed.count; ++i)
            {
                Vector2& point = placed.points[static_cast<std::size_t>(i)];
                point = Turn(point, tile.degrees) + tile.center;
            }
            b2Fixture* fixture = AddFixture(*board, placed, piece.layer, piece.sensor);
            (piece.wall ? tile.walls : tile.others).push_back(fixture);
        }
    }
    void RemoveFixtures(std::vector<b2Fixture*>& fixtures)
    {
        for (b2Fixture* fixture : fixtures)
            board->DestroyFixture(fixture);
        // The destroyed fixtures' pointers are invalid, and the lists are filled again by
        // PlaceTile.
        fixtures.clear();
    }
    void StartTurns(std::size_t step)
    {
        // Zero means that no board turn started at this step, so a running turn carries on
        // untouched.
        if (int direction = timeline.boardTurns[step])
        {
            boardDirection = direction;
            boardStepsLeft = 31;
        }
        for (const Timeline::TileTurn& turn : timeline.tileTurns[step])
            StartTileTurn(tiles[static_cast<std::size_t>(turn.tile)], turn.clockwise);
    }
    void TurnBoard()
    {
        // The last of the 31 steps only ends the turn: 30 moves of 3 degrees have already made the
        // 90.
        if (--boardStepsLeft == 0)
            return;
        auto turn = static_cast<float>(3 * boardDirection);
        boardDegrees += turn;
        // The absolute angle, summed in degrees over all turns so far; positive is left.
        board->SetTransform(board->GetPosition(), boardDegrees * Radians);
        // The solver has no parent bodies, so the balls that the game carries as the board's
        // children are moved by hand. The board sits at the origin, so turning them about the
        // origin by the same change keeps their place on it.
        for (b2Body* ball : balls)
        {
            Vector2 turned = Turn({ball->GetPosition().x, ball->GetPosition().y}, turn);
            ball->SetTransform({turned.x, turned.y}, ball->GetAngle() + turn * Radians);
        }
    }
    void StartTileTurn(RawTile& tile, bool clockwise)
    {
        tile.clockwise = clockwise;
        // Clockwise lowers the angle: a tile at 90 degrees heads for 0, or for 180 the other way.
        tile.target = tile.degrees + (clockwise ? -90.0f : 90.0f);
        tile.stepsLeft = 8;
        RemoveFixtures(tile.walls);
        // The tile's center is in the board's space, while the square and the balls are in the
        // world's, so the board's angle is applied.
        Vector2 center = Turn(tile.center, boardDegrees);
        b2BodyDef definition;
        // The square gets no angle. Tiles turn while the board rests at a multiple of 90 degrees,
        // and such a turn maps the square onto itself, so the upright box test below holds too.
        definition.position = {center.x, center.y};
        tile.square = world.CreateBody(&definition);
        const Vector2 corners[5] = {
            {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
        // The closed square takes the place of the removed walls, keeping outside balls from
        // entering the tile while it turns.
        for (int i = 1; i < 5; ++i)
            AddFixture(*tile.square, Shape2D::Edge(corners[i - 1], corners[i]),
                       LayerMask::NameToLayer("Blocking Collider"), false);
        for (b2Body* ball : balls)
        {
            b2Vec2 at = ball->GetPosition();
            // Lower bounds are included and upper ones are not, so a ball exactly on the side
            // between two tiles belongs to one of them only.
            if (at.x >= center.x - 0.5f && at.x < center.x + 0.5f && at.y >= center.y - 0.5f &&
                at.y < center.y + 0.5f)
            {
                // Kinematic balls ignore gravity and do not collide with the board or the square,
                // so the turn alone moves them. Their velocities are cleared because a kinematic
                // body would keep drifting with them.
                ball->SetType(b2_kinematicBody);
                ball->SetLinearVelocity({0, 0});
                ball->SetAngularVelocity(0);
                tile.contained.push_back(ball);
            }
        }
    }
    void TurnTile(RawTile& tile)
    {
        // The eighth step moves nothing: it frees the balls, puts the walls back at the final
        // angle and removes the square.
        if (--tile.stepsLeft == 0)
        {
            for (b2Body* ball : tile.contained)
                ball->SetType(b2_dynamicBody);
            tile.contained.clear();
            // PlaceTile creates the other fixtures again together with the walls, so the old ones
            // have to go first.
            RemoveFixtures(tile.others);
            PlaceTile(tile, true);
            world.DestroyBody(tile.square);
            tile.square = nullptr;
            return;
        }
        // Limits the last move to what is left: six moves of 13.33 degrees make 80, and the
        // seventh is 10, so the tile lands on its target.
        float change = std::min(TileStep, std::fabs(tile.target - tile.degrees));
        float turn = tile.clockwise ? -change : change;
        tile.degrees += turn;
        RemoveFixtures(tile.others);
        PlaceTile(tile, false);
        Vector2 center = Turn(tile.center, boardDegrees);
        // The contained balls swing about the tile's center by the same change: the offset from
        // the center is turned and the center added back.
        for (b2Body* ball : tile.contained)
        {
            Vector2 turned =
                Turn(Vector2(ball->GetPosition().x, ball->GetPosition().y) - center, turn) + center;
            ball->SetTransform({turned.x, turned.y}, ball->GetAngle() + turn * Radians);
        }
    }
};

/// The turns the game accepts on its schedule (the same in every run: the game is deterministic).
const Timeline& GameTimeline()
{
    // Recorded once, on the first call, in a game of its own; later calls return the same object.
    // The timed runs pass no record, so they do not pay for recording.
    static const Timeline timeline = []
    {
        Timeline recorded;
        GameScene scene;
        scene.Run(&recorded);
        return recorded;
    }();
    return timeline;
}

GameTimes TimeGameRun()
{
    auto scene = std::make_unique<GameScene>();
    return scene->Run(nullptr);
}

double TimeRawGameRun()
{
    // This game serves only as the source of the geometry. It is destroyed before the clock
    // starts, so neither building it nor tearing it down counts.
    auto game = std::make_unique<GameScene>();
    auto scene = std::make_unique<RawGameScene>(*game, GameTimeline());
    game.reset();
    auto start = std::chrono::steady_clock::now();
    scene->Run();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void BM_GameOverRaw(benchmark::State& state)
{
    // Fetched before the loop so that the recording game has come and gone before a timed run;
    // otherwise the first replay would record it while its own game is alive.
    const Timeline& timeline = GameTimeline();
    GameTimes game;
    double raw = 0.0;
    for (auto _ : state)
    {
        GameTimes run = TimeGameRun();
        raw += TimeRawGameRun();
        game.presses += run.presses;
        game.callbacks += run.callbacks;
        game.physics += run.physics;
        // Only the game's time is reported as the iteration's; the solver's shows up through the
        // ratio.
        state.SetIterationTime(run.Total());
    }
    // Counts the accepted turns of a single run. The schedule asks for 15 tile turns and 5 board
    // turns, so lower counters show that the game refused some.
    int tileTurns = 0;
    int boardTurns = 0;
    for (int step = 0; step < Steps; ++step)
    {
        tileTurns += static_cast<int>(timeline.tileTurns[static_cast<std::size_t>(step)].size());
        boardTurns += timeline.boardTurns[static_cast<std::size_t>(step)] != 0;
    }
    // Each share against the solver's whole run: the components' physics-step callbacks (the pieces)
    // and our layer's physics step.
    state.counters["ratio"] = raw > 0.0 ? game.Total() / raw : 0.0;
    // What remains of the ratio after this share and the layer's is the presses' part: a ratio of
    // 1.25 with shares of 0.2 and 1.0 leaves 0.05.
    state.counters["callbacks"] = raw > 0.0 ? game.callbacks / raw : 0.0;
    state.counters["layer"] = raw > 0.0 ? game.physics / raw : 0.0;
    state.counters["tileTurns"] = tileTurns;
    state.counters["boardTurns"] = boardTurns;
}

} // namespace

// Manual time makes the library use the seconds the function reports; its own clock would include
// building the scenes. Argument 0 keeps the board at rest and 1 turns it.
BENCHMARK_TEMPLATE(BM_Scene, RawScene)
    ->ArgName("turning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Scene, LayerScene)
    ->ArgName("turning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerOverRaw)
    ->ArgName("turning")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Takes no argument, since the press and turn schedule is fixed.
BENCHMARK(BM_GameOverRaw)->UseManualTime()->Unit(benchmark::kMillisecond);
