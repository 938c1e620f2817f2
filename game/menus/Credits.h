#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/core/localization/LocalizedString.h"

#include <string>
#include <vector>

namespace Engine
{
class RichTextLabel;
}

namespace Brindlet::UI
{
class AutoFadeUI;
}

/// The credits: pages of text that fade in one after the other on one label; the last page stays. Every
/// "$VAR" of a page is filled with the localized text of the same index.
class Credits : public Engine::Behaviour
{
public:
    /// The placeholder of a page filled with its localized text.
    static constexpr const char* PLACEHOLDER = "$VAR";

    static void Describe(Engine::TypeBuilder<Credits>& type);

    /// Page index's text with its placeholders filled.
    std::string PageText(std::size_t index);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void FindFade();
    Engine::Routine PagesRoutine();
    /// The label's fade has ended (or the label is gone).
    bool FadeEnded() const;

    Engine::Ref<Engine::RichTextLabel> m_credits;
    float m_showDuration = 2.0f;
    std::vector<Zemu::Localization::LocalizedString> m_languageCredits;
    std::vector<std::string> m_texts;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_fade;
    Engine::RoutineHandle m_pages;
};
