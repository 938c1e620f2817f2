/*
 * Turns key codes into short texts for display. A lookup goes first to a fixed table of symbols
 * and shortened names, and a key without an entry gets the text the engine's enum information
 * gives for it. The table is filled once and only read afterwards. Several keys share one text,
 * for example both Shift keys, so a text cannot be turned back into a single key.
 */
#include "framework/core/extensions/KeyCodeExtensions.h"

#include "engine/base/EnumInfo.h"

namespace Zemu::Extensions
{

using Engine::KeyCode;

const std::unordered_map<KeyCode, std::string>& KeyCodeExtensions::english()
{
    // Being a static local, the table is built on the first call, which the language makes safe
    // across threads, and it is ready even for callers that run during static initialisation. List
    // a key once: of two entries for the same key only one is kept, and no error is raised.
    static const std::unordered_map<KeyCode, std::string> table = {
        // Digits of the main row and of the keypad
        {KeyCode::Alpha0, "0"},
        {KeyCode::Alpha1, "1"},
        {KeyCode::Alpha2, "2"},
        {KeyCode::Alpha3, "3"},
        {KeyCode::Alpha4, "4"},
        {KeyCode::Alpha5, "5"},
        {KeyCode::Alpha6, "6"},
        {KeyCode::Alpha7, "7"},
        {KeyCode::Alpha8, "8"},
        {KeyCode::Alpha9, "9"},
        {KeyCode::Keypad0, "0"},
        {KeyCode::Keypad1, "1"},
        {KeyCode::Keypad2, "2"},
        {KeyCode::Keypad3, "3"},
        {KeyCode::Keypad4, "4"},
        {KeyCode::Keypad5, "5"},
        {KeyCode::Keypad6, "6"},
        {KeyCode::Keypad7, "7"},
        {KeyCode::Keypad8, "8"},
        {KeyCode::Keypad9, "9"},
        // Keypad operators and enter
        {KeyCode::KeypadDivide, "/"},
        {KeyCode::KeypadMultiply, "*"},
        {KeyCode::KeypadMinus, "-"},
        {KeyCode::KeypadPlus, "+"},
        {KeyCode::KeypadPeriod, "."},
        {KeyCode::KeypadEquals, "="},
        {KeyCode::KeypadEnter, "Return"},
        // Named keys
        {KeyCode::UpArrow, "Up"},
        {KeyCode::DownArrow, "Down"},
        {KeyCode::LeftArrow, "Left"},
        {KeyCode::RightArrow, "Right"},
        {KeyCode::PageUp, "Page Up"},
        {KeyCode::PageDown, "Page Down"},
        {KeyCode::CapsLock, "Caps Lock"},
        {KeyCode::ScrollLock, "Scroll Lock"},
        {KeyCode::Delete, "Del"},
        {KeyCode::SysReq, "Print"},
        {KeyCode::LeftAlt, "Alt"},
        {KeyCode::RightAlt, "Alt"},
        {KeyCode::LeftControl, "Ctrl"},
        {KeyCode::RightControl, "Ctrl"},
        {KeyCode::LeftShift, "Shift"},
        {KeyCode::RightShift, "Shift"},
        {KeyCode::LeftWindows, "Win"},
        {KeyCode::RightWindows, "Win"},
        {KeyCode::LeftCommand, "Command"},
        {KeyCode::RightCommand, "Command"},
        // Symbols
        {KeyCode::Ampersand, "&"},
        {KeyCode::Asterisk, "*"},
        {KeyCode::At, "@"},
        {KeyCode::BackQuote, "`"},
        {KeyCode::Backslash, "\\"},
        {KeyCode::Caret, "^"},
        {KeyCode::Colon, ":"},
        {KeyCode::Comma, ","},
        {KeyCode::Dollar, "$"},
        {KeyCode::DoubleQuote, "\""},
        {KeyCode::Equals, "="},
        {KeyCode::Exclaim, "!"},
        {KeyCode::Greater, ">"},
        {KeyCode::Hash, "#"},
        {KeyCode::LeftBracket, "["},
        {KeyCode::RightBracket, "]"},
        {KeyCode::LeftCurlyBracket, "{"},
        {KeyCode::RightCurlyBracket, "}"},
        {KeyCode::LeftParen, "("},
        {KeyCode::RightParen, ")"},
        {KeyCode::Less, "<"},
        {KeyCode::Minus, "-"},
        {KeyCode::Percent, "%"},
        {KeyCode::Period, "."},
        {KeyCode::Pipe, "|"},
        {KeyCode::Plus, "+"},
        {KeyCode::Question, "?"},
        {KeyCode::Quote, "'"},
        {KeyCode::Semicolon, ";"},
        {KeyCode::Slash, "/"},
        {KeyCode::Tilde, "~"},
        {KeyCode::Underscore, "_"},
    };
    // The reference stays valid after the call because the table is static; callers cannot change
    // it.
    return table;
}

std::string KeyCodeExtensions::ToVisualString(KeyCode key)
{
    // Bound by reference; plain auto would copy the whole table on every call.
    const auto& table = english();
    auto found = table.find(key);
    // A missing entry is a normal case, not an error, so a key needs a row only when its display
    // text should differ from its enum text. The result is a copy the caller may change freely.
    return found != table.end() ? found->second : Engine::EnumInfo::ToString(key);
}

} // namespace Zemu::Extensions
