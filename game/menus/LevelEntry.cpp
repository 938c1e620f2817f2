/*
 * Shows one level of the current part as a list row. Level numbers here count from 1 while the
 * game controller counts from 0, hence the "- 1" in the calls. The title is rewritten at every
 * enabling, but the preview is loaded only when the part differs from the one last handled.
 */
#include "game/menus/LevelEntry.h"

#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/flow/GameController.h"
#include "game/persistence/PathManager.h"

void LevelEntry::Describe(Engine::TypeBuilder<LevelEntry>& type)
{
    type.Base<ListEntry>().Field("_levelPreview", &LevelEntry::m_levelPreview);
}

void LevelEntry::SetLevelNo(int levelNo)
{
    m_levelNo = levelNo;
    UpdateTitle();
}

bool LevelEntry::HasEarnedTrophy()
{
    GameController* controller = GameController::Instance.Get();
    return controller && controller->HasLevelTrophy(m_levelNo - 1);
}

void LevelEntry::OnEnable()
{
    UpdateTitle();
    GameController* controller = GameController::Instance.Get();
    // m_partNo holds the controller's index, counted from 0; its initial -1 differs from every
    // real part, so the first enabling loads a picture.
    if (!controller || m_partNo == controller->CurrentPartIndex())
        return;
    // The path counts parts from 1: part index 0 and level 3 give GetResourceLevelPath(1, 3), to
    // which "_Preview" is added.
    std::string path = PathManager::GetResourceLevelPath(controller->CurrentPartIndex() + 1, m_levelNo);
    Engine::Image* preview = m_levelPreview.Get();
    if (auto* sprite = Engine::Resources::TryLoad<Engine::Sprite>(path + "_Preview"); sprite && preview)
    {
        preview->SetSprite(sprite);
        preview->SetPreserveAspect(true);
    }
    // Stored even when no picture was found, so a missing preview is not looked up again until the
    // part changes.
    m_partNo = controller->CurrentPartIndex();
}

void LevelEntry::UpdateTitle()
{
    GameController* controller = GameController::Instance.Get();
    Engine::RichTextLabel* title = TitleLabel();
    // Zero means that no number has been set yet; index -1 must not reach the controller.
    if (controller && title && m_levelNo > 0)
        title->SetText(controller->GetLevelDisplayText(m_levelNo - 1));
}
