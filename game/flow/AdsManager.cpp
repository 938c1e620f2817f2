/*
 * Sets the ad service's privacy choices, by dialog or by fixed values, then starts the service and
 * logs the outcome; a failed start is logged and leads to no other step here.
 */
#include "game/flow/AdsManager.h"

#include "engine/ads/AdService.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"

void AdsManager::Describe(Engine::TypeBuilder<AdsManager>& type)
{
    type.Base<Zemu::XSingletonBehaviour<AdsManager>>().Field("_privacyDialog", &AdsManager::m_privacyDialog);
}

void AdsManager::Start()
{
    Engine::AdService& service = Engine::AdService::Current();
    if (m_privacyDialog)
        service.SetPrivacyDialogEnabled(true);
    else
    {
        service.SetIsAgeRestrictedUser(false);
        service.SetHasUserConsent(true);
        service.SetDoNotSell(false);
    }
    // The listener is added before Initialize, so a report made during that call is not missed.
    service.Initialized.Add(&AdsManager::OnInitialized);
    service.Initialize();
}

void AdsManager::OnInitialized(bool success, const Engine::AdServiceError& error)
{
    Engine::Log::Info(std::string("Ad service initialised: success ") + (success ? "true" : "false") +
                      ", error " + error.ToString() + ".");
    if (!success)
        Engine::Log::Info("The ad service failed to initialise; the game goes on without it.");
}
