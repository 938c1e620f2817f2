/*
 * Ties the life of the shop to a preview: opening selects the current ball colour and starts the
 * title dot's preview, closing undoes both through the dot and the customization manager.
 */
#include "game/customization/BallColorShop.h"

#include "engine/reflection/FieldCodec.h"
#include "game/customization/AnimateTitleDotColor.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_BallColor.h"

void BallColorShop::Describe(Engine::TypeBuilder<BallColorShop>& type)
{
    type.Base<CustomizationShop>().Field("_animateTitleDotColor", &BallColorShop::m_animateTitleDotColor);
}

void BallColorShop::OnEnable()
{
    if (CustomizationManager* manager = CustomizationManager::Instance.Get())
        SelectEntryOf(manager->CurrentBallColor());
    if (AnimateTitleDotColor* dot = m_animateTitleDotColor.Get())
        dot->PreviewBallColor();
    CustomizationShop::OnEnable();
}

void BallColorShop::OnDisable()
{
    // The preview ends first, because equipping the saved colour raises the ball colour change
    // event.
    if (AnimateTitleDotColor* dot = m_animateTitleDotColor.Get())
        dot->StopPreviewingBallColor();
    if (CustomizationManager* manager = CustomizationManager::Instance.Get())
        manager->EquipCurrentlySavedBallColor();
}
