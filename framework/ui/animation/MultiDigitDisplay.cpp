/*
 * Shows a whole number in a row of single-character labels and rolls the characters when the
 * number changes. Each slot, counted from the right, has an active label at rest and a temp label
 * that brings in the next character. ChangeTargetValue stores the target; then ShowAtOnce writes
 * it directly, or AnimateDigits walks m_displayedValue towards it while SwapDigit cross-fades the
 * slots. Initialize makes the labels at the end of a frame after enabling, and until then a new
 * value is just stored.
 */
#include "framework/ui/animation/MultiDigitDisplay.h"

#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/core/helpers/UI_Helper.h"
#include "framework/core/math/ZemuMath.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zemu::UI::Animation
{

namespace
{
/// The fewest slots that show wider numbers in thousands.
constexpr int THOUSANDS_SLOTS = 4;
} // namespace

// ---- Digit ----

MultiDigitDisplay::Digit::Digit(Engine::RectTransform* container, Engine::RichTextLabel* text)
    : m_rt(container), m_text(text)
{
}

bool MultiDigitDisplay::Digit::IsVisible() const
{
    return m_text && m_text->Enabled();
}

void MultiDigitDisplay::Digit::SetVisible(bool visible)
{
    if (m_text)
        m_text->SetEnabled(visible);
}

void MultiDigitDisplay::Digit::SetChar(char c)
{
    m_char = c;
    if (m_text)
        m_text->SetText(std::string(1, c));
}

// Gives -1 for a character that is no digit, such as the k of the thousands form.
int MultiDigitDisplay::Digit::IntValue() const
{
    return m_char >= '0' && m_char <= '9' ? m_char - '0' : -1;
}

// Keeps the first character of the number, so the value should lie in 0 to 9; 42 would show as 4.
void MultiDigitDisplay::Digit::SetIntValue(int value)
{
    SetChar(std::to_string(value).front());
}

float MultiDigitDisplay::Digit::Position() const
{
    // Undoes SetPosition, which stores a positive position negated in y and a negative one in w: 5
    // becomes y = -5 and is read back as 0 - (-5) = 5.
    return m_text ? m_text->Margin().w - m_text->Margin().y : 0;
}

void MultiDigitDisplay::Digit::SetPosition(float position)
{
    if (!m_text)
        return;
    m_text->SetMargin(position >= 0 ? Engine::Vector4(0, -position, 0, 0)
                                    : Engine::Vector4(0, 0, 0, position));
}

float MultiDigitDisplay::Digit::Alpha() const
{
    return m_text ? m_text->GetColor().a : 0;
}

void MultiDigitDisplay::Digit::SetAlpha(float alpha)
{
    if (!m_text)
        return;
    Engine::Color colour = m_text->GetColor();
    colour.a = alpha;
    m_text->SetColor(colour);
}

// ---- MultiDigitDisplay ----

MultiDigitDisplay::MultiDigitDisplay() = default;

MultiDigitDisplay::~MultiDigitDisplay() = default;

void MultiDigitDisplay::Describe(Engine::TypeBuilder<MultiDigitDisplay>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_template", &MultiDigitDisplay::m_template)
        .Field("_calculateFontSize", &MultiDigitDisplay::m_calculateFontSize)
        .Field("_maxDigits", &MultiDigitDisplay::m_maxDigits)
        .Field("_showLeadingZeros", &MultiDigitDisplay::m_showLeadingZeros)
        .Field("_widthFactor", &MultiDigitDisplay::m_widthFactor)
        .Field("_spacingFactor", &MultiDigitDisplay::m_spacingFactor)
        .Field("_swapMarginFactor", &MultiDigitDisplay::m_swapMarginFactor)
        .Field("_animateUnchangedDigits", &MultiDigitDisplay::m_animateUnchangedDigits)
        .Field("_swapCycles", &MultiDigitDisplay::m_swapCycles)
        .Field("_swapDuration", &MultiDigitDisplay::m_swapDuration)
        .Field("_swapDirection", &MultiDigitDisplay::m_swapDirection)
        .Field("_alphaInterpolation", &MultiDigitDisplay::m_alphaInterpolation)
        .Field("_positionInterpolation", &MultiDigitDisplay::m_positionInterpolation)
        .Field("_swapDigitDelay", &MultiDigitDisplay::m_swapDigitDelay);
}

Engine::RichTextLabel* MultiDigitDisplay::Template() const
{
    return m_template.Get();
}

void MultiDigitDisplay::SetTemplate(Engine::RichTextLabel* label)
{
    m_template = label;
}

int MultiDigitDisplay::DisplayedValueDigits() const
{
    return static_cast<int>(std::to_string(m_displayedValue).size());
}

void MultiDigitDisplay::ChangeTargetValue(int value, bool skipAnimation)
{
    m_targetValue = value;
    if (!m_isInitialized)
        return;
    if (skipAnimation || !GetSceneObject()->ActiveInHierarchy())
    {
        ShowAtOnce(value);
        return;
    }
    if (m_animateDigitsRoutine)
        StopRoutine(m_animateDigitsRoutine);
    m_animateDigitsRoutine = StartRoutine(AnimateDigits());
}

std::string MultiDigitDisplay::GetDisplayString(int number) const
{
    std::string text = std::to_string(number);
    // Below four slots the text is returned in full and the slots show its last characters: 1234
    // in 3 slots reads 234.
    if (static_cast<int>(text.size()) <= m_maxDigits || m_maxDigits < THOUSANDS_SLOTS)
        return text;
    // The k takes one slot and leaves the others to the number; with 4 slots the cap below is
    // 999k.
    std::string thousands = Helpers::UI_Helper::ToFixedDigitString(number * 0.001f, m_maxDigits - 1) + "k";
    // Beyond what the slots hold even in thousands, the largest value they can show.
    if (static_cast<int>(thousands.size()) > m_maxDigits)
        return std::string(m_maxDigits - 1, '9') + "k";
    return thousands;
}

float MultiDigitDisplay::FontSize() const
{
    return m_template ? m_template->FontSize() : 0;
}

void MultiDigitDisplay::OnEnable()
{
    // One handle for each slot; the max keeps a negative count from turning into a huge size.
    m_digitLerpRoutines.assign(std::max(m_maxDigits, 0), Engine::RoutineHandle());
    Extensions::BehaviourExtensions::DoAfter(this, Engine::Wait::EndOfFrame(), [this] { Initialize(); });
}

void MultiDigitDisplay::Initialize()
{
    if (m_isInitialized || !GetSceneObject()->ActiveInHierarchy() || !m_template)
        return;
    m_isInitialized = true;
    m_template->SetAlignment(Engine::TextAlignment::Center);
    // Alignment and font size must be on the template before CreateDigits runs, since the digits
    // are copies of it.
    CalculateFontSize();
    auto makeContainer = [this](const std::string& name)
    {
        auto* rect =
            Engine::SceneObject::Create(name, GetSceneObject())->ReplaceTransform<Engine::RectTransform>();
        Extensions::RectTransformExtensions::ResetToFillParent(*rect);
        return rect;
    };
    m_activeDigitsContainer = makeContainer("Active Container");
    m_tempDigitsContainer = makeContainer("Temp Container");
    Engine::SceneObject* templateObject = m_template->GetSceneObject();
    templateObject->SetActive(true);
    m_activeDigits = CreateDigits(m_activeDigitsContainer.Get());
    m_tempDigits = CreateDigits(m_tempDigitsContainer.Get());
    templateObject->SetActive(false);
    // Shows the value stored so far. The flag must be set by now, or ChangeTargetValue would
    // return early.
    ChangeTargetValue(m_targetValue, true);
}

void MultiDigitDisplay::CalculateFontSize()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (!m_calculateFontSize || !rect)
        return;
    Engine::Vector2 size = Extensions::RectTransformExtensions::GetSize(*rect);
    // The width of the row in units of the font size. With factors 0.6 and 0.1 and 4 slots it is
    // 2.4 + 0.3 = 2.7, so a width of 135 allows a size of 50, unless the height is less.
    float across = m_widthFactor * m_maxDigits + m_spacingFactor * (m_maxDigits - 1);
    m_template->SetFontSize(std::min(across > 0 ? size.x / across : size.y, size.y));
}

