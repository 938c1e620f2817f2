/*
 * Starts the ad service through its manager, once with the privacy dialog and once with the flags
 * set in code, and checks the service's settings and the log. The parameter is the value of
 * "_privacyDialog".
 */
#include "game/flow/AdsManager.h"

#include "engine/ads/AdService.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class AdsManagerTest : public Support::GameFixture, public ::testing::WithParamInterface<bool>
{
protected:
    AdsManagerTest()
    {
        SceneObject* object = SceneObject::Create("Ads");
        // The object stays inactive until the field is set, so the manager doesn't begin with the
        // default value.
        object->SetActive(false);
        StoredFields::SetField(object->AddComponent<AdsManager>(), "_privacyDialog", GetParam());
        object->SetActive(true);
    }
};

TEST_P(AdsManagerTest, StartsTheServiceWithConsentOrItsDialogAndLogsItsReport)
{
    LogCapture capture;
    runtime.Advance(0.1);
    AdService& service = AdService::Current();
    EXPECT_EQ(service.GetState(), AdService::State::Starting);
    EXPECT_EQ(service.PrivacyDialogEnabled(), GetParam());
    // Consent is given in code only when no dialog is going to ask for it.
    EXPECT_EQ(service.HasUserConsent(), !GetParam());
    EXPECT_FALSE(service.IsAgeRestrictedUser());
    EXPECT_FALSE(service.DoNotSell());
    // The service is still starting after the first frame; its report is logged during the second,
    // so these checks must come before that.
    EXPECT_TRUE(capture.Messages().empty());

    runtime.Advance(0.1);
    EXPECT_THAT(capture.Messages(LogLevel::Info),
                ::testing::ElementsAre("Ad service initialised: success true, error None."));
}

INSTANTIATE_TEST_SUITE_P(Consent, AdsManagerTest, ::testing::Bool(),
                         [](const auto& entry) { return entry.param ? "PrivacyDialog" : "FlagsInCode"; });

} // namespace
