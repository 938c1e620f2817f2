#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/ISubmitHandler.h"
#include "engine/input/IUpdateSelectedHandler.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Selectable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class Graphic;
class InputFieldCaret;
class RichTextLabel;

/// A one-line text box over a rich-text label (shown as plain text). Selecting it (a press, or submit) gives
/// it the focus and asks the device for typed text; typed characters go in at the caret (replacing the
/// selection) as far as the content type and the character limit allow; Backspace, Delete, the arrows,
/// Home and End edit and move (with Shift they select; held, they repeat), Ctrl+A selects all; Return submits
/// and Escape restores the text the edit began with; both, and losing the selection, end the edit. A press
/// places the caret, a drag selects. The caret blinks while the field has the focus. The placeholder shows
/// while the text is empty. Listeners: value changed, edit ended and submitted (with the text), and focus
/// gained and lost.
class InputField : public Selectable,
                   public IDragHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler
{
public:
    enum class ContentType : std::int32_t
    {
        Standard = 0,
        IntegerNumber = 1,
        DecimalNumber = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
        Password = 6,
        Pin = 7,
    };
    /// Seconds a held editing key waits before it repeats, and between repeats.
    static constexpr float REPEAT_DELAY = 0.5f;
    static constexpr float REPEAT_INTERVAL = 0.05f;

    static void Describe(TypeBuilder<InputField>& type);

    // Text
    const std::string& Text() const { return m_text; }
    /// Sets the text (cut to the character limit); raises the value-changed listeners when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// 0 (the default): no limit; counted in characters.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Parts
    RichTextLabel* TextComponent() const;
    void SetTextComponent(RichTextLabel* label);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    // Caret and selection
    /// Blinks per second; 0.85 by default (0: always shown).
    float CaretBlinkRate() const { return m_caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { m_caretBlinkRate = rate; }
    float CaretWidth() const { return m_caretWidth; }
    const Color& CaretColor() const { return m_caretColor; }
    const Color& SelectionColor() const { return m_selectionColor; }
    /// In characters from the text's start; the selection runs between the anchor and the caret.
    int CaretPosition() const { return m_caret; }
    int SelectionAnchorPosition() const { return m_anchor; }
    /// Moves the caret (clamped to the text); without extend the selection collapses there.
    void MoveCaret(int position, bool extend = false);

    // Focus
    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Listeners
    ListenerList<std::string>& OnValueChanged() { return m_onValueChanged; }
    ListenerList<std::string>& OnEndEdit() { return m_onEndEdit; }
    ListenerList<std::string>& SubmitListeners() { return m_onSubmit; }
    ListenerList<std::string>& SelectListeners() { return m_onSelect; }
    ListenerList<std::string>& DeselectListeners() { return m_onDeselect; }

    // Events
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnUpdateSelected() override;

    /// Engine: the caret's graphic asks what to draw, in the text component's space: the selection's
    /// rectangles and the caret's (none while it blinks off or a selection shows).
    std::vector<Rect> SelectionRects();
    std::optional<Rect> CaretRect();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::u32string Codepoints() const;
    /// Shows the text (stars for a password) and the placeholder.
    void Refresh();
    void Changed(std::u32string codepoints, bool notify);
    /// Takes in a text written straight into the stored field (by reflection) since the last refresh.
    void AdoptStoredText();
    bool Accepts(char32_t codepoint, const std::u32string& codepoints, int at) const;
    void Insert(std::u32string_view typed);
    void DeleteSelection(std::u32string& codepoints);
    void HandleKey(KeyCode key, bool shift);
    /// True when key went down in this frame or repeats while held.
    bool Repeats(KeyCode key);
    /// The character boundary nearest to a screen point.
    int PositionAt(const Vector2& screenPoint);
    void EnsureCaret();
    void ResetBlink();

    std::string m_text;
    Ref<RichTextLabel> m_textComponent;
    Ref<Graphic> m_placeholder;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    bool m_readOnly = false;
    float m_caretBlinkRate = 0.85f;
    float m_caretWidth = 1;
    Color m_caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color m_selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    ListenerList<std::string> m_onValueChanged;
    ListenerList<std::string> m_onEndEdit;
    ListenerList<std::string> m_onSubmit;
    ListenerList<std::string> m_onSelect;
    ListenerList<std::string> m_onDeselect;

    bool m_focused = false;
    int m_caret = 0;
    int m_anchor = 0;
    std::string m_original;
    /// The text as last refreshed.
    std::string m_shownText;
    long long m_endedFrame = -1;
    double m_blinkStart = 0;
    bool m_caretShown = false;
    KeyCode m_repeatKey = KeyCode::None;
    double m_repeatAt = 0;
    Ref<InputFieldCaret> m_caretGraphic;
};

} // namespace Engine

ENGINE_ENUM(Engine::InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name,
            EmailAddress, Password, Pin)