std::vector<MultiDigitDisplay::Digit> MultiDigitDisplay::CreateDigits(Engine::RectTransform* container) const
{
    std::vector<Digit> digits;
    float width = DigitWidth();
    for (int i = 0; i < m_maxDigits; ++i)
    {
        Engine::RichTextLabel* label = Engine::Instantiate(*m_template, container->GetSceneObject());
        auto* rect = label->GetRectTransform();
        rect->SetAnchorMin({1, 0.1f});
        rect->SetAnchorMax({1, 0.9f});
        rect->SetPivot({1, 0.5f});
        // Slot 0 sits at the right edge and the others go left: with a width of 20 and a spacing
        // of 5, slot 2 is at -50.
        rect->SetAnchoredPosition({-i * (width + DigitSpacing()), 0});
        rect->SetSizeDelta({width, 0});
        digits.emplace_back(container, label);
        digits.back().SetChar('0');
    }
    return digits;
}

char MultiDigitDisplay::SlotChar(const std::string& text, int slot)
{
    int length = static_cast<int>(text.size());
    // In 123, slot 0 is 3 and slot 2 is 1. Slot 3 gets a filling 0, and the callers decide whether
    // it is visible.
    return slot < length ? text[length - 1 - slot] : '0';
}

void MultiDigitDisplay::ShowAtOnce(int value)
{
    // Swaps still running would go on writing alpha and position over the values set below.
    for (Engine::RoutineHandle& swap : m_digitLerpRoutines)
        if (swap)
            StopRoutine(swap);
    std::string text = GetDisplayString(value);
    for (int i = 0; i < static_cast<int>(m_activeDigits.size()); ++i)
    {
        m_activeDigits[i].SetChar(SlotChar(text, i));
        m_activeDigits[i].SetVisible(i < static_cast<int>(text.size()) || m_showLeadingZeros);
        m_activeDigits[i].SetPosition(0);
        m_activeDigits[i].SetAlpha(1);
    }
    for (Digit& digit : m_tempDigits)
        digit.SetVisible(false);
    // A running AnimateDigits finds the target reached when it wakes, and ends.
    m_displayedValue = value;
}

