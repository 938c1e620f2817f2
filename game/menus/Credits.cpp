/*
 * Plays pages of text on one label by fading it in and out. Each enabling finds the label's fade,
 * makes it transparent and starts PagesRoutine from the first page, which fills the label through
 * PageText and waits for each fade to end. Without a fade component no page is shown.
 */
#include "game/menus/Credits.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RichTextLabel.h"
#include "game/ui/AutoFadeUI.h"

void Credits::Describe(Engine::TypeBuilder<Credits>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_credits", &Credits::m_credits)
        .Field("_showDuration", &Credits::m_showDuration, {{"Range", "0,5"}})
        .Field("_languageCredits", &Credits::m_languageCredits)
        .Field("_texts", &Credits::m_texts);
}

std::string Credits::PageText(std::size_t index)
{
    std::string text = index < m_texts.size() ? m_texts[index] : std::string();
    if (index >= m_languageCredits.size() || text.find(PLACEHOLDER) == std::string::npos)
        return text;
    const std::string insert = m_languageCredits[index].ToString();
    const std::string placeholder = PLACEHOLDER;
    // The search goes on behind the inserted text, so an insert that itself contains the
    // placeholder can't cause an endless loop. With the insert "Al", "By $VAR, $VAR" is replaced
    // at 3, searched on from 5, found again at 7 and ends as "By Al, Al".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + insert.size()))
        text.replace(at, placeholder.size(), insert);
    return text;
}

void Credits::Start()
{
    FindFade();
}

void Credits::OnEnable()
{
    FindFade();
    Brindlet::UI::AutoFadeUI* fade = m_fade.Get();
    if (!fade)
        return;
    fade->SetAlpha(0);
    // An earlier run is stopped first, or two routines would change the same label in turn.
    StopRoutine(m_pages);
    m_pages = StartRoutine(PagesRoutine());
}

void Credits::FindFade()
{
    if (m_fade)
        return;
    if (Engine::RichTextLabel* label = m_credits.Get())
        m_fade = label->GetSceneObject()->GetComponent<Brindlet::UI::AutoFadeUI>();
}

Engine::Routine Credits::PagesRoutine()
{
    co_await Engine::Wait::Seconds(m_fade ? m_fade->FadeDuration() : 0.0f);
    // The fade is tested again after the waits, because it may be destroyed while the routine is
    // suspended.
    for (std::size_t page = 0; page < m_texts.size() && m_fade; ++page)
    {
        if (Engine::RichTextLabel* label = m_credits.Get())
            label->SetText(PageText(page));
        m_fade->FadeIn(0);
        co_await Engine::Wait::Until([this] { return FadeEnded(); });
        co_await Engine::Wait::Seconds(m_showDuration);
        // Leaving before the fade-out keeps the last page visible: with 3 pages, the loop ends
        // here at page 2.
        if (page + 1 == m_texts.size() || !m_fade)
            break;
        m_fade->FadeOut(0);
        co_await Engine::Wait::Until([this] { return FadeEnded(); });
    }
}

bool Credits::FadeEnded() const
{
    // A missing fade counts as ended, so that the waits in PagesRoutine finish instead of hanging.
    return !m_fade || !m_fade->FadeRoutine().IsRunning();
}
