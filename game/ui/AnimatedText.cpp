/*
 * Swaps a label's text in a single coroutine. SetText stores the new text, then either writes it
 * straight to an inactive label or restarts Change, which reads the stored text only at its
 * midpoint. Initialise records the resting anchors, position and alpha once; offsets and alphas
 * are computed from these, so interrupted changes do not add up to a drift. OnDisable goes back to
 * the same values.
 */
#include "game/ui/AnimatedText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace Brindlet::UI
{
namespace
{

/// Smoothstep of the share of half passed since start (1 at once without a half).
float Eased(double start, float half)
{
    float share = half > 0 ? static_cast<float>((Engine::Time::GameTime() - start) / half) : 1.0f;
    return Engine::Mathf::SmoothStep(0, 1, share);
}

} // namespace

void AnimatedText::Describe(Engine::TypeBuilder<AnimatedText>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RichTextLabel>()
        .Field("_changeDuration", &AnimatedText::m_changeDuration)
        .Field("_anchorMovementRange", &AnimatedText::m_anchorMovementRange)
        .Field("_positionMovementRange", &AnimatedText::m_positionMovementRange);
}

void AnimatedText::SetText(std::string value)
{
    // SetText can come before Start, and the resting values must be taken before the first slide
    // moves the label.
    Initialise();
    Engine::RichTextLabel* label = m_textComponent.Get();
    // The label is checked too because during the first half m_currentText already holds the new
    // text while the label still shows the old one.
    if (value == m_currentText && label && label->Text() == m_currentText)
        return;
    m_currentText = std::move(value);
    if (!GetSceneObject()->ActiveInHierarchy())
    {
        if (label)
            label->SetText(m_currentText);
        return;
    }
    StopAllRoutines();
    StartRoutine(Change());
}

void AnimatedText::Start()
{
    Initialise();
}

void AnimatedText::OnDisable()
{
    if (!m_initialised)
        return;
    StopAllRoutines();
    Place(0);
    SetLabelAlpha(m_originalAlpha);
    if (Engine::RichTextLabel* label = m_textComponent.Get())
        label->SetText(m_currentText);
}

void AnimatedText::Initialise()
{
    if (m_initialised)
        return;
    m_initialised = true;
    Engine::RichTextLabel* label = GetComponent<Engine::RichTextLabel>();
    m_textComponent = label;
    // Null on a plain transform; Place then does nothing and the text only fades.
    m_rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (label)
    {
        m_currentText = label->Text();
        m_originalAlpha = label->GetColor().a;
    }
    if (Engine::RectTransform* rect = m_rect.Get())
    {
        m_originalMinAnchor = rect->AnchorMin();
        m_originalMaxAnchor = rect->AnchorMax();
        m_originalPosition = rect->AnchoredPosition();
    }
}

bool AnimatedText::AnchorsSetHeight() const
{
    return m_originalMinAnchor.y != m_originalMaxAnchor.y;
}

void AnimatedText::Place(float offset)
{
    Engine::RectTransform* rect = m_rect.Get();
    if (!rect)
        return;
    if (AnchorsSetHeight())
    {
        rect->SetAnchorMin(m_originalMinAnchor + Engine::Vector2(0, offset));
        rect->SetAnchorMax(m_originalMaxAnchor + Engine::Vector2(0, offset));
    }
    else
        rect->SetAnchoredPosition(m_originalPosition + Engine::Vector2(0, offset));
}

void AnimatedText::SetLabelAlpha(float alpha)
{
    if (Engine::RichTextLabel* label = m_textComponent.Get())
    {
        Engine::Color color = label->GetColor();
        color.a = alpha;
        label->SetColor(color);
    }
}

Engine::Routine AnimatedText::Change()
{
    float half = m_changeDuration * 0.5f;
    float range = AnchorsSetHeight() ? m_anchorMovementRange : static_cast<float>(m_positionMovementRange);
    SetLabelAlpha(m_originalAlpha);
    double start = Engine::Time::GameTime();
    // The old text slides down and fades out...
    while (m_textComponent && m_textComponent->GetColor().a > 0.05f)
    {
        float eased = Eased(start, half);
        SetLabelAlpha((1 - eased) * m_originalAlpha);
        // With the defaults a half lasts 0.25 s; at 0.125 s eased is 0.5, so alpha is half the
        // original and stretched anchors sit 0.25 lower.
        Place(-eased * range);
        if (eased >= 1)
            break;
        co_await Engine::Wait::NextFrame();
    }
    // ...and the new one comes in from above.
    Place(range);
    if (Engine::RichTextLabel* label = m_textComponent.Get())
        label->SetText(m_currentText);
    // The second half needs its own start; with the old one the share would already be near 1 and
    // the new text would appear without a slide.
    start = Engine::Time::GameTime();
    while (m_textComponent && m_textComponent->GetColor().a < m_originalAlpha)
    {
        float eased = Eased(start, half);
        SetLabelAlpha(eased * m_originalAlpha);
        Place((1 - eased) * range);
        if (eased >= 1)
            break;
        co_await Engine::Wait::NextFrame();
    }
    // An original alpha of 0.05 or less skips both loops: the text swaps at once and this line
    // undoes Place(range).
    Place(0);
    SetLabelAlpha(m_originalAlpha);
}

} // namespace Brindlet::UI
