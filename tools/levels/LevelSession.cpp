/*
 * Sets up the game's controller, move counter, collider pool and board in a private runtime and
 * drives them one physics step at a time. Start must succeed before the other calls mean much,
 * since it creates the controller and collects the tiles that Actions, StateKey and Settle work
 * on. Play turns an action into the matching call on the board, a tile or a bomb, then settles. A
 * goal's event sets m_won in the middle of a step, which ends the waiting loops and makes Play
 * refuse further actions.
 */
#include "tools/levels/LevelSession.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/registration/EngineTypes.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "game/board/Bomb.h"
#include "game/board/EndTile.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/board/TileReplacementCollidersManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MoveCounter.h"
#include "game/board/PlayerBall.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "game/registration/GameTypes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Levels
{
namespace
{

/// Quarter turns after which a tile of type looks and walls the same again.
int Symmetry(TileTypes type)
{
    // The result divides the four quarter turns: a Pipe at 90 and at 270 degrees counts as the
    // same, while an X or Bomb tile has just one distinct position.
    switch (type)
    {
    case TileTypes::X:
    case TileTypes::Bomb:
        return 1;
    case TileTypes::Pipe:
        return 2;
    default:
        return 4;
    }
}

// Gives the nearest whole number of steps, so 1.26 with a step of 0.1 becomes 13. Nearby positions
// share a value this way and can be compared exactly.
std::int32_t Rounded(float value, float step)
{
    return static_cast<std::int32_t>(std::lround(value / step));
}

/// Sets a component's stored field as a scene file would.
template <class T, class V>
void SetStored(T* component, const char* name, V value)
{
    // V is deduced from the argument, so callers wrap pointers in an Engine::Ref of the field's
    // type. A field that isn't found, or that yields no pointer for V, is left as it was without
    // any report.
    if (const Engine::FieldInfo* field = Engine::TypeInfo::Of<T>().Field(name))
        if (V* stored = field->Pointer<V>(component))
            *stored = std::move(value);
}

// Returns null when the document can't be built; Start checks for that, as the constructor reports
// nothing.
std::unique_ptr<Engine::Template> MakeTemplate(const std::string& name, const Engine::Json& document)
{
    auto root = Engine::SceneFile::BuildDetached(document);
    if (!root)
        return nullptr;
    return std::make_unique<Engine::Template>(name, std::move(root).Value());
}

} // namespace

LevelSession::LevelSession(const Engine::Json& level, const Engine::Json& ball, int moveLimit)
    : m_moveLimit(moveLimit)
{
    Engine::RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    RegisterGameTypes();
    Engine::AudioSystem::SetSettings({Engine::AudioOutput::None, 8});
    // The game's timing (its settings manager sets the same at start-up).
    Engine::Time::SetVSyncCount(0);
    Engine::Time::SetFixedDeltaTime(1.0f / 30);
    Engine::Time::SetMaximumDeltaTime(0.1f);
    Engine::Physics2D::Settings().positionIterations = 4;
    Engine::Physics2D::Settings().velocityIterations = 2;
    m_levelTemplate = MakeTemplate("Level", level);
    m_ballTemplate = MakeTemplate("Ball", ball);
}

// Defaulted here because the header only declares Engine::Template, and unique_ptr needs the
// complete type to delete it.
LevelSession::~LevelSession() = default;

bool LevelSession::Start()
{
    PlayerBall* ball = m_ballTemplate ? m_ballTemplate->Root()->GetComponent<PlayerBall>() : nullptr;
    if (!m_levelTemplate || !ball)
        return false;
    // The game in its level-testing mode: the controller sets up the level placed in the scene, creating
    // its balls, counting its board turns against the board's own limit and placing the blocking colliders.
    // The move counter stays inactive, so that it shows no texts.
    Engine::SceneObject* counterObject = Engine::SceneObject::Create("MoveCounter");
    counterObject->SetActive(false);
    m_counter = counterObject->AddComponent<MoveCounter>();
    Engine::SceneObject* poolObject = Engine::SceneObject::Create("Pool");
    poolObject->SetLayer(Engine::LayerMask::NameToLayer("Blocking Collider"));
    auto* pool = poolObject->AddComponent<TileReplacementCollidersManager>();
    Engine::SceneObject* services = Engine::SceneObject::Create("Services");
    // The services object stays inactive until the controller's stored fields are filled in, so
    // that activating it starts the controller with the testing mode, ball, counter and pool in
    // place.
    services->SetActive(false);
    services->AddComponent<Zemu::XSingletonActivator>()->SetPrintDebug(false);
    services->AddComponent<Zemu::RoutineRunner>();
    m_controller = services->AddComponent<GameController>();
    SetStored(m_controller, "_levelTestingMode", true);
    SetStored(m_controller, "_ballTemplate", Engine::Ref<PlayerBall>(ball));
    SetStored(m_controller, "_globalRotCounter", Engine::Ref<MoveCounter>(m_counter));
    SetStored(m_controller, "_replacementCollidersManager",
              Engine::Ref<TileReplacementCollidersManager>(pool));
    services->SetActive(true);
    LevelGrid* board = Engine::Instantiate(*m_levelTemplate->Root())->GetComponent<LevelGrid>();
    // The limit goes onto the board before the first advance, in which the controller takes the
    // board up as its current level.
    SetStored(board, "_requiredMoves", m_moveLimit);
    m_runtime.Advance(0);
    // If the controller hasn't taken up this very board, the later calls would act on another
    // level or on none.
    if (Board() != board)
        return false;
    for (GridTile* tile : board->GetComponentsInChildren<GridTile>())
    {
        if (tile->Type() == TileTypes::End)
            if (auto* goal = tile->GetComponentInChildren<EndTile>())
                goal->onBallEnter.Add([this] { m_won = true; });
        m_tiles.push_back(tile);
    }
    // The board is square and every cell has a tile, empty ones included, so 25 tiles give a side
    // of 5.
    m_size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(m_tiles.size()))));
    return Settle();
}

