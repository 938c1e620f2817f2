/*
 * Keeps the lock and trophy icons of a list row in step with its state. SetStatus stores the lock
 * and calls UpdateEntry, which asks the derived class through HasEarnedTrophy how strong the
 * trophy should look.
 */
#include "game/menus/ListEntry.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

void ListEntry::Describe(Engine::TypeBuilder<ListEntry>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_mainText", &ListEntry::m_mainText)
        .Field("_lock", &ListEntry::m_lock)
        .Field("_trophy", &ListEntry::m_trophy);
}

std::string ListEntry::MainText() const
{
    Engine::RichTextLabel* label = m_mainText.Get();
    return label ? label->Text() : std::string();
}

void ListEntry::SetStatus(bool locked)
{
    m_isLocked = locked;
    // Redraws even when the lock is unchanged, so that a trophy earned since the last call shows
    // up.
    UpdateEntry();
}

void ListEntry::UpdateEntry()
{
    bool earned = HasEarnedTrophy();
    if (Engine::Image* lock = m_lock.Get())
        lock->GetSceneObject()->SetActive(m_isLocked);
    Engine::Image* trophy = m_trophy.Get();
    if (!trophy)
        return;
    trophy->GetSceneObject()->SetActive(!m_isLocked);
    if (trophy->GetSceneObject()->ActiveSelf())
    {
        // Only alpha is replaced, so the icon keeps its tint. A locked row hides the trophy and
        // leaves its colour alone.
        Engine::Color color = trophy->GetColor();
        color.a = earned ? 1.0f : DISABLED_TROPHY_ALPHA;
        trophy->SetColor(color);
    }
}
