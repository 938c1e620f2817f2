/*
 * Fills the screen shown after a level with the texts, sound settings and trophy animation for a
 * win or a loss. Init does this in one call and, for a first time, also schedules the jewel text
 * to appear and vanish later. The component's own fade is looked up on demand, so callers may ask
 * for it before Awake has run.
 */
#include "game/menus/EndScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/core/extensions/BehaviourExtensions.h"
#include "game/sound/SoundHolder.h"
#include "game/ui/AutoFadeUI.h"

using Brindlet::UI::AutoFadeUI;
using Zemu::Extensions::BehaviourExtensions;

void EndScreen::Describe(Engine::TypeBuilder<EndScreen>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<AutoFadeUI>()
        .Field("_title", &EndScreen::m_title)
        .Field("_subTitle", &EndScreen::m_subTitle)
        .Field("_victoryString", &EndScreen::m_victoryString)
        .Field("_victorySubString", &EndScreen::m_victorySubString)
        .Field("_jewelGainText", &EndScreen::m_jewelGainText)
        .Field("_lossString", &EndScreen::m_lossString)
        .Field("_lossSubString", &EndScreen::m_lossSubString)
        .Field("_trophyAnimator", &EndScreen::m_trophyAnimator)
        .Field("_buttonsGroup", &EndScreen::m_buttonsGroup)
        .Field("_trophySoundHolder", &EndScreen::m_trophySoundHolder)
        .Field("_trophyWin", &EndScreen::m_trophyWin)
        .Field("_trophyWinVolume", &EndScreen::m_trophyWinVolume)
        .Field("_trophyFail", &EndScreen::m_trophyFail)
        .Field("_trophyFailVolume", &EndScreen::m_trophyFailVolume);
}

void EndScreen::Awake()
{
    m_autoFade = GetComponent<AutoFadeUI>();
}

AutoFadeUI* EndScreen::AutoFade()
{
    if (!m_autoFade)
        m_autoFade = GetComponent<AutoFadeUI>();
    return m_autoFade.Get();
}

void EndScreen::Init(bool gameWon, bool firstTime)
{
    // The delayed calls below capture this reference by value and test it again when they run, as
    // the text may be gone by then.
    Engine::Ref<AutoFadeUI> jewelGain = m_jewelGainText;
    // Hidden on every call, so a text left from an earlier showing doesn't appear when firstTime
    // is false.
    if (jewelGain)
        jewelGain->GetSceneObject()->SetActive(false);
    if (firstTime && jewelGain)
    {
        BehaviourExtensions::DoAfter(this, 1.75f,
                                     [jewelGain]
                                     {
                                         if (jewelGain)
                                             jewelGain->FadeIn(0);
                                     });
        // Both delays count from this call, so the fade-out begins 1.25 seconds after the fade-in
        // at 1.75. It is left out if the screen has been made inactive by then.
        BehaviourExtensions::DoAfter(this, 3.0f,
                                     [this, jewelGain]
                                     {
                                         if (jewelGain && GetSceneObject()->ActiveInHierarchy())
                                             jewelGain->FadeOut(0);
                                     });
    }
    if (Engine::RichTextLabel* title = m_title.Get())
        title->SetText(gameWon ? m_victoryString.ToString() : m_lossString.ToString());
    if (Engine::RichTextLabel* subTitle = m_subTitle.Get())
        subTitle->SetText(gameWon ? m_victorySubString.ToString() : m_lossSubString.ToString());
    if (SoundHolder* sound = m_trophySoundHolder.Get())
    {
        // Only the clip and its volume are chosen here, always as a pair; this method doesn't
        // start the sound.
        sound->SetClip(gameWon ? m_trophyWin.Get() : m_trophyFail.Get());
        sound->SetMaxVolume(gameWon ? m_trophyWinVolume : m_trophyFailVolume);
    }
    // Only a win sets the trigger; after a loss the animator is left as it is.
    if (Engine::Animator* animator = m_trophyAnimator.Get(); animator && gameWon)
        animator->SetTrigger("Win");
}
