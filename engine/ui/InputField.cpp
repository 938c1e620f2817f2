/*
 * Keeps a single UTF-8 string under edit and turns pointer, key and typed input into changes of
 * it. The text is decoded to code points for each edit, so caret, anchor and character limit all
 * count code points, not bytes. Setters, typing, deletion and Escape all go through Changed, which
 * cuts, clamps, stores, refreshes the label and notifies. Per-frame input is read in
 * OnUpdateSelected while the field is focused, and LateUpdate then picks up directly stored text
 * and drives the blink. The caret graphic holds no state of the edit; it is marked dirty and asks
 * back for rectangles.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/DragAxis.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine
{
namespace
{

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Punctuation an email field takes besides ASCII letters and digits. Accepts tests membership one
// character at a time, so the form of the whole address is not checked.
constexpr std::u32string_view EMAIL_SIGNS = U"!#$%&'*+-/=?^_`{|}~.@";

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type)
{
    // Text, references, settings and listener lists are registered here; focus, caret, anchor and
    // blink state are not. A write to "text" through this table bypasses Changed, which is why
    // AdoptStoredText exists.
    type.Base<Selectable>()
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("text", &InputField::m_text)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("contentType", &InputField::m_contentType)
        .Field("readOnly", &InputField::m_readOnly)
        .Field("caretBlinkRate", &InputField::m_caretBlinkRate)
        .Field("caretWidth", &InputField::m_caretWidth)
        .Field("caretColor", &InputField::m_caretColor)
        .Field("selectionColor", &InputField::m_selectionColor)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit)
        .Field("onSubmit", &InputField::m_onSubmit)
        .Field("onSelect", &InputField::m_onSelect)
        .Field("onDeselect", &InputField::m_onDeselect);
}

void InputField::SetText(std::string text)
{
    Changed(Utf8::Decode(text), true);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Changed(Utf8::Decode(text), false);
}

void InputField::SetCharacterLimit(int limit)
{
    // A negative limit becomes 0, which means no limit. Passing the current text through Changed
    // then cuts it to the new limit, and listeners hear of it only if something was cut.
    m_characterLimit = std::max(limit, 0);
    Changed(Codepoints(), true);
}

void InputField::SetContentType(ContentType type)
{
    m_contentType = type;
    // Redraws because Password changes what the label shows. Text already in the field is not
    // filtered by the new type; Accepts is applied to typed characters alone.
    Refresh();
}

RichTextLabel* InputField::TextComponent() const
{
    return m_textComponent.Get();
}

void InputField::SetTextComponent(RichTextLabel* label)
{
    m_textComponent = label;
    EnsureCaret();
    Refresh();
}

Graphic* InputField::Placeholder() const
{
    return m_placeholder.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_placeholder = placeholder;
    Refresh();
}

void InputField::MoveCaret(int position, bool extend)
{
    // Position is clamped to 0..size, where size is the place after the last character. Callers
    // rely on this: the arrow keys pass m_caret - 1 or m_caret + 1 unchecked.
    m_caret = std::clamp(position, 0, static_cast<int>(Codepoints().size()));
    if (!extend)
        m_anchor = m_caret;
    ResetBlink();
}

void InputField::ActivateInputField()
{
    if (m_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Set before the object is selected below, because OnSelect calls this method too and the flag
    // makes such a nested call return at once.
    m_focused = true;
    // Kept for Escape, which puts this text back.
    m_original = m_text;
    InputSystem::Current().SetTextInputActive(true);
    ResetBlink();
    // Typing reaches the selected object only.
    EventSystem::Current().SetSelectedGameObject(GetSceneObject());
    m_onSelect.Invoke(m_text);
}

void InputField::DeactivateInputField()
{
    if (!m_focused)
        return;
    // Cleared before the listeners run, so a listener that ends the edit again finds nothing to
    // do. The listeners come last, when the state of the edit is already settled.
    m_focused = false;
    // OnSubmit compares this with the current frame to avoid reopening the edit that has just
    // closed.
    m_endedFrame = Time::FrameCount();
    // Collapses the selection at the caret, so the next edit does not begin with a stale range.
    m_anchor = m_caret;
    InputSystem::Current().SetTextInputActive(false);
    // Forgets the held key, so it cannot go on repeating in a later edit without a new press.
    m_repeatKey = KeyCode::None;
    ResetBlink();
    m_onEndEdit.Invoke(m_text);
    m_onDeselect.Invoke(m_text);
}

void InputField::OnPointerDown(const PointerEventData& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (pointer.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Does nothing if the field already has the focus. The caret is placed afterwards in either
    // case; with Shift the old anchor stays, so the press extends the selection.
    ActivateInputField();
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    MoveCaret(PositionAt(pointer.position), shift);
}

void InputField::OnDrag(PointerEventData& pointer)
{
    // Extends from the anchor that the press set, so dragging selects without a separate drag
    // state.
    if (m_focused && pointer.button == 0)
        MoveCaret(PositionAt(pointer.position), true);
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnSubmit()
{
    // The Return that ended an edit is the submit that would begin it again.
    if (m_endedFrame != Time::FrameCount())
        ActivateInputField();
}

void InputField::OnUpdateSelected()
{
    // The object can be selected without an edit running, for example after Return has ended it;
    // keys are ignored then.
    if (!m_focused)
        return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
    {
        // Submit listeners run before the end-edit listeners, and both get the text as it stands.
        m_onSubmit.Invoke(m_text);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        // Restored before the edit ends, so end-edit listeners receive the original text.
        // Value-changed listeners are told too if it differs from the current one.
        Changed(Utf8::Decode(m_original), true);
        DeactivateInputField();
        return;
    }
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (control && Input::GetKeyDown(KeyCode::A))
    {
        // Anchor at the start and caret at the end select the whole text. Returning here leaves
        // out other editing keys of this frame.
        m_anchor = 0;
        m_caret = static_cast<int>(Codepoints().size());
        ResetBlink();
        return;
    }
    // Typed text is skipped while Control is held, so shortcuts do not insert letters. The editing
    // keys below still work, and act after the typed text of the same frame.
    if (!control)
        Insert(Utf8::Decode(InputSystem::Current().InputString()));
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow,
                        KeyCode::Home, KeyCode::End})
        if (Repeats(key))
            HandleKey(key, shift);
}

std::vector<Rect> InputField::SelectionRects()
{
    RichTextLabel* label = m_textComponent.Get();
    if (!m_focused || !label || m_caret == m_anchor)
        return {};
    const TextLayout& layout = label->Layout();
    int from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    std::vector<Rect> rects;
    // One rectangle per selected character, on the half-open range from..to: anchor 2 and caret 5
    // cover characters 2, 3 and 4. This lets a selection span several lines without joining
    // pieces.
    for (const TextLayout::Character& character : layout.Characters())
    {
        if (character.index < from || character.index >= to)
            continue;
        const TextLayout::Line& line = layout.Lines()[static_cast<std::size_t>(character.line)];
        // y grows upwards, so a line's lower edge is its top minus its height.
        rects.emplace_back(character.x, line.top - line.height, character.advance, line.height);
    }
    return rects;
}

std::optional<Rect> InputField::CaretRect()
{
    RichTextLabel* label = m_textComponent.Get();
    if (!m_focused || !label || m_caret != m_anchor || !m_caretShown)
        return std::nullopt;
    const TextLayout& layout = label->Layout();
    const std::vector<TextLayout::Character>& characters = layout.Characters();
    // Fallback for an empty layout: the top left corner inside the label's margin, with a height
    // estimated from the font size, since there is no line to measure.
    Rect area = label->GetPixelAdjustedRect();
    float x = area.XMin() + label->Margin().x, top = area.YMax() - label->Margin().y;
    float height = label->FontSize() * 1.2f;
    if (!characters.empty())
    {
        // The caret may stand one past the last character, which has no entry of its own. With 5
        // characters and the caret at 5, entry 4 is used and x becomes its right edge. The check
        // for an empty list above also keeps size() - 1 from wrapping around.
        std::size_t at = std::min(static_cast<std::size_t>(m_caret), characters.size() - 1);
        const TextLayout::Character& character = characters[at];
        x = static_cast<std::size_t>(m_caret) < characters.size() ? character.x
                                                                  : character.x + character.advance;
        const TextLayout::Line& line = layout.Lines()[static_cast<std::size_t>(character.line)];
        top = line.top;
        height = line.height;
    }
    return Rect(x, top - height, m_caretWidth, height);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    EnsureCaret();
    Refresh();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate()
{
    // Comes first so that a text written by reflection is on the label, and the caret clamped to
    // it, before the blink is worked out.
    AdoptStoredText();
    bool shown = m_focused;
    if (shown && m_caretBlinkRate > 0)
    {
        double period = 1.0 / m_caretBlinkRate;
        // Shown for the first half of each period. At the default rate of 0.85 the period is about
        // 1.18 seconds, so the caret is on for about 0.59 and off for as long. A rate of 0 or
        // below skips this and keeps it on.
        shown = std::fmod(Time::UnscaledTime() - m_blinkStart, period) < period * 0.5;
    }
    // The mesh is marked dirty on a change of visibility only, not in each frame.
    if (shown == m_caretShown)
        return;
    m_caretShown = shown;
    if (InputFieldCaret* caret = m_caretGraphic.Get())
        caret->SetVerticesDirty();
}

std::u32string InputField::Codepoints() const
{
    return Utf8::Decode(m_text);
}

void InputField::Refresh()
{
    // Recorded so AdoptStoredText can tell a direct write to m_text from text already displayed.
    m_shownText = m_text;
    std::u32string codepoints = Codepoints();
    if (RichTextLabel* label = m_textComponent.Get())
    {
        // Tags typed by the user must show as plain characters; parsed as markup they would also
        // put the layout's indices out of step with the caret.
        label->SetRichText(false);
        // One star per code point, not per byte, so caret and selection indices fit the masked
        // text as well.
        label->SetText(m_contentType == ContentType::Password ? std::string(codepoints.size(), '*') : m_text);
    }
    if (Graphic* placeholder = m_placeholder.Get())
        placeholder->SetEnabled(codepoints.empty());
    if (InputFieldCaret* caret = m_caretGraphic.Get())
        caret->SetVerticesDirty();
}

void InputField::Changed(std::u32string codepoints, bool notify)
{
    // Cuts whole code points, so the limit cannot split a UTF-8 sequence.
    if (m_characterLimit > 0 && codepoints.size() > static_cast<std::size_t>(m_characterLimit))
        codepoints.resize(static_cast<std::size_t>(m_characterLimit));
    std::string text = Utf8::Encode(codepoints);
    int size = static_cast<int>(codepoints.size());
    // Clamped before the early return, so caret and anchor lie within the text even when it is
    // unchanged.
    m_caret = std::min(m_caret, size);
    m_anchor = std::min(m_anchor, size);
    if (text == m_text)
        return;
    m_text = std::move(text);
    Refresh();
    ResetBlink();
    // Last, so a listener that reads the field sees the new text and a refreshed label.
    if (notify)
        m_onValueChanged.Invoke(m_text);
}

void InputField::AdoptStoredText()
{
    if (m_text == m_shownText)
        return;
    std::u32string codepoints = Codepoints();
    // Puts the displayed text back so that Changed compares the new text with the old one. Left as
    // it was, m_text would equal the new text and Changed would return without refreshing the
    // label. Listeners are not notified.
    m_text = m_shownText;
    Changed(std::move(codepoints), false);
}

bool InputField::Accepts(char32_t c, const std::u32string& codepoints, int at) const
{
    // Refuses control characters, including tab, line breaks and delete, for all content types.
    if (c < U' ' || c == 0x7F)
        return false;
    // A minus sign fits only at position 0 and only if the text does not already start with one:
    // "5" can become "-5", but not "--5".
    bool first = at == 0 && (codepoints.empty() || codepoints.front() != U'-');
    switch (m_contentType)
    {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == U'-' && first);
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == U'-' && first) ||
               (c == U'.' && codepoints.find(U'.') == std::u32string::npos);
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        return IsAsciiLetter(c) || c > 0x7F || c == U' ' || c == U'\'' || c == U'-';
    case ContentType::EmailAddress:
        return IsDigit(c) || IsAsciiLetter(c) || EMAIL_SIGNS.find(c) != std::u32string_view::npos;
    case ContentType::Pin:
        return IsDigit(c);
    }
    return false;
}

void InputField::Insert(std::u32string_view typed)
{
    // Called with whatever was typed in the frame, which may be nothing. Without the check for
    // empty input, the deletion below would remove the selection though nobody typed.
    if (typed.empty() || m_readOnly)
        return;
    std::u32string codepoints = Codepoints();
    // Done before the limit is tested, so replaced characters make room: with a limit of 5 and two
    // characters of "hello" selected, two new ones fit.
    DeleteSelection(codepoints);
    for (char32_t c : typed)
    {
        if (m_characterLimit > 0 && codepoints.size() >= static_cast<std::size_t>(m_characterLimit))
            break;
        // Tested against the text as built so far, so a second '.' within the same input is
        // refused. Refused characters are skipped and the rest still goes in.
        if (!Accepts(c, codepoints, m_caret))
            continue;
        codepoints.insert(static_cast<std::size_t>(m_caret), 1, c);
        m_anchor = ++m_caret;
    }
    Changed(std::move(codepoints), true);
}

void InputField::DeleteSelection(std::u32string& codepoints)
{
    int from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    // Erases nothing if caret and anchor are equal. Works on the caller's copy but moves the
    // member caret at once, so the caller must pass the copy on to Changed.
    codepoints.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_caret = m_anchor = from;
}

void InputField::HandleKey(KeyCode key, bool shift)
{
    std::u32string codepoints = Codepoints();
    int size = static_cast<int>(codepoints.size());
    bool selection = m_caret != m_anchor;
    switch (key)
    {
    case KeyCode::Backspace:
    case KeyCode::Delete:
        if (m_readOnly)
            return;
        // With no selection, the neighbouring character is selected first, so both keys share one
        // deletion path. At the text's start or end nothing is selected and the text stays the
        // same.
        if (!selection && key == KeyCode::Backspace && m_caret > 0)
            m_anchor = m_caret - 1;
        else if (!selection && key == KeyCode::Delete && m_caret < size)
            m_anchor = m_caret + 1;
        DeleteSelection(codepoints);
        Changed(std::move(codepoints), true);
        return;
    case KeyCode::LeftArrow:
        // Without Shift, an arrow collapses a selection to its edge on that side instead of moving
        // one further: for the range 2 to 5, Left goes to 2 and Right to 5.
        MoveCaret(selection && !shift ? std::min(m_caret, m_anchor) : m_caret - 1, shift);
        return;
    case KeyCode::RightArrow:
        MoveCaret(selection && !shift ? std::max(m_caret, m_anchor) : m_caret + 1, shift);
        return;
    case KeyCode::Home:
        MoveCaret(0, shift);
        return;
    case KeyCode::End:
        MoveCaret(size, shift);
        return;
    default:
        return;
    }
}

bool InputField::Repeats(KeyCode key)
{
    double now = Time::UnscaledTime();
    if (Input::GetKeyDown(key))
    {
        m_repeatKey = key;
        // A key pressed at 10.0 seconds acts at once, again from 10.5, then about every 0.05. A
        // newly pressed key takes over the single repeat slot from one still held.
        m_repeatAt = now + REPEAT_DELAY;
        return true;
    }
    if (key != m_repeatKey || !Input::GetKey(key) || now < m_repeatAt)
        return false;
    // Counted from now, not from the missed due time, so a slow frame gives one repeat and no
    // burst afterwards.
    m_repeatAt = now + REPEAT_INTERVAL;
    return true;
}

int InputField::PositionAt(const Vector2& screenPoint)
{
    RichTextLabel* label = m_textComponent.Get();
    if (!label || !label->GetRectTransform())
        return static_cast<int>(Codepoints().size());
    Vector2 local = DragAxis::LocalPoint(*label->GetRectTransform(), screenPoint);
    const TextLayout& layout = label->Layout();
    int nearestLine = 0;
    float nearest = -1;
    // Picks the line whose vertical centre is nearest to the point, so points above or below the
    // text still find a line. The starting distance of -1 stands for "none yet".
    for (std::size_t i = 0; i < layout.Lines().size(); ++i)
    {
        const TextLayout::Line& line = layout.Lines()[i];
        float distance = std::fabs(local.y - (line.top - line.height * 0.5f));
        if (nearest < 0 || distance < nearest)
        {
            nearest = distance;
            nearestLine = static_cast<int>(i);
        }
    }
    int end = static_cast<int>(Codepoints().size());
    for (const TextLayout::Character& character : layout.Characters())
    {
        if (character.line != nearestLine)
            continue;
        // Left of a character's middle gives the boundary before it; otherwise the search moves
        // on. A point beyond the line's last character gives the boundary after that one.
        if (local.x < character.x + character.advance * 0.5f)
            return character.index;
        end = character.index + 1;
    }
    return end;
}

void InputField::EnsureCaret()
{
    RichTextLabel* label = m_textComponent.Get();
    // Creates the caret once, as soon as there is a label and the field is active; called from
    // both OnEnable and SetTextComponent because either can come last.
    if (m_caretGraphic || !label || !IsActiveAndEnabled())
        return;
    RectTransform* textRect = label->GetRectTransform();
    SceneObject* parent = label->GetSceneObject()->Parent();
    if (!textRect || !parent)
        return;
    auto* rect = SceneObject::Create("Caret", parent)->ReplaceTransform<RectTransform>();
    // Taking the label's own sibling index puts the caret object before the label, so the
    // selection is drawn behind the text.
    rect->GetSceneObject()->SetSiblingIndex(label->GetSceneObject()->SiblingIndex());
    // Copies the label's placement so that rectangles measured in the label's space land in the
    // same place on the caret graphic.
    rect->SetAnchorMin(textRect->AnchorMin());
    rect->SetAnchorMax(textRect->AnchorMax());
    rect->SetPivot(textRect->Pivot());
    rect->SetSizeDelta(textRect->SizeDelta());
    rect->SetAnchoredPosition(textRect->AnchoredPosition());
    auto* caret = rect->GetSceneObject()->AddComponent<InputFieldCaret>();
    // Lies over the label's area and must not catch presses meant for the field.
    caret->SetRaycastTarget(false);
    caret->SetOwner(this);
    m_caretGraphic = caret;
}

void InputField::ResetBlink()
{
    // Restarts the period so the caret is visible right after a move or edit. Marking it hidden
    // makes the next LateUpdate see a change and redraw it.
    m_blinkStart = Time::UnscaledTime();
    m_caretShown = false;
    if (InputFieldCaret* caret = m_caretGraphic.Get())
        caret->SetVerticesDirty();
}

} // namespace Engine