LevelSession::Outcome LevelSession::Play(const LevelAction& action)
{
    LevelGrid* board = Board();
    // After a win nothing is played, and the default outcome reports the action as neither
    // accepted nor settled.
    if (!board || m_won)
        return {};
    bool accepted = false;
    switch (action.kind)
    {
    case LevelAction::Kind::BoardLeft:
    case LevelAction::Kind::BoardRight:
        action.kind == LevelAction::Kind::BoardLeft ? board->RotateLeft() : board->RotateRight();
        // Whether the press got through is read from the board itself: a turn that passed the
        // gates has it rotating right after the call. Tiles are checked the same way below.
        accepted = board->IsRotating();
        break;
    case LevelAction::Kind::TileLeft:
    case LevelAction::Kind::TileRight:
        if (GridTile* tile = TileAt(action.column, action.row))
        {
            tile->TileClicked(action.kind == LevelAction::Kind::TileLeft);
            accepted = tile->IsRotating();
        }
        break;
    case LevelAction::Kind::Bomb:
        if (GridTile* tile = TileAt(action.column, action.row))
            if (auto* bomb = tile->GetComponentInChildren<Bomb>(); bomb && bomb->IsActiveAndEnabled())
            {
                bomb->Explode();
                accepted = true;
            }
        break;
    }
    if (!accepted)
    {
        // A refused press may still leave a tile jiggling, so the board settles before the next
        // action. The result is dropped because the action didn't count.
        Settle();
        return {};
    }
    return {true, Settle()};
}

void LevelSession::Idle(double seconds)
{
    double end = GameTime() + seconds;
    // The small tolerance keeps a clock that lands a rounding error short of the end from running
    // one step more.
    while (GameTime() < end - 1e-9 && !m_won)
        Step();
}

std::vector<LevelAction> LevelSession::Actions() const
{
    std::vector<LevelAction> actions;
    LevelGrid* board = Board();
    if (!board || m_won)
        return actions;
    if (m_counter->RemainingMoves() > 0)
        actions = {LevelAction::Board(true), LevelAction::Board(false)};
    // Tiles lie centred around the board's origin. With a side of 5, half is 2 and local x from -2
    // to 2 becomes columns 0 to 4; with a side of 4, half is 1.5 and -1.5 becomes column 0.
    float half = static_cast<float>(m_size - 1) * 0.5f;
    for (GridTile* tile : m_tiles)
    {
        Engine::Vector3 at = tile->GetTransform()->LocalPosition();
        int column = static_cast<int>(std::lround(at.x + half));
        int row = static_cast<int>(std::lround(at.y + half));
        // Bombs are listed before the checks on turning, so a bomb on a locked tile can still be
        // set off.
        if (auto* bomb = tile->GetComponentInChildren<Bomb>(); bomb && bomb->IsActiveAndEnabled())
            actions.push_back(LevelAction::BombAt(column, row));
        if (tile->Type() == TileTypes::Empty || tile->isLocked || tile->IsRotationBlocked())
            continue;
        int symmetry = Symmetry(tile->Type());
        // A body inside makes the direction matter even where the tile looks the same afterwards,
        // because the body is carried along. An empty Pipe gets the left turn alone, as left and
        // right end alike; a Pipe with a ball gets both.
        bool holds = HoldsBody(*tile);
        if (symmetry == 1 && !holds)
            continue;
        actions.push_back(LevelAction::Tile(column, row, true));
        if (symmetry == 4 || holds)
            actions.push_back(LevelAction::Tile(column, row, false));
    }
    return actions;
}