Engine::Routine MultiDigitDisplay::AnimateDigits()
{
    // From 0 to 100 in 3 cycles the step is 34, which shows 34, 68 and 100. Rounding up keeps the
    // steps within the cycle count, the double keeps the difference from overflowing an int, and
    // the max avoids a division by 0.
    int step = static_cast<int>(std::ceil(std::abs(static_cast<double>(m_targetValue) - m_displayedValue) /
                                          std::max(m_swapCycles, 1)));
    while (m_displayedValue != m_targetValue)
    {
        m_displayedValue = Helpers::ZemuMath::MoveTowards(m_displayedValue, m_targetValue, step);
        std::string text = GetDisplayString(m_displayedValue);
        for (int k = 0; k < m_maxDigits; ++k)
        {
            // k is the order of starting and slot the place: with 4 slots, the other direction
            // begins at slot 3, the leftmost.
            int slot = m_swapDirection == SwapDirection::RightToLeft ? k : m_maxDigits - 1 - k;
            char c = SlotChar(text, slot);
            Extensions::BehaviourExtensions::DoAfter(this, m_swapDigitDelay * k,
                                                     [this, slot, c] { SwapDigit(slot, c); });
        }
        // Two frames longer than a swap. A slot has the same delay in each step, so its swap gets
        // about this long before the next one.
        co_await Engine::Wait::Seconds(m_swapDuration + 2 * Engine::Time::DeltaTime());
    }
}

void MultiDigitDisplay::SwapDigit(int slot, char c)
{
    if (slot >= static_cast<int>(m_activeDigits.size()))
        return;
    Digit& active = m_activeDigits[slot];
    Digit& temp = m_tempDigits[slot];
    // Going from 10 to 5, slot 1 gets a filling 0 and becomes invisible, so without leading zeros
    // its old 1 fades out and nothing fades in.
    bool visible =
        slot < static_cast<int>(GetDisplayString(m_displayedValue).size()) || m_showLeadingZeros || c != '0';
    if (!m_animateUnchangedDigits && active.Char() == c && active.IsVisible() == visible)
        return;
    temp.SetChar(c);
    temp.SetVisible(visible);
    if (m_digitLerpRoutines[slot])
        StopRoutine(m_digitLerpRoutines[slot]);
    float margin = m_swapMarginFactor * FontSize();
    // The value runs linearly from 0 to 1 so that alpha and position can each apply their own
    // curve. The callbacks outlive this call and therefore look the digits up by slot.
    m_digitLerpRoutines[slot] = Helpers::ZemuMath::AutoLerp(
        this, 0.0f, 1.0f, m_swapDuration,
        [this, slot, margin](const float& v)
        {
            float a = Helpers::ZemuMath::ApplyLerp(v, m_alphaInterpolation);
            float e = Helpers::ZemuMath::ApplyLerp(v, m_positionInterpolation);
            m_activeDigits[slot].SetAlpha(1 - a);
            m_tempDigits[slot].SetAlpha(a);
            // With a margin of 20 and e = 0.5 the old character is at -10 and the new one at 10;
            // they end at -20 and 0.
            m_activeDigits[slot].SetPosition(-margin * e);
            m_tempDigits[slot].SetPosition(margin - margin * e);
        },
        InterpolationType::Linear, 0,
        [this, slot, c]
        {
            // The temp label has arrived at position 0 with full alpha, so the active one can take
            // over its character unnoticed. The visibility must be copied before the temp label is
            // hidden.
            Digit& shown = m_activeDigits[slot];
            shown.SetVisible(m_tempDigits[slot].IsVisible());
            m_tempDigits[slot].SetVisible(false);
            shown.SetChar(c);
            shown.SetPosition(0);
            shown.SetAlpha(1);
        });
}

} // namespace Zemu::UI::Animation
