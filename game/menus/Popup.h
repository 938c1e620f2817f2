#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"
#include "framework/core/localization/LocalizedString.h"

#include <functional>

namespace Engine
{
class Button;
class RichTextLabel;
} // namespace Engine

namespace Brindlet::UI
{
class AutoFadeUI;
}

/// The game's one modal dialog: a text, an optional question and yes and no buttons on a fading panel.
/// The dialog is open while its panel's object is active.
class Popup : public Engine::Behaviour
{
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<Popup>& type);

    /// The live dialog, or null.
    static Popup* Instance() { return s_instance.Get(); }

    bool Open() const;
    /// The question form: refused with a warning while open. Shows the button of each given callback; a
    /// click detaches both buttons, runs its callback and, with closePopupOnAction, closes the dialog.
    void ShowPopup(Zemu::Localization::LocalizedString mainText, Zemu::Localization::LocalizedString question,
                   Callback yesCallback, Callback noCallback, bool closePopupOnAction = false);
    /// The text form: replaces an open dialog (with a warning); no question, no buttons.
    void ShowPopup(Zemu::Localization::LocalizedString mainText);
    /// The timed form: refused with a warning while open; closes itself autoCloseAfterTime seconds after
    /// it has fully faded in, then calls onClosed.
    void ShowPopup(Zemu::Localization::LocalizedString mainText, float autoCloseAfterTime,
                   Callback onClosed = {});
    /// Fades the dialog out (or hides it at once without animate); warns when it is not open.
    void ClosePopup(bool animate = true);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTexts(Zemu::Localization::LocalizedString& mainText,
                   Zemu::Localization::LocalizedString* question);
    /// Writes the shown texts into the labels, in the current language.
    void WriteTexts();
    /// Shows button when callback is given and lets a click on it run the callback.
    void AttachButton(Engine::Ref<Engine::Button>& button, Engine::ListenerId& listener, Callback callback,
                      bool closePopupOnAction);
    void DetachButtons();
    void WarnAlreadyOpen() const;
    Engine::Routine AutoClose(float autoCloseAfterTime, Callback onClosed);
    bool FullyFadedIn() const;

    static inline Engine::Ref<Popup> s_instance;

    Engine::Ref<Brindlet::UI::AutoFadeUI> m_wrapper;
    Engine::Ref<Engine::RichTextLabel> m_mainText;
    Engine::Ref<Engine::RichTextLabel> m_question;
    Engine::Ref<Engine::Button> m_yesButton;
    Engine::Ref<Engine::Button> m_noButton;
    Engine::ListenerId m_yesListener{};
    Engine::ListenerId m_noListener{};
    /// When the running timed dialog closes, in game seconds.
    double m_autoCloseTime = 0;
    /// The texts on show; they follow every language load while the dialog shows them.
    Zemu::Localization::LocalizedString m_shownMainText;
    Zemu::Localization::LocalizedString m_shownQuestion;
};
