/*
 * Fades and slides a label out, swaps its text while it is invisible, and brings it back. SetText
 * stores the target and starts ChangeRoutine, which derives alpha and offset from game time
 * through PhaseProgress and writes them with SetAlpha and Place. Initialize must have recorded the
 * resting alpha and position before that, so Text and SetText call it themselves, and it does its
 * work once.
 */
#include "framework/ui/animation/AnimatedText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/routines/Wait.h"
#include "engine/ui/PlainTextLabel.h"
#include "engine/ui/RectTransform.h"

namespace Zemu::UI::Animation
{

namespace
{
/// The smoothstep of the share of half that has passed since start; 1 once half is over.
float PhaseProgress(double start, float half)
{
    // A half of 0 gives 1 at once, so both loops of ChangeRoutine end after one pass without
    // waiting for a frame.
    float u = half > 0 ? static_cast<float>((Engine::Time::GameTime() - start) / half) : 1;
    return Engine::Mathf::SmoothStep(0, 1, u);
}
} // namespace

void AnimatedText::Describe(Engine::TypeBuilder<AnimatedText>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::PlainTextLabel>()
        .Field("_changeDuration", &AnimatedText::m_changeDuration)
        .Field("_anchorMovementRange", &AnimatedText::m_anchorMovementRange)
        .Field("_positionMovementRange", &AnimatedText::m_positionMovementRange);
}

const std::string& AnimatedText::Text()
{
    Initialize();
    return m_currentText;
}

void AnimatedText::SetText(const std::string& text)
{
    Initialize();
    if (!m_textComponent)
        return;
    // The label is compared too, so that a text changed on it from outside is written again.
    if (text == m_currentText && m_textComponent->Text() == m_currentText)
        return;
    m_currentText = text;
    if (!GetSceneObject()->ActiveInHierarchy())
    {
        m_textComponent->SetText(text);
        return;
    }
    // Two running changes would both write the alpha and the position.
    StopAllRoutines();
    StartRoutine(ChangeRoutine(text));
}

void AnimatedText::Initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_textComponent = GetComponent<Engine::PlainTextLabel>();
    m_rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!m_textComponent || !m_rect)
        return;
    m_currentText = m_textComponent->Text();
    m_originalAlpha = m_textComponent->GetColor().a;
    // Just the rest pose for the present anchoring is saved, so the rectangle must not switch
    // between stretched and unstretched afterwards.
    if (StretchesVertically())
    {
        m_originalMinAnchor = m_rect->AnchorMin();
        m_originalMaxAnchor = m_rect->AnchorMax();
    }
    else
        m_originalPosition = m_rect->AnchoredPosition();
}

bool AnimatedText::StretchesVertically() const
{
    return m_rect && m_rect->AnchorMin().y != m_rect->AnchorMax().y;
}

void AnimatedText::Place(float offset)
{
    // Offsets count from the saved rest pose, not from the current one, so rounding does not add
    // up over the frames.
    Engine::Vector2 shift(0, offset);
    if (StretchesVertically())
    {
        m_rect->SetAnchorMin(m_originalMinAnchor + shift);
        m_rect->SetAnchorMax(m_originalMaxAnchor + shift);
    }
    else
        m_rect->SetAnchoredPosition(m_originalPosition + shift);
}

void AnimatedText::SetAlpha(float alpha)
{
    Engine::Color colour = m_textComponent->GetColor();
    colour.a = alpha;
    m_textComponent->SetColor(colour);
}

Engine::Routine AnimatedText::ChangeRoutine(std::string text)
{
    float half = m_changeDuration * 0.5f;
    float range = StretchesVertically() ? m_anchorMovementRange : static_cast<float>(m_positionMovementRange);
    double start = Engine::Time::GameTime();
    for (float alpha = m_originalAlpha; alpha > 0;)
    {
        float t = PhaseProgress(start, half);
        // With a change of 0.5 seconds and a range of 100, 0.125 seconds into this half give t =
        // 0.5: half the alpha, and 50 below rest.
        alpha = (1 - t) * m_originalAlpha;
        SetAlpha(alpha);
        Place(-t * range);
        if (alpha > 0)
            co_await Engine::Wait::NextFrame();
    }
    // The label has just become fully transparent, so neither the jump above its rest nor the new
    // text is seen.
    Place(range);
    m_textComponent->SetText(text);
    start = Engine::Time::GameTime();
    for (float alpha = 0; alpha < m_originalAlpha;)
    {
        float t = PhaseProgress(start, half);
        alpha = t * m_originalAlpha;
        SetAlpha(alpha);
        Place(range - t * range);
        if (alpha < m_originalAlpha)
            co_await Engine::Wait::NextFrame();
    }
}

} // namespace Zemu::UI::Animation
