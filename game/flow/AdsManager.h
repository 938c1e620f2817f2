#pragma once

#include "engine/ads/AdServiceError.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

/// Configures and starts the ad-mediation service at launch; the game shows no adverts, but opens its
/// menu once the service reports its start.
class AdsManager : public Zemu::XSingletonBehaviour<AdsManager>
{
public:
    static void Describe(Engine::TypeBuilder<AdsManager>& type);

protected:
    void Start() override;

private:
    /// Logs how the start went.
    static void OnInitialized(bool success, const Engine::AdServiceError& error);

    bool m_privacyDialog = false;
};
