#pragma once

#include "engine/base/Ref.h"
#include "engine/events/ListenerId.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/core/singletons/XSingletonBehaviour.h"
#include "game/tutorial/TutorialMove.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine
{
class Button;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Brindlet::UI
{
class ButtonAnimation;
}

namespace Zemu::Localization
{
class LocalizedLabel;
}

class GridTile;
class LevelGrid;

/// The first level's step-by-step teaching, started when that level is set up before its first win and
/// stopped whenever a level is set up, cleaned up or left. Its steps are scene data: tile-turn steps (every
/// tile glows), a board-turn step (both rotate buttons pulse), a look at the move counter (it grows), the
/// end (the board stands at 180 degrees) and, right after it, the step shown when the board does not
/// (the restart button pulses). Tile and board turns of the current board move it on.
class TutorialManager : public Zemu::XSingletonBehaviour<TutorialManager>
{
public:
    /// Units of alpha per second of a glow's fade.
    static constexpr float GLOW_FADE_SPEED = 2.5f;
    /// Seconds a glow stays lit.
    static constexpr float GLOW_HOLD = 0.25f;
    /// Seconds after the look at the counter begins until it grows; also the length of its growth.
    static constexpr float COUNTER_DELAY = 0.5f;
    static constexpr float COUNTER_ANIMATION_DURATION = 0.5f;
    /// Seconds between the end of a button's pulse and the next one.
    static constexpr float PULSE_PAUSE = 0.1f;
    /// The board's rotation that solves the first level.
    static constexpr int SOLVING_ROTATION = 180;

    static void Describe(Engine::TypeBuilder<TutorialManager>& type);

    // Teaching
    /// Starts from the first step; ignored while teaching.
    void ShowTutorial();
    /// Ends teaching: the counter returns to its size and style, the text empties, the routines stop.
    void StopTutorial();
    /// Moves to the step at the current index; past the last step, teaching ends.
    void NextTutorialMove();
    /// A tile turn (counts only in a TileRotation or Restart step) or a board turn in direction
    /// gridRotationDirection (+1 left, -1 right; 0 keeps the last one).
    void OnTutorialMove(bool isTile, int gridRotationDirection);
    bool IsTeaching() const { return m_isTeaching; }
    /// The step shown, or None.
    TutorialStep CurrentStep() const;
    int CurrentTutorialIndex() const { return m_currentTutorialIndex; }

    // Listeners and glows
    /// Follows the tile turns and board turns of the current board.
    void RegisterListeners();
    /// Removes exactly the listeners RegisterListeners added.
    void UnregisterListeners();
    void DestroyAllGlowTiles();
    /// The glows laid over tiles, destroyed ones included until DestroyAllGlowTiles.
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GlowTiles() const { return m_glowTiles; }
    /// The current board's target rotation is 180 degrees; warns when it is not.
    bool IsLevelSolvable();
    /// Lays a glow over tile and lets it pulse.
    void ShowTileRotationTutorial(GridTile* tile);
    /// Pulses the first Expand animation on button or below it; the pulse counts as the left button's for a
    /// direction of 0 or more, as the right button's for a negative one.
    void ShowGridRotationTutorial(Engine::Button* button, int direction);

    // Routines
    /// While the tile exists: the glow's alpha rises to 1, holds, falls to 0, again.
    Engine::Routine TileGlowRoutine(Engine::Ref<Engine::SpriteRenderer> glow, Engine::Ref<GridTile> tile);
    /// While a current board exists: plays the animation, waits its duration and PULSE_PAUSE, again.
    Engine::Routine HighlightButtonAnimationRoutine(Engine::Ref<Brindlet::UI::ButtonAnimation> animation);
    /// Scales the transform uniformly from 1 to 2 (bigger, easing out with overshoot) or from 2 to 1 over
    /// COUNTER_ANIMATION_DURATION seconds.
    Engine::Routine AnimateSizeRoutine(Engine::Ref<Engine::Transform> transform, bool bigger);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Hides the rotate buttons and the game screen's bottom elements until the board-turn step.
    void HideGameScreenControls();
    /// Fades in the bottom elements and both rotate buttons and pulses the buttons.
    void ShowGameScreenControls();
    /// Pulses the game screen's restart button.
    void PulseRestartButton();
    /// The move counter's label turns bold or back to regular.
    void SetCounterBold(bool bold);
    Engine::Transform* CounterTransform() const;
    /// Waits COUNTER_DELAY seconds, then the counter turns bold and grows.
    Engine::Routine GrowCounterRoutine();

    std::vector<TutorialMove> m_tutorialMoves;
    Engine::Ref<Engine::SpriteRenderer> m_glowTileTemplate;
    Engine::Ref<Zemu::Localization::LocalizedLabel> m_tutorialText;
    std::optional<TutorialMove> m_previousTutorialMove;
    std::optional<TutorialMove> m_currentTutorialMove;
    int m_currentTutorialIndex = 0;
    int m_lastGridRotationDirection = 0;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_glowTiles;
    bool m_isTeaching = false;
    Engine::RoutineHandle m_leftButtonAnimationRoutine;
    Engine::RoutineHandle m_rightButtonAnimationRoutine;

    /// The board whose turns are followed, and the listeners on it and its tiles.
    Engine::Ref<LevelGrid> m_listenedLevel;
    Engine::ListenerId m_levelListener;
    std::vector<std::pair<Engine::Ref<GridTile>, Engine::ListenerId>> m_tileListeners;
};
