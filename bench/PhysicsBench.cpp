// 300 physics steps of a 7x7 board of pipe tiles with 8 balls: the engine's 2D physics layer against the
// same scene built directly in the solver. BM_LayerOverRaw reports the ratio of the two as "ratio"
// (the goal is at most 1.2). The "turning" argument turns the whole board a quarter turn over the
// first 30 steps, as a board move does.

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

using namespace Engine;

constexpr int Steps = 300;
constexpr float StepLength = 1.0f / 30;
constexpr int BoardSize = 7;
constexpr int BallCount = 8;
constexpr float BallRadius = 0.2f;
constexpr float TurnPerStep = 3.0f;
constexpr int TurnSteps = 30;

using Wall = std::vector<Vector2>;

/// The walls of one tile kind in the tile's own space: a straight pipe, a corner, a T and a crossing.
std::vector<Wall> TileWalls(int kind)
{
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

const Wall Frame = {{-3.5f, -3.5f}, {3.5f, -3.5f}, {3.5f, 3.5f}, {-3.5f, 3.5f}, {-3.5f, -3.5f}};

Vector2 BallStart(int index)
{
    return {-3.2f + 0.9f * static_cast<float>(index), 3.2f};
}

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
    Runtime runtime;
    SceneObject* board = nullptr;

    LayerScene()
    {
        board = SceneObject::Create("Board");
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
        for (std::size_t i = 1; i < wall.size(); ++i)
        {
            Vector2 a = Turn(wall[i - 1], degrees) + at;
            Vector2 b = Turn(wall[i], degrees) + at;
            b2EdgeShape edge;
            edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
            b2FixtureDef fixture;
            fixture.shape = &edge;
            fixture.friction = 0.4f;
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
                angle += TurnPerStep * 3.14159265358979f / 180.0f;
                board->SetTransform(board->GetPosition(), angle);
            }
            world.Step(StepLength, 2, 4);
        }
    }
};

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

} // namespace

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
