/*
 * Runs the game's one shared dialog: a main text, an optional question and up to two answer
 * buttons. The ShowPopup overloads fill in the texts, attach or hide the buttons and fade the
 * wrapper in; ClosePopup detaches the buttons and hides it. The wrapper's active flag is the only
 * record of being open, and every overload checks it first. Button listeners belong to one showing
 * and must be removed before the next attaches its own.
 */
#include "game/menus/Popup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "game/ui/AutoFadeUI.h"

#include <utility>

using Zemu::Localization::LocalizedString;

void Popup::Describe(Engine::TypeBuilder<Popup>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_wrapper", &Popup::m_wrapper)
        .Field("_mainText", &Popup::m_mainText)
        .Field("_question", &Popup::m_question)
        .Field("_yesButton", &Popup::m_yesButton)
        .Field("_noButton", &Popup::m_noButton);
}

void Popup::Awake()
{
    // The first instance stays; a later one destroys itself before it registers anything.
    if (s_instance && s_instance.Get() != this)
    {
        Engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    // Both texts are written again when either reports an update, so an open dialog can follow
    // changes to its strings.
    m_shownMainText.onUpdate.Add([this] { WriteTexts(); });
    m_shownQuestion.onUpdate.Add([this] { WriteTexts(); });
    if (Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get())
        wrapper->GetSceneObject()->SetActive(false);
}

void Popup::OnDestroy()
{
    DetachButtons();
    // A destroyed duplicate must not clear the reference to the instance in use.
    if (s_instance.Get() == this)
        s_instance = nullptr;
}

bool Popup::Open() const
{
    Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get();
    // Opacity plays no part: a dialog that is still fading counts as open for as long as its
    // wrapper is active.
    return wrapper && wrapper->GetSceneObject()->ActiveSelf();
}

void Popup::ShowPopup(LocalizedString mainText, LocalizedString question, Callback yesCallback,
                      Callback noCallback, bool closePopupOnAction)
{
    // A dialog that is already open wins here, and the new question is dropped with its callbacks.
    // The overload with only a main text closes the open one instead and takes its place.
    if (Open())
    {
        WarnAlreadyOpen();
        return;
    }
    DetachButtons();
    if (Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get())
        wrapper->FadeIn(0);
    ShowTexts(mainText, &question);
    AttachButton(m_yesButton, m_yesListener, std::move(yesCallback), closePopupOnAction);
    AttachButton(m_noButton, m_noListener, std::move(noCallback), closePopupOnAction);
}

void Popup::ShowPopup(LocalizedString mainText)
{
    if (Open())
    {
        WarnAlreadyOpen();
        ClosePopup(true);
    }
    DetachButtons();
    ShowTexts(mainText, nullptr);
    // An empty callback hides the button, so this form of the dialog offers no answers.
    AttachButton(m_yesButton, m_yesListener, {}, false);
    AttachButton(m_noButton, m_noListener, {}, false);
    if (Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get())
        wrapper->FadeIn(0);
}

void Popup::ShowPopup(LocalizedString mainText, float autoCloseAfterTime, Callback onClosed)
{
    // Checked here as well, because the call below would replace the open dialog. On refusal
    // onClosed is not called.
    if (Open())
    {
        WarnAlreadyOpen();
        return;
    }
    ShowPopup(std::move(mainText));
    StartRoutine(AutoClose(autoCloseAfterTime, std::move(onClosed)));
}

void Popup::ClosePopup(bool animate)
{
    if (!Open())
    {
        Engine::Log::Warning(GetSceneObject()->Name() + ": Popup can't be closed, because it's not open!");
        return;
    }
    // Detached before the fade, so that a click while the dialog disappears does nothing. The
    // wrapper needs no null check, since Open() has already proved it exists.
    DetachButtons();
    Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get();
    if (animate)
        wrapper->FadeOut(0);
    else
        wrapper->GetSceneObject()->SetActive(false);
}

Engine::Routine Popup::AutoClose(float autoCloseAfterTime, Callback onClosed)
{
    // Closing the dialog by any other way ends the wait too.
    co_await Engine::Wait::Until([this] { return !Open() || FullyFadedIn(); });
    // The time starts only after the fade-in: fully visible at 10 s with a delay of 2 s, the
    // dialog closes at 12 s of game time.
    m_autoCloseTime = Engine::Time::GameTime() + autoCloseAfterTime;
    co_await Engine::Wait::Until([this] { return !Open() || Engine::Time::GameTime() >= m_autoCloseTime; });
    if (Open())
        ClosePopup(true);
    // Also runs when something else closed the dialog during the wait.
    if (onClosed)
        onClosed();
}

bool Popup::FullyFadedIn() const
{
    Brindlet::UI::AutoFadeUI* wrapper = m_wrapper.Get();
    return wrapper && wrapper->Alpha() == wrapper->MaxAlpha();
}

void Popup::ShowTexts(LocalizedString& mainText, LocalizedString* question)
{
    mainText.Value();
    m_shownMainText = mainText;
    if (question)
        question->Value();
    // An empty text replaces the question, so that the one from an earlier dialog does not remain.
    m_shownQuestion = question ? *question : LocalizedString(std::string());
    WriteTexts();
}

void Popup::WriteTexts()
{
    if (Engine::RichTextLabel* label = m_mainText.Get())
        label->SetText(m_shownMainText.ToString());
    if (Engine::RichTextLabel* label = m_question.Get())
        label->SetText(m_shownQuestion.ToString());
}

void Popup::AttachButton(Engine::Ref<Engine::Button>& button, Engine::ListenerId& listener, Callback callback,
                         bool closePopupOnAction)
{
    Engine::Button* shown = button.Get();
    if (!shown)
        return;
    // The button's visibility follows the callback, so a question given only a yes callback shows
    // only that button.
    shown->GetSceneObject()->SetActive(static_cast<bool>(callback));
    if (!callback)
        return;
    listener = shown->OnClick().AddListener(
        [this, callback = std::move(callback), closePopupOnAction]
        {
            // Both buttons are detached before the callback runs, so a dialog is answered once, by
            // either button.
            DetachButtons();
            callback();
            // The callback may have closed the dialog itself; closing it again would only log a
            // warning.
            if (closePopupOnAction && Open())
                ClosePopup(true);
        });
}

void Popup::DetachButtons()
{
    if (Engine::Button* button = m_yesButton.Get())
        button->OnClick().RemoveListener(m_yesListener);
    if (Engine::Button* button = m_noButton.Get())
        button->OnClick().RemoveListener(m_noListener);
    // The ids are cleared so that a later call does not name listeners that are already gone.
    m_yesListener = {};
    m_noListener = {};
}

void Popup::WarnAlreadyOpen() const
{
    Engine::Log::Warning(GetSceneObject()->Name() + ": Already another popup open!");
}
