/*
 * Checks stepping through an enum's values and building a localisation key from a value. The
 * sample enum is declared out of order, has a negative value and gives one value two names, so
 * stepping by declaration order or by name would fail the cases.
 */
#include "framework/core/extensions/EnumExtensions.h"

#include "engine/base/EnumInfo.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace Sample
{
/// Declared out of value order, with two names for one value.
enum class Phase
{
    Late = 7,
    Early = -2,
    Middle = 3,
    Mid = 3,
};
} // namespace Sample

ENGINE_ENUM(Sample::Phase, Late, Early, Middle, Mid)

using namespace Zemu::Extensions;
using Sample::Phase;

namespace
{

struct StepCase
{
    Phase value;
    Phase next;
    Phase previous;
};

class EnumExtensionsStep : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(EnumExtensionsStep, StepsThroughTheValuesInAscendingOrderAndWraps)
{
    EXPECT_EQ(EnumExtensions::Next(GetParam().value), GetParam().next);
    EXPECT_EQ(EnumExtensions::Previous(GetParam().value), GetParam().previous);
}

// The distinct values in order are -2, 3, 7, so 3 is visited once although it has two names. The
// undeclared value 5 has no place in that order: Next gives the first value and Previous the last.
INSTANTIATE_TEST_SUITE_P(Cases, EnumExtensionsStep,
                         ::testing::Values(StepCase{Phase::Early, Phase::Middle, Phase::Late},
                                           StepCase{Phase::Middle, Phase::Late, Phase::Early},
                                           StepCase{Phase::Late, Phase::Early, Phase::Middle},
                                           StepCase{static_cast<Phase>(5), Phase::Early, Phase::Late}),
                         [](const auto& row) { return Support::CaseName(row.param.value); });

TEST(EnumExtensions, LocalizedStringUsesTheEnumsLocaKey)
{
    // The key is the lower-case enum name, a separator and the lower-case value name, with '_' as
    // the default separator.
    EXPECT_EQ(EnumExtensions::ToLocalizedString(Phase::Early).Key(), "phase_early");
    EXPECT_EQ(EnumExtensions::ToLocalizedString(Phase::Late, '.').Key(), "phase.late");
}

} // namespace
