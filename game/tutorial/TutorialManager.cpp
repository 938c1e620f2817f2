/*
 * Leads the player through a configured list of tutorial steps, each with a text and some
 * highlighting. ShowTutorial hides the controls, listens to the rotations of the current board and
 * its tiles, and shows the first step; each accepted rotation then advances the index, and
 * NextTutorialMove sets up the step it points to. Glows, button pulses and the counter's growth
 * run as routines, which a step stops before it starts effects that would clash with them.
 * StopTutorial resets the step state, and the listeners have to be gone before this object is,
 * since they call back into it.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "framework/core/math/ZemuMath.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"
#include "game/flow/GameController.h"
#include "game/flow/MoveCounter.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ButtonAnimation.h"

#include <algorithm>
#include <vector>

using Brindlet::UI::ButtonAnimation;
using Engine::Mathf;
using Zemu::Helpers::ZemuMath;

namespace
{

LevelGrid* CurrentBoard()
{
    // Both lookups are made afresh on each call, so callers have to expect null and must not keep
    // the pointer across frames.
    GameController* controller = GameController::Instance.Get();
    return controller ? controller->CurrentLevel.Get() : nullptr;
}

MoveCounter* Counter()
{
    GameController* controller = GameController::Instance.Get();
    return controller ? controller->GlobalRotCounter() : nullptr;
}

void Hide(Engine::Component* component)
{
    if (component)
        component->GetSceneObject()->SetActive(false);
}

} // namespace

void TutorialManager::Describe(Engine::TypeBuilder<TutorialManager>& type)
{
    // The order of _tutorialMoves is the order of the lesson; the step index counts through this
    // list from 0.
    type.Base<Zemu::XSingletonBehaviour<TutorialManager>>()
        .Field("_tutorialMoves", &TutorialManager::m_tutorialMoves)
        .Field("_glowTileTemplate", &TutorialManager::m_glowTileTemplate)
        .Field("_tutorialText", &TutorialManager::m_tutorialText);
}

TutorialStep TutorialManager::CurrentStep() const
{
    // None is the answer before the first step and after StopTutorial. After the last step has
    // been passed, that step is still reported.
    return m_currentTutorialMove ? m_currentTutorialMove->step : TutorialStep::None;
}

void TutorialManager::OnDisable()
{
    StopTutorial();
    StopAllRoutines();
}

void TutorialManager::OnDestroy()
{
    // StopTutorial removes listeners only while there is a current board, so they are removed here
    // without that condition: their callbacks capture this object.
    UnregisterListeners();
    XSingletonBehaviour<TutorialManager>::OnDestroy();
}

// Teaching

void TutorialManager::ShowTutorial()
{
    // A second call during a running lesson is ignored, so it neither restarts the lesson nor
    // registers again.
    if (m_isTeaching)
        return;
    m_currentTutorialIndex = 0;
    m_isTeaching = true;
    // Hiding comes before the first step, because a GridRotation step shows the controls again and
    // would otherwise be undone.
    HideGameScreenControls();
    RegisterListeners();
    NextTutorialMove();
}

void TutorialManager::StopTutorial()
{
    // Scale and font go back to normal directly, without the shrinking animation, since the
    // routines are stopped as well.
    if (Engine::Transform* counter = CounterTransform())
        counter->SetLocalScale(Engine::Vector3::One());
    SetCounterBold(false);
    m_isTeaching = false;
    m_previousTutorialMove.reset();
    m_currentTutorialMove.reset();
    m_currentTutorialIndex = 0;
    if (Zemu::Localization::LocalizedLabel* label = m_tutorialText.Get())
    {
        // An empty key set by hand is how the text is cleared; NextTutorialMove skips empty keys
        // and would leave the old text.
        label->SetKey("");
        label->UpdateText();
    }
    StopAllRoutines();
    if (CurrentBoard())
        UnregisterListeners();
}

void TutorialManager::NextTutorialMove()
{
    auto stepCount = static_cast<int>(m_tutorialMoves.size());
    // Past the end only the teaching flag is cleared. The current step stays as it was, and
    // further rotations end up here again.
    if (m_currentTutorialIndex >= stepCount)
    {
        m_isTeaching = false;
        return;
    }
    // The previous step is kept so that the switch below can tell a repeated TileRotation step
    // from a first one.
    m_previousTutorialMove = m_currentTutorialMove;
    m_currentTutorialMove = m_tutorialMoves[static_cast<std::size_t>(m_currentTutorialIndex)];
    // The glows belong to the tile steps and have to go before the board starts to turn as a
    // whole.
    if (m_currentTutorialMove->step == TutorialStep::GridRotation)
        DestroyAllGlowTiles();
    // The End step is shown only when the board can be solved as taught. Otherwise the index moves
    // on by one: with End at 5 and MessedUp at 6, the player gets step 6. If nothing follows, the
    // lesson is over.
    if (m_currentTutorialMove->step == TutorialStep::End && !IsLevelSolvable())
    {
        if (++m_currentTutorialIndex >= stepCount)
        {
            m_isTeaching = false;
            return;
        }
        m_currentTutorialMove = m_tutorialMoves[static_cast<std::size_t>(m_currentTutorialIndex)];
    }
    Zemu::Localization::LocalizedLabel* label = m_tutorialText.Get();
    // A step without a key keeps the text of the step before it on screen.
    if (std::string key = m_currentTutorialMove->text.Key(); label && !key.empty())
    {
        label->SetKey(key);
        label->UpdateText();
    }
    switch (m_currentTutorialMove->step)
    {
    case TutorialStep::TileRotation:
        // In a run of TileRotation steps only the text changes. The glows of the first one are
        // still running, and going on would lay a second set over them.
        if (m_previousTutorialMove && m_previousTutorialMove->step == TutorialStep::TileRotation)
            return;
        StopAllRoutines();
        if (LevelGrid* board = CurrentBoard())
            for (const Engine::Ref<GridTile>& tile : board->Tiles())
                ShowTileRotationTutorial(tile.Get());
        return;
    case TutorialStep::GridRotation:
        StopAllRoutines();
        ShowGameScreenControls();
        return;
    case TutorialStep::KeepAnEyeOnMoveCount:
        StopRoutine(m_lastGridRotationDirection > 0 ? m_rightButtonAnimationRoutine
                                                    : m_leftButtonAnimationRoutine);
        StartRoutine(GrowCounterRoutine());
        return;
    case TutorialStep::End:
    case TutorialStep::MessedUp:
        // A counter that is still growing has to be stopped before it shrinks, or two routines
        // would set its scale in the same frames. This also ends the button pulses, so MessedUp
        // starts its restart pulse afterwards.
        StopAllRoutines();
        SetCounterBold(false);
        if (Engine::Transform* counter = CounterTransform())
            StartRoutine(AnimateSizeRoutine(counter, false));
        if (m_currentTutorialMove->step == TutorialStep::MessedUp)
            PulseRestartButton();
        return;
    case TutorialStep::Restart:
        PulseRestartButton();
        return;
    case TutorialStep::None:
        return;
    }
}

// Both kinds of listener lead here. A board rotation advances the lesson at any step; a tile
// rotation counts only while tiles are being taught or a restart is asked for, so playing with
// tiles can't skip the other steps.
void TutorialManager::OnTutorialMove(bool isTile, int gridRotationDirection)
{
    TutorialStep step = CurrentStep();
    if (isTile && step != TutorialStep::TileRotation && step != TutorialStep::Restart)
        return;
    // Tile rotations pass 0, which leaves the direction of the last board rotation in place.
    if (gridRotationDirection != 0)
        m_lastGridRotationDirection = gridRotationDirection;
    ++m_currentTutorialIndex;
    NextTutorialMove();
}

// Listeners and glows

void TutorialManager::RegisterListeners()
{
    // Old listeners are removed first, so that one rotation can't be reported twice and advance
    // two steps.
    UnregisterListeners();
    LevelGrid* board = CurrentBoard();
    if (!board)
        return;
    // The board is remembered because the controller's current level may be another one by the
    // time the listeners are removed.
    m_listenedLevel = board;
    m_levelListener = board->onRotationStart.Add([this](int direction) { OnTutorialMove(false, direction); });
    for (const Engine::Ref<GridTile>& tile : board->Tiles())
        if (GridTile* live = tile.Get())
            m_tileListeners.emplace_back(
                tile, live->onRotationStart.AddListener([this](GridTile*) { OnTutorialMove(true, 0); }));
}

void TutorialManager::UnregisterListeners()
{
    // This works on the remembered board and tiles, not on the current level. Those that no longer
    // exist are skipped, and clearing the records makes a second call harmless.
    if (LevelGrid* board = m_listenedLevel.Get())
        board->onRotationStart.Remove(m_levelListener);
    for (const auto& [tile, listener] : m_tileListeners)
        if (GridTile* live = tile.Get())
            live->onRotationStart.RemoveListener(listener);
    m_listenedLevel = nullptr;
    m_levelListener = {};
    m_tileListeners.clear();
}

void TutorialManager::DestroyAllGlowTiles()
{
    // The whole object of each glow is destroyed, not just its renderer. A glow routine still
    // running finds its reference empty and copes with that.
    for (const Engine::Ref<Engine::SpriteRenderer>& glow : m_glowTiles)
        if (Engine::SpriteRenderer* live = glow.Get())
            Engine::Object::Destroy(live->GetSceneObject());
    m_glowTiles.clear();
}

// Solvable here means that the board's target rotation equals the one rotation the lesson teaches.
// Having no board also gives the warning and false, so a changed tutorial level shows up in the
// log.
bool TutorialManager::IsLevelSolvable()
{
    LevelGrid* board = CurrentBoard();
    if (board && board->TargetRotation() == SOLVING_ROTATION)
        return true;
    Engine::Log::Warning(
        "Level can't be completed with a rotation of 180. Should that not be the case, because "
        "the level got a new layout, change the value at this point!");
    return false;
}

void TutorialManager::ShowTileRotationTutorial(GridTile* tile)
{
    LevelGrid* board = CurrentBoard();
    Engine::SpriteRenderer* glowTemplate = m_glowTileTemplate.Get();
    if (!tile || !board || !glowTemplate)
        return;
    Engine::SpriteRenderer* glow = Engine::Instantiate(*glowTemplate, board->GetSceneObject());
    // The local position is copied, so the glow lies on its tile as long as both are placed
    // relative to the same parent.
    glow->GetTransform()->SetLocalPosition(tile->GetTransform()->LocalPosition());
    m_glowTiles.emplace_back(glow);
    StartRoutine(TileGlowRoutine(glow, tile));
}

void TutorialManager::ShowGridRotationTutorial(Engine::Button* button, int direction)
{
    if (!button)
        return;
    // A button can carry several animations, on itself or on its children; only the first one of
    // type Expand is pulsed, and without one the button stays still.
    std::vector<ButtonAnimation*> animations = button->GetComponentsInChildren<ButtonAnimation>();
    auto expand =
        std::ranges::find_if(animations, [](const ButtonAnimation* animation)
                             { return animation->Type() == ButtonAnimation::AnimationTypes::Expand; });
    if (expand == animations.end())
        return;
    // The handle is kept per button so that a later step can stop one pulse while other routines
    // go on.
    Engine::RoutineHandle pulse = StartRoutine(HighlightButtonAnimationRoutine(*expand));
    (direction >= 0 ? m_leftButtonAnimationRoutine : m_rightButtonAnimationRoutine) = pulse;
}

// The game screen

void TutorialManager::HideGameScreenControls()
{
    GameController* controller = GameController::Instance.Get();
    if (!controller)
        return;
    Hide(controller->RotateLeftButton());
    Hide(controller->RotateRightButton());
    Hide(controller->IngameBottomElements());
}

void TutorialManager::ShowGameScreenControls()
{
    GameController* controller = GameController::Instance.Get();
    if (!controller)
        return;
    controller->ShowGameScreenControls();
    ShowGridRotationTutorial(controller->RotateLeftButton(), 1);
    ShowGridRotationTutorial(controller->RotateRightButton(), -1);
}

void TutorialManager::PulseRestartButton()
{
    // The controller and its animation are both optional; if either is missing, the step shows its
    // text without a pulse.
    GameController* controller = GameController::Instance.Get();
    if (ButtonAnimation* restart = controller ? controller->IngameRestartButtonSizeAnimation() : nullptr)
        StartRoutine(HighlightButtonAnimationRoutine(restart));
}

// Routines

Engine::Routine TutorialManager::TileGlowRoutine(Engine::Ref<Engine::SpriteRenderer> glow,
                                                 Engine::Ref<GridTile> tile)
{
    // Moves the glow's alpha one frame's share towards target and says whether there was anything
    // to do. False means the target is reached or the glow is gone, and either one ends the fade
    // loop. Capturing by reference works because the parameter lives in the coroutine's own frame.
    auto fadeTowards = [&glow](float target) -> bool
    {
        Engine::SpriteRenderer* live = glow.Get();
        if (!live || Mathf::Approximately(live->GetColor().a, target))
            return false;
        Engine::Color color = live->GetColor();
        // The speed is scaled by the frame time, so the fade takes equally long at any frame rate,
        // and MoveTowards stops at the target instead of swinging past it.
        color.a = Mathf::MoveTowards(color.a, target, GLOW_FADE_SPEED * Engine::Time::DeltaTime());
        live->SetColor(color);
        return true;
    };
    // The glow breathes for as long as its tile exists, unless the routine is stopped from
    // outside.
    while (tile)
    {
        while (fadeTowards(1.0f))
            co_await Engine::Wait::NextFrame();
        // This wait also keeps the loop yielding when the glow has been destroyed: both fades then
        // end at once, and without it the routine would never give the frame back.
        co_await Engine::Wait::Seconds(GLOW_HOLD);
        while (fadeTowards(0.0f))
            co_await Engine::Wait::NextFrame();
    }
}

Engine::Routine TutorialManager::HighlightButtonAnimationRoutine(Engine::Ref<ButtonAnimation> animation)
{
    // Board and animation are tested again after each wait, since the level can be unloaded while
    // the routine sleeps.
    while (CurrentBoard() && animation)
    {
        animation->PlayAnimation();
        // Waiting for the animation's own length plus a pause keeps one pulse from starting inside
        // the last.
        co_await Engine::Wait::Seconds(animation->Duration() + PULSE_PAUSE);
    }
}

// Scales between 1 and 2 within COUNTER_ANIMATION_DURATION. The start value is fixed by the
// direction and not read from the transform, so growing expects a scale of 1 and shrinking a scale
// of 2; anything else jumps on the first frame.
Engine::Routine TutorialManager::AnimateSizeRoutine(Engine::Ref<Engine::Transform> transform, bool bigger)
{
    float from = bigger ? 1.0f : 2.0f;
    float to = bigger ? 2.0f : 1.0f;
    Zemu::InterpolationType easing =
        bigger ? Zemu::InterpolationType::EaseOutBack : Zemu::InterpolationType::EaseInBack;
    double start = Engine::Time::GameTime();
    while (transform)
    {
        auto elapsed = static_cast<float>(Engine::Time::GameTime() - start);
        // Leaving here keeps the fraction given to the easing below 1; halfway through the
        // duration it is 0.5.
        if (elapsed >= COUNTER_ANIMATION_DURATION)
            break;
        float scale = ZemuMath::Lerp(from, to, elapsed / COUNTER_ANIMATION_DURATION, easing);
        transform->SetLocalScale({scale, scale, scale});
        co_await Engine::Wait::NextFrame();
    }
    // The easing's last frame can fall well short of the end (easing in ends steeply): end on it.
    if (Engine::Transform* live = transform.Get())
        live->SetLocalScale({to, to, to});
}

Engine::Routine TutorialManager::GrowCounterRoutine()
{
    // The delay leaves the player's rotation some time before attention is drawn to the counter.
    co_await Engine::Wait::Seconds(COUNTER_DELAY);
    SetCounterBold(true);
    // The counter is looked up after the wait, not before, because it may have gone in the
    // meantime.
    if (Engine::Transform* counter = CounterTransform())
        co_await AnimateSizeRoutine(counter, true);
}

// The move counter

Engine::Transform* TutorialManager::CounterTransform() const
{
    // The scaling applies to the object that carries the counter, so its text and anything below
    // it grow together.
    MoveCounter* counter = Counter();
    return counter ? counter->GetTransform() : nullptr;
}

void TutorialManager::SetCounterBold(bool bold)
{
    MoveCounter* counter = Counter();
    // The label is expected on the counter's own object; without one the style is left alone and
    // nothing is reported.
    Engine::RichTextLabel* label = counter ? counter->GetComponent<Engine::RichTextLabel>() : nullptr;
    if (label)
        label->SetStyle(bold ? Engine::FontStyle::Bold : Engine::FontStyle::Regular);
}
