/*
 * Animates the loading tile and ball and drives the loading text through Popup. Update turns the
 * tile towards m_targetRotation; once it is there, RollRoutine lets the ball roll, then sets the
 * next target, which makes Update turn again. m_routineRunning keeps Update from starting a second
 * routine during the wait.
 */
#include "game/menus/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "game/extensions/Extensions.h"
#include "game/menus/Popup.h"

void LoadingScreen::Describe(Engine::TypeBuilder<LoadingScreen>& type)
{
    type.Base<Zemu::XSingletonBehaviour<LoadingScreen>>()
        .Field("_loadingTile", &LoadingScreen::m_loadingTile)
        .Field("_ball", &LoadingScreen::m_ball);
}

void LoadingScreen::Toggle(bool enabled, Zemu::Localization::LocalizedString* loadingText)
{
    GetSceneObject()->SetActive(enabled);
    Popup* popup = Popup::Instance();
    if (!popup)
        return;
    // Without a text, showing the screen leaves the dialog as it is.
    if (!enabled)
        popup->ClosePopup(true);
    else if (loadingText)
        popup->ShowPopup(*loadingText);
}

void LoadingScreen::Update()
{
    Engine::Transform* tile = m_loadingTile.Get();
    if (!tile)
        return;
    float angle = Extensions::LocalRotationZ(*tile);
    if (!Engine::Mathf::Approximately(angle, m_targetRotation))
    {
        // A quarter turn takes 90 / 200 = 0.45 s. Unscaled time keeps the tile turning while game
        // time is paused.
        float step = ROTATION_SPEED * Engine::Time::UnscaledDeltaTime();
        float turned = Engine::Mathf::MoveTowardsAngle(angle, m_targetRotation, step);
        Extensions::LocalRotationZ(*tile, turned);
        return;
    }
    if (!m_routineRunning)
        m_routine = StartRoutine(RollRoutine());
}

void LoadingScreen::OnDisable()
{
    StopRoutine(m_routine);
    // A routine stopped during its wait never reaches its own reset; with the flag left set,
    // Update would not start another after the screen is shown again.
    m_routineRunning = false;
}

Engine::Routine LoadingScreen::RollRoutine()
{
    m_routineRunning = true;
    SetBallRolling(true);
    co_await Engine::Wait::RealSeconds(ROLL_TIME);
    m_targetRotation -= 90.0f;
    // The targets run 270, 180, 90, 0 and then -90, which becomes 270. Update compares plain
    // numbers, where -90 and 270 would not count as equal.
    if (m_targetRotation < 0)
        m_targetRotation += 360.0f;
    m_routineRunning = false;
    SetBallRolling(false);
}

void LoadingScreen::SetBallRolling(bool rolling)
{
    Engine::Transform* ball = m_ball.Get();
    Engine::Rigidbody2D* body = ball ? ball->GetSceneObject()->GetComponent<Engine::Rigidbody2D>() : nullptr;
    // A dynamic body is moved by the physics; a kinematic one ignores gravity and forces, which
    // holds the ball still while the tile turns.
    if (body)
        body->SetBodyType(rolling ? Engine::RigidbodyType2D::Dynamic : Engine::RigidbodyType2D::Kinematic);
}
