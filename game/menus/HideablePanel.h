#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

#include <optional>
#include <vector>

namespace Engine
{
class RectTransform;
}

/// A panel that slides between a hidden and a shown place at a fixed speed; the S key flips it.
class HideablePanel : public Engine::Behaviour
{
public:
    enum class States
    {
        Hidden = 0,
        Shown = 1,
    };

    /// Where the panel's pivot stands (its anchored position) in one state.
    class StateValues
    {
    public:
        static void Describe(Engine::TypeBuilder<StateValues>& type);

        StateValues() = default;
        StateValues(States state, float posX, float posY) : m_state(state), m_posX(posX), m_posY(posY) {}

        States State() const { return m_state; }
        float PosX() const { return m_posX; }
        float PosY() const { return m_posY; }

    private:
        States m_state = States::Hidden;
        float m_posX = 0;
        float m_posY = 0;
    };

    static void Describe(Engine::TypeBuilder<HideablePanel>& type);

    States State() const { return m_state; }
    /// A new state starts the slide there.
    void SetState(States state);
    /// True while the panel slides towards its state's place.
    bool InTransition() const { return m_inTransition; }

    /// Raised in the frame the panel arrives.
    Engine::Event<HideablePanel*> OnTransitionFinish;

protected:
    void Start() override;
    void Update() override;

private:
    /// Takes the values of the current state, keeping the previous ones when it has none; false (with an
    /// error) when there are none at all.
    bool PickValues();
    /// The lower-left offset that puts the pivot at the state's place.
    Engine::Vector2 TargetOffset() const;
    /// One frame of the slide; arrives when both axes are at their targets.
    void Move();

    States m_startState = States::Hidden;
    std::vector<StateValues> m_stateValues;
    unsigned m_movementSpeed = 0;

    bool m_inTransition = false;
    States m_state = States::Hidden;
    std::optional<StateValues> m_currentValues;
    Engine::Ref<Engine::RectTransform> m_trans;
};

ENGINE_ENUM(HideablePanel::States, Hidden, Shown)
