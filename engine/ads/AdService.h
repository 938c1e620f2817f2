#pragma once

#include "engine/ads/AdServiceError.h"
#include "engine/core/EngineSystem.h"
#include "engine/events/Event.h"

namespace Engine
{

/// The ad-mediation service of one runtime (Runtime::Current().System<AdService>()), as a local stand-in:
/// it keeps the consent settings, shows no adverts, sends nothing anywhere, and reports its start
/// (successful) exactly once, on the frame after Initialize.
class AdService : public EngineSystem
{
public:
    enum class State
    {
        NotStarted,
        Starting,
        Initialized,
    };

    /// The current runtime's service.
    static AdService& Current();

    // Consent (set before Initialize)
    /// Child-directed treatment (COPPA).
    bool IsAgeRestrictedUser() const { return m_isAgeRestrictedUser; }
    void SetIsAgeRestrictedUser(bool restricted) { m_isAgeRestrictedUser = restricted; }
    /// Consent to the processing of personal data (GDPR).
    bool HasUserConsent() const { return m_hasUserConsent; }
    void SetHasUserConsent(bool consent) { m_hasUserConsent = consent; }
    /// Opt-out of the sale of personal data (CCPA).
    bool DoNotSell() const { return m_doNotSell; }
    void SetDoNotSell(bool doNotSell) { m_doNotSell = doNotSell; }
    /// Lets the service ask the user itself instead of the flags above; the stand-in shows no dialog.
    bool PrivacyDialogEnabled() const { return m_privacyDialogEnabled; }
    void SetPrivacyDialogEnabled(bool enabled) { m_privacyDialogEnabled = enabled; }

    // Start
    /// Starts the service; later calls are ignored.
    void Initialize();
    State GetState() const { return m_state; }

    /// Raised once when the start is over: success and the error (none on success).
    Event<bool, const AdServiceError&> Initialized;

    // Frame hooks
    /// Reports a start made in an earlier frame.
    void PollInput() override;

private:
    bool m_isAgeRestrictedUser = false;
    bool m_hasUserConsent = false;
    bool m_doNotSell = false;
    bool m_privacyDialogEnabled = false;
    State m_state = State::NotStarted;
    long long m_startFrame = 0;
};

} // namespace Engine
