#pragma once

// Sections: settings, values, engine callbacks, set-up, counting and swapping.

#include "framework/core/math/InterpolationType.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class RectTransform;
class RichTextLabel;
} // namespace Engine

namespace Zemu::UI::Animation
{

/// A number shown as a row of one-character rich-text labels, one per digit slot. A new value is counted
/// towards in a few steps, and each changed digit is swapped: the old character slides down and fades out
/// while the new one slides in from above and fades in. Numbers wider than four or more slots show in
/// thousands ("12k").
class MultiDigitDisplay : public Engine::Behaviour
{
public:
    /// The order in which the slots of one counting step are swapped.
    enum class SwapDirection : std::int32_t
    {
        LeftToRight = 0,
        RightToLeft = 1,
    };

    /// One slot: a label in one of the two containers.
    class Digit
    {
    public:
        Digit() = default;
        Digit(Engine::RectTransform* container, Engine::RichTextLabel* text);

        /// The label's enabled flag.
        bool IsVisible() const;
        void SetVisible(bool visible);
        char Char() const { return m_char; }
        /// Shows the one character.
        void SetChar(char c);
        /// The digit's value; -1 when the character is no decimal digit.
        int IntValue() const;
        /// Shows the first character of the number's decimal text.
        void SetIntValue(int value);
        /// A vertical shift made with the label's top and bottom margins.
        float Position() const;
        void SetPosition(float position);
        float Alpha() const;
        void SetAlpha(float alpha);

    private:
        Engine::Ref<Engine::RectTransform> m_rt;
        Engine::Ref<Engine::RichTextLabel> m_text;
        char m_char = '0';
    };

    MultiDigitDisplay();
    ~MultiDigitDisplay() override;

    static void Describe(Engine::TypeBuilder<MultiDigitDisplay>& type);

    // Settings
    Engine::RichTextLabel* Template() const;
    void SetTemplate(Engine::RichTextLabel* label);
    int MaxDigits() const { return m_maxDigits; }
    void SetMaxDigits(int digits) { m_maxDigits = digits; }
    void SetShowLeadingZeros(bool show) { m_showLeadingZeros = show; }
    void SetAnimateUnchangedDigits(bool animate) { m_animateUnchangedDigits = animate; }
    void SetSwapCycles(int cycles) { m_swapCycles = cycles; }
    float SwapDuration() const { return m_swapDuration; }
    void SetSwapDuration(float seconds) { m_swapDuration = seconds; }
    void SetSwapDirection(SwapDirection direction) { m_swapDirection = direction; }
    void SetSwapDigitDelay(float seconds) { m_swapDigitDelay = seconds; }

    // Values
    /// The target value; setting it counts towards it.
    int Value() const { return m_targetValue; }
    void SetValue(int value) { ChangeTargetValue(value, false); }
    int DisplayedValue() const { return m_displayedValue; }
    /// The characters of the shown value's decimal text.
    int DisplayedValueDigits() const;
    /// Shows value at once with skipAnimation (or while inactive), else counts towards it.
    void ChangeTargetValue(int value, bool skipAnimation);
    /// The decimal text, or for four or more slots a wider number in thousands ("12k").
    std::string GetDisplayString(int number) const;
    float FontSize() const;
    float DigitWidth() const { return FontSize() * m_widthFactor; }
    float DigitSpacing() const { return FontSize() * m_spacingFactor; }
    /// The slots shown now (index 0 is the rightmost); empty before set-up.
    const std::vector<Digit>& ActiveDigits() const { return m_activeDigits; }

protected:
    void OnEnable() override;

private:
    void Initialize();
    void CalculateFontSize();
    std::vector<Digit> CreateDigits(Engine::RectTransform* container) const;
    /// Slot i's character of a display text: from the right, '0' beyond its start.
    static char SlotChar(const std::string& text, int slot);
    void ShowAtOnce(int value);
    Engine::Routine AnimateDigits();
    void SwapDigit(int slot, char c);

    Engine::Ref<Engine::RichTextLabel> m_template;
    bool m_calculateFontSize = false;
    int m_maxDigits = 4;
    bool m_showLeadingZeros = false;
    float m_widthFactor = 0.6f;
    float m_spacingFactor = 0.2f;
    float m_swapMarginFactor = 1;
    bool m_animateUnchangedDigits = true;
    int m_swapCycles = 3;
    float m_swapDuration = 0.2f;
    SwapDirection m_swapDirection = SwapDirection::LeftToRight;
    InterpolationType m_alphaInterpolation = InterpolationType::InverseCubic;
    InterpolationType m_positionInterpolation = InterpolationType::EaseOutBack;
    float m_swapDigitDelay = 0;
    bool m_isInitialized = false;
    Engine::Ref<Engine::RectTransform> m_activeDigitsContainer;
    Engine::Ref<Engine::RectTransform> m_tempDigitsContainer;
    std::vector<Digit> m_activeDigits;
    std::vector<Digit> m_tempDigits;
    int m_targetValue = 0;
    int m_displayedValue = 0;
    Engine::RoutineHandle m_animateDigitsRoutine;
    std::vector<Engine::RoutineHandle> m_digitLerpRoutines;
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::MultiDigitDisplay::SwapDirection, LeftToRight, RightToLeft)
