#pragma once

#include "framework/ui/controls/XButton.h"
#include "framework/ui/controls/XToggleGroup.h"

#include "engine/input/ScriptedInput.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

#include "framework/ui/animation/AnimationFixture.h"
#include "support/StoredFields.h"

#include <string>
#include <utility>

namespace UiTests
{

/// Buttons on the canvas, each an image of 100 x 100 canvas units whose looks set its colour at once:
/// white standard, yellow hover, green selected, grey blocked. Events are written to the fixture's notes as
/// "Name:event". The first button sits in the middle of the screen, at CENTRE.
class ButtonFixture : public AnimationFixture
{
protected:
    using XButton = Zemu::UI::XButton;
    using XButtonStates = Zemu::UI::XButtonStates;
    using XToggleGroup = Zemu::UI::XToggleGroup;

    static constexpr Engine::Vector2 CENTRE{320, 180};
    static constexpr Engine::Vector2 OUTSIDE{20, 20};

    /// A button named name, offset from the middle of its parent (the canvas by default) by offset; a
    /// toggle with isToggle.
    XButton* MakeButton(const std::string& name, bool isToggle = false, Engine::Vector2 offset = {},
                        Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = UiObject(name, parent);
        object->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(offset);
        object->SetActive(false);
        auto* image = object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<XButton>();
        StoredFields::SetField(button, "_isToggle", isToggle);
        Look(button, XButtonStates::Standard, image, Engine::Color::White());
        Look(button, XButtonStates::Hover, image, Engine::Color::Yellow());
        Look(button, XButtonStates::Selected, image, Engine::Color::Green());
        Look(button, XButtonStates::Blocked, image, Engine::Color::Gray());
        button->onPress.AddListener([this, name] { Note(name, "press"); });
        button->onRelease.AddListener([this, name] { Note(name, "release"); });
        button->onSelect.AddListener([this, name] { Note(name, "select"); });
        button->onDeselect.AddListener([this, name] { Note(name, "deselect"); });
        object->SetActive(true);
        return button;
    }
    /// The look the button shows: the state whose colour its image has.
    static std::string LookOf(XButton* button)
    {
        Engine::Color colour = button->GetComponent<Engine::Image>()->GetColor();
        auto near = [&](Engine::Color look)
        {
            Engine::Color d = colour - look;
            return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-8f;
        };
        if (near(Engine::Color::Yellow()))
            return "Hover";
        if (near(Engine::Color::Green()))
            return "Selected";
        if (near(Engine::Color::Gray()))
            return "Blocked";
        return near(Engine::Color::White()) ? "Standard" : "?";
    }

    // Pointer
    void MoveTo(Engine::Vector2 point)
    {
        Script().MoveMouse(point, Engine::ScriptedInput::NextFrame());
        Frames(1);
    }
    /// Clicks at point with button (0 left) and lets the release happen.
    void ClickOn(Engine::Vector2 point, int button = 0)
    {
        Script().Click(point, button, Engine::ScriptedInput::NextFrame());
        Frames(3);
    }
    /// Presses the left button at point and keeps it down for frames frames.
    void PressAndHold(Engine::Vector2 point, int frames)
    {
        Script().Click(point, 0, Engine::ScriptedInput::NextFrame(), frames + 1);
        Frames(1);
    }

    void Note(const std::string& name, const char* event)
    {
        notes += (notes.empty() ? "" : " ") + name + ":" + event;
    }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    std::string notes;

private:
    static void Look(XButton* button, XButtonStates state, Engine::Image* image, Engine::Color colour)
    {
        Zemu::UI::Animation::UIAnimation_Image step;
        step.component = image;
        step.type = Zemu::UI::Animation::ImagePropertyTypes::Color;
        step.targetValue.col = colour;
        step.duration = 0;
        button->GetAnimationState(state).anims_Image.push_back(step);
    }
};

} // namespace UiTests
