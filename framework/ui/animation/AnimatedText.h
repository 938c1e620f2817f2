#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Engine
{
class PlainTextLabel;
class RectTransform;
} // namespace Engine

namespace Zemu::UI::Animation
{

/// Animates the text changes of the plain label on its object: the old text slides down and fades out,
/// then the new one comes down from above and fades in. A rectangle that stretches vertically moves by
/// its anchors, any other by its anchored position; both come back to where they rested before.
class AnimatedText : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AnimatedText>& type);

    /// The text shown or coming; setting a new one animates the change (at once while inactive).
    const std::string& Text();
    void SetText(const std::string& text);

    // Settings
    /// Seconds for the whole change, half out and half in.
    void SetChangeDuration(float seconds) { m_changeDuration = seconds; }
    void SetAnchorMovementRange(float range) { m_anchorMovementRange = range; }
    void SetPositionMovementRange(int range) { m_positionMovementRange = range; }

protected:
    void Start() override { Initialize(); }

private:
    void Initialize();
    bool StretchesVertically() const;
    /// Moves the rectangle up by offset from where it rested.
    void Place(float offset);
    void SetAlpha(float alpha);
    Engine::Routine ChangeRoutine(std::string text);

    float m_changeDuration = 0.5f;
    float m_anchorMovementRange = 0.5f;
    int m_positionMovementRange = 100;
    std::string m_currentText;
    Engine::Ref<Engine::PlainTextLabel> m_textComponent;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Vector2 m_originalMinAnchor;
    Engine::Vector2 m_originalMaxAnchor;
    Engine::Vector2 m_originalPosition;
    float m_originalAlpha = 1;
    bool m_initialized = false;
};

} // namespace Zemu::UI::Animation