std::vector<std::int32_t> LevelSession::StateKey() const
{
    std::vector<std::int32_t> key;
    LevelGrid* board = Board();
    if (!board)
        return key;
    key.push_back(board->TargetRotation() / 90);
    // Board turns belong to the state: the same position with fewer turns left allows less, so the
    // two must not be merged.
    key.push_back(BoardTurns());
    for (GridTile* tile : m_tiles)
    {
        if (tile->Type() == TileTypes::Empty)
            continue;
        int quarters = static_cast<int>(std::lround(tile->TargetRotation() / 90.0f));
        // A Pipe turned by 270 degrees gives 3 % 2 = 1, the same as one turned by 90.
        key.push_back(quarters % Symmetry(tile->Type()));
        if (auto* bomb = tile->GetComponentInChildren<Bomb>())
            key.push_back(bomb->IsActiveAndEnabled() ? 1 : 0);
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> balls;
    for (const Engine::Ref<Engine::Rigidbody2D>& body : m_controller->MoveableObjects)
    {
        if (!body)
            continue;
        Engine::Vector2 at = body->Position();
        // Balls are collected apart and sorted, so two states that differ only in which ball lies
        // where get the same key. Other bodies keep their registration order and are told apart by
        // it.
        if (body->CompareTag("Ball"))
            balls.emplace_back(Rounded(at.x, 0.1f), Rounded(at.y, 0.1f));
        else
        {
            key.push_back(Rounded(at.x, 0.1f));
            key.push_back(Rounded(at.y, 0.1f));
            // The angle counts modulo a quarter turn in steps of 15 degrees: 100 becomes 820, then
            // 10, and is stored as 1. Adding 720 keeps negative angles down to -720 from giving a
            // negative remainder.
            key.push_back(Rounded(std::fmod(body->Rotation() + 720.0f, 90.0f), 15.0f));
        }
    }
    std::ranges::sort(balls);
    for (const auto& [x, y] : balls)
    {
        key.push_back(x);
        key.push_back(y);
    }
    return key;
}

int LevelSession::BoardTurns() const
{
    return m_counter ? m_counter->Moves() : 0;
}

LevelGrid* LevelSession::Board() const
{
    return m_controller ? m_controller->CurrentLevel.Get() : nullptr;
}

GridTile* LevelSession::TileAt(int column, int row) const
{
    // Tiles are found by their object names under the board; without a board or an object of that
    // name the result is null.
    LevelGrid* board = Board();
    Engine::SceneObject* tile = board ? board->GetSceneObject()->Find("Tiles/Tile_" + std::to_string(column) +
                                                                      "_" + std::to_string(row))
                                      : nullptr;
    return tile ? tile->GetComponent<GridTile>() : nullptr;
}

bool LevelSession::HoldsBody(const GridTile& tile) const
{
    Engine::Vector2 centre(tile.GetTransform()->Position());
    float half = 0.5f * tile.Scale().x;
    return std::ranges::any_of(m_controller->MoveableObjects,
                               [&](const Engine::Ref<Engine::Rigidbody2D>& body)
                               {
                                   if (!body)
                                       return false;
                                   Engine::Vector2 at = body->Position() - centre;
                                   // The square includes its left and bottom edges but not the
                                   // right and top ones, so a body exactly on a shared edge isn't
                                   // counted for both neighbours.
                                   return at.x >= -half && at.x < half && at.y >= -half && at.y < half;
                               });
}

// A step runs before the first check, so that the action just made can take effect. A win ends the
// wait at once. Otherwise the board must rest for REST_STEPS steps in a row, or have the gate open
// and no tile jiggling for OPEN_STEPS in a row, which stops a slowly drifting body from using up
// the whole time. One step that fails a condition sets its count back to 0.
bool LevelSession::Settle()
{
    int resting = 0;
    int open = 0;
    double end = GameTime() + MAX_SETTLE_SECONDS;
    do
    {
        Step();
        if (m_won)
            return true;
        bool gate = m_controller->RotatingTileAllowed();
        bool still =
            gate && std::ranges::none_of(m_tiles, [](const GridTile* tile) { return tile->IsJiggling(); });
        open = still ? open + 1 : 0;
        resting = still && Resting() ? resting + 1 : 0;
        if (resting >= REST_STEPS || open >= OPEN_STEPS)
            return true;
    } while (GameTime() < end);
    // When time runs out the gate alone decides, so a board with an open gate still counts as
    // settled.
    return m_controller->RotatingTileAllowed();
}

bool LevelSession::Resting() const
{
    // References that have become null count as resting, so a body that is gone can't hold up the
    // wait.
    return std::ranges::all_of(m_controller->MoveableObjects, [](const Engine::Ref<Engine::Rigidbody2D>& body)
                               { return !body || body->Velocity().SqrMagnitude() < REST_SPEED_SQR; });
}

void LevelSession::Step()
{
    m_runtime.AdvancePhysicsSteps(1);
}

} // namespace Levels
