#pragma once

#include "engine/base/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/core/localization/LocalizedString.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

namespace Engine
{
class Transform;
}

/// The screen shown while the game starts: a board tile that turns clockwise by quarter turns with a ball
/// rolling inside it for half a second after each turn, in real time, and the loading text in the dialog.
class LoadingScreen : public Zemu::XSingletonBehaviour<LoadingScreen>
{
public:
    /// The tile's turn, degrees per second of real time.
    static constexpr float ROTATION_SPEED = 200.0f;
    /// How long the ball rolls after each turn, seconds of real time.
    static constexpr float ROLL_TIME = 0.5f;

    static void Describe(Engine::TypeBuilder<LoadingScreen>& type);

    int SingletonInitPriority() const override { return 1; }

    /// Shows or hides the loading screen; showing it with a text shows the text in the dialog, hiding it
    /// closes the dialog.
    void Toggle(bool enabled, Zemu::Localization::LocalizedString* loadingText = nullptr);
    /// The angle the tile turns to next.
    float TargetRotation() const { return m_targetRotation; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// Lets the ball roll, then aims the tile at its next quarter turn and freezes the ball.
    Engine::Routine RollRoutine();
    void SetBallRolling(bool rolling);

    Engine::Ref<Engine::Transform> m_loadingTile;
    Engine::Ref<Engine::Transform> m_ball;
    float m_targetRotation = 270.0f;
    bool m_routineRunning = false;
    Engine::RoutineHandle m_routine;
};
