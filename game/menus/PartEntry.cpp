/*
 * Shows one part of the game as a list row. Part numbers count from 1 here and from 0 in the game
 * controller, so part 1 is asked for as index 0.
 */
#include "game/menus/PartEntry.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RichTextLabel.h"
#include "game/flow/GameController.h"

void PartEntry::Describe(Engine::TypeBuilder<PartEntry>& type)
{
    type.Base<ListEntry>().Field("_trophyRequirementText", &PartEntry::m_trophyRequirementText);
}

void PartEntry::SetPartNo(int partNo)
{
    m_partNo = partNo;
    UpdateTitle();
}

void PartEntry::SetTrophyRequirement(int trophies)
{
    if (Engine::RichTextLabel* label = m_trophyRequirementText.Get())
        label->SetText(std::to_string(trophies));
}

void PartEntry::UpdateStatus()
{
    GameController* controller = GameController::Instance.Get();
    // Without a controller the row counts as open. SetStatus also refreshes the trophy icon, so
    // this call is enough after progress in the game.
    SetStatus(controller && controller->IsPartLocked(m_partNo - 1));
}

bool PartEntry::HasEarnedTrophy()
{
    GameController* controller = GameController::Instance.Get();
    return controller && controller->HasEarnedAllTrophies(m_partNo - 1);
}

void PartEntry::OnEnable()
{
    UpdateTitle();
}

void PartEntry::UpdateTitle()
{
    GameController* controller = GameController::Instance.Get();
    Engine::RichTextLabel* title = TitleLabel();
    // A row without a number yet stays untitled, since its index would be -1.
    if (controller && title && m_partNo > 0)
        title->SetText(controller->GetPartDisplayText(m_partNo - 1));
}
