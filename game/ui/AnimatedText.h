#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine
{
class RectTransform;
class RichTextLabel;
} // namespace Engine

namespace Brindlet::UI
{

/// A label whose text changes with a slide and a fade: the old text slides down and fades out over half the
/// change duration, the new one slides in from above and fades in over the other half (game time). The
/// slide moves both anchors by the anchor range when the anchors set the label's height, else the anchored
/// position by the position range. Disabling it ends a change at once.
class AnimatedText : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AnimatedText>& type);

    const std::string& Text() const { return m_currentText; }
    /// Nothing when the label already shows value; while the object is inactive the label takes it at once.
    void SetText(std::string value);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Initialise();
    bool AnchorsSetHeight() const;
    /// Puts the label offset above (positive) or below its resting place.
    void Place(float offset);
    void SetLabelAlpha(float alpha);
    Engine::Routine Change();

    float m_changeDuration = 0.5f;
    float m_anchorMovementRange = 0.5f;
    int m_positionMovementRange = 100;

    bool m_initialised = false;
    std::string m_currentText;
    Engine::Ref<Engine::RichTextLabel> m_textComponent;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Vector2 m_originalMinAnchor;
    Engine::Vector2 m_originalMaxAnchor;
    Engine::Vector2 m_originalPosition;
    float m_originalAlpha = 1;
};

} // namespace Brindlet::UI
