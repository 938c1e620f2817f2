#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LocalizedString.h"

namespace Brindlet::UI
{
class AutoFadeUI;
}
class SoundHolder;

/// The end-of-level panel: its title and subtitle, the trophy animation with its sound, the panel that
/// announces the jewels of a first win, and the group of its advance, restart and back buttons.
class EndScreen : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<EndScreen>& type);

    /// Shows the texts of a won (or lost) level and starts the trophy animation; a first win announces
    /// its jewels from 1.75 s to 3 s.
    void Init(bool gameWon, bool firstTime);

    /// Advance, restart and back.
    Brindlet::UI::AutoFadeUI* ButtonsGroup() const { return m_buttonsGroup.Get(); }
    /// The panel of the screen itself.
    Brindlet::UI::AutoFadeUI* AutoFade();
    operator Brindlet::UI::AutoFadeUI*() { return AutoFade(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RichTextLabel> m_title;
    Engine::Ref<Engine::RichTextLabel> m_subTitle;
    Zemu::Localization::LocalizedString m_victoryString;
    Zemu::Localization::LocalizedString m_victorySubString;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_jewelGainText;
    Zemu::Localization::LocalizedString m_lossString;
    Zemu::Localization::LocalizedString m_lossSubString;
    Engine::Ref<Engine::Animator> m_trophyAnimator;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_buttonsGroup;
    Engine::Ref<SoundHolder> m_trophySoundHolder;
    Engine::Ref<Engine::AudioClip> m_trophyWin;
    float m_trophyWinVolume = 0.5f;
    Engine::Ref<Engine::AudioClip> m_trophyFail;
    float m_trophyFailVolume = 0.5f;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_autoFade;
};
