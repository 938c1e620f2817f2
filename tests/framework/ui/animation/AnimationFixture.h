#pragma once

#include "framework/ui/animation/UIAnimationController.h"
#include "framework/ui/animation/UIAnimationState.h"

#include "engine/core/DynamicValue.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/PropertyInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineMatchers.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace Engine
{

inline void PrintTo(const DynamicValue& value, std::ostream* os)
{
    *os << value.KindName() << ' ';
    if (const auto* f = value.TryGet<float>())
        *os << PropertyInfo::ValueText(*f);
    else if (const auto* c = value.TryGet<Color>())
        *os << PropertyInfo::ValueText(*c);
    else if (const auto* t = value.TryGet<std::string>())
        *os << '"' << *t << '"';
    else if (const auto* i = value.TryGet<int>())
        *os << *i;
    else if (const auto* b = value.TryGet<bool>())
        *os << (*b ? "true" : "false");
    else if (const auto* e = value.TryGet<DynamicValue::EnumBox>())
        *os << e->number;
    else if (value.Kind() == ValueKind::ObjectReference)
        *os << PropertyInfo::ObjectText(value.ObjectValue());
}

} // namespace Engine

namespace UiTests
{

/// Equal values of run-time kind; floats and colours within 1e-4.
MATCHER_P(SameValue, expected, "")
{
    const Engine::DynamicValue& actual = arg;
    if (const auto* f = expected.template TryGet<float>())
        return actual.template TryGet<float>() && std::abs(*actual.template TryGet<float>() - *f) < 1e-4f;
    if (const auto* c = expected.template TryGet<Engine::Color>())
    {
        const auto* a = actual.template TryGet<Engine::Color>();
        return a && std::abs(a->r - c->r) < 1e-4f && std::abs(a->g - c->g) < 1e-4f &&
               std::abs(a->b - c->b) < 1e-4f && std::abs(a->a - c->a) < 1e-4f;
    }
    return actual == expected;
}

/// Animated UI elements on a canvas, on frames of STEP seconds. A controller made by MakeController starts
/// in an empty state "Idle"; Run() switches it to the state under test.
class AnimationFixture : public Support::UiFixture
{
protected:
    using SceneObject = Engine::SceneObject;
    using UIAnimationController = Zemu::UI::Animation::UIAnimationController;
    using UIAnimationState = Zemu::UI::Animation::UIAnimationState;

    static constexpr double STEP = 0.1;

    AnimationFixture()
    {
        canvasObject = UiObject("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
    }

    /// A new object with a rect transform under parent (the canvas by default).
    SceneObject* UiObject(const std::string& name, SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent ? parent : canvasObject);
        object->ReplaceTransform<Engine::RectTransform>();
        return object;
    }

    /// A controller on a new object "Animated" whose states are "Idle" (no steps) and run.
    UIAnimationController* MakeController(UIAnimationState run)
    {
        SceneObject* object = UiObject("Animated");
        object->SetActive(false);
        auto* controller = object->AddComponent<UIAnimationController>();
        controller->states.emplace_back("Idle");
        controller->states.push_back(std::move(run));
        object->SetActive(true);
        return controller;
    }

    static void Run(UIAnimationController* controller) { controller->SwitchState(1); }
    void Step(int count = 1) { Frames(count, STEP); }

    SceneObject* canvasObject = nullptr;
};

} // namespace UiTests
