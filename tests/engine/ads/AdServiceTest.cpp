/*
 * Checks that the ad service starts in two steps: Initialize only moves it to Starting, and
 * listeners hear the result when the runtime next advances.
 */
#include "engine/ads/AdService.h"

#include "engine/core/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(AdService, ReportsItsStartOnceOnTheFrameAfterInitialize)
{
    Runtime runtime;
    runtime.Advance(0.1);
    AdService& service = AdService::Current();
    std::vector<std::string> reports;
    service.Initialized.Add([&](bool success, const AdServiceError& error)
                            { reports.push_back((success ? "ok " : "failed ") + error.ToString()); });
    EXPECT_EQ(service.GetState(), AdService::State::NotStarted);
    service.Initialize();
    EXPECT_EQ(service.GetState(), AdService::State::Starting);
    EXPECT_TRUE(reports.empty());

    runtime.Advance(0.1);
    // The listener is given an error object on success too; it reads "None".
    EXPECT_THAT(reports, ::testing::ElementsAre("ok None"));
    EXPECT_EQ(service.GetState(), AdService::State::Initialized);
    // Initializing a started service again must change nothing, so three more frames bring no
    // second report.
    service.Initialize();
    runtime.AdvanceFrames(3, 0.1);
    EXPECT_EQ(reports.size(), 1u);
}

TEST(AdService, ErrorsReadAsCodeAndMessage)
{
    EXPECT_EQ((AdServiceError{3, "no network"}).ToString(), "3: no network");
}

} // namespace
