/*
 * Checks int and float settings that yield either a fixed constant or a number drawn from a range.
 * Both parts are kept side by side and the mode selects which one a read uses, so changing or
 * clamping one part does not depend on the mode. Conversion and arithmetic count as reads, so in
 * range mode they draw a new number. Tests that draw seed the shared generator first.
 */
#include "framework/core/values/FloatOrRange.h"
#include "framework/core/values/IntOrRange.h"

#include "engine/math/Random.h"
#include "engine/reflection/FieldCodec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

using namespace Engine;
using Zemu::FloatOrRange;
using Zemu::FloatRange;
using Zemu::IntOrRange;
using Zemu::IntRange;
using Zemu::SingleOrRangeMode;

namespace
{

// Supplies both codec directions from a single instance; the settings refer to no objects, so null
// is enough.
class NoReferences : public SerializeContext, public DeserializeContext
{
public:
    nlohmann::json WriteReference(const Object*) override { return nullptr; }
    Object* ReadReference(const nlohmann::json&) override { return nullptr; }
};

} // namespace

TEST(IntOrRange, ConstantModeAlwaysYieldsTheConstant)
{
    IntOrRange setting = 7;
    EXPECT_EQ(setting.Mode(), SingleOrRangeMode::Constant);
    EXPECT_EQ(setting.Value(), 7);
    EXPECT_EQ(setting.Min(), 7);
    EXPECT_EQ(setting.Max(), 7);
    EXPECT_EQ(setting + 3, 10);
    // Integer division truncates, so 7 / 2 gives 3. Dividing by zero yields 0, where plain int
    // division would be undefined.
    EXPECT_EQ(setting / 2, 3);
    EXPECT_EQ(setting / 0, 0);
    EXPECT_EQ(setting * -2, -14);
}

TEST(IntOrRange, RangeModeDrawsAnewOnEveryRead)
{
    Random::InitState(9);
    // The ends are sorted, so 4 and 2 become 2 to 4, and the constant stays at 0.
    IntOrRange setting(4, 2);
    EXPECT_EQ(setting.Mode(), SingleOrRangeMode::Range);
    EXPECT_EQ(setting.Constant(), 0);
    EXPECT_EQ(setting.Min(), 2);
    EXPECT_EQ(setting.Max(), 4);
    std::set<int> reads;
    std::set<int> sums;
    for (int i = 0; i < 200; ++i)
    {
        // The conversion draws one number and the sum below draws another, so the two need not
        // match within a pass.
        int read = setting;
        reads.insert(read);
        sums.insert(setting + 10);
    }
    EXPECT_EQ(reads, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(sums, (std::set<int>{12, 13, 14}));
}

TEST(IntOrRange, ConvertsFromARangeAndClampsBothParts)
{
    IntOrRange setting = IntRange(-5, 20);
    setting.SetConstant(30);
    // Limits 30 to 10 and -5..20 to 0..10.
    setting.ClampValue(0, 10);
    EXPECT_EQ(setting.Constant(), 10);
    EXPECT_EQ(setting.Range(), IntRange(0, 10));
}

TEST(IntOrRange, WritesModeAndValueAsText)
{
    EXPECT_EQ(IntOrRange(-3).ToString(), "Constant, -3");
    EXPECT_EQ(IntOrRange(0, 2).ToString(), "Range, (Min: 0, Max: 2)");
}

TEST(IntOrRange, StoresModeConstantAndRange)
{
    NoReferences context;
    IntOrRange loaded;
    // The mode is stored as a number, 1 being Range. The constant 6 is still loaded although this
    // mode does not read it.
    FieldCodec<IntOrRange>::Read(
        loaded, {{"mode", 1}, {"constant", 6}, {"range", {{"_min", 1}, {"_max", 3}}}}, context);
    EXPECT_EQ(loaded.Mode(), SingleOrRangeMode::Range);
    EXPECT_EQ(loaded.Constant(), 6);
    EXPECT_EQ(loaded.Range(), IntRange(1, 3));
    EXPECT_EQ(FieldCodec<IntOrRange>::Write(loaded, context)["range"],
              nlohmann::json({{"_min", 1}, {"_max", 3}}));
}

TEST(FloatOrRange, ConstantAndRangeModes)
{
    Random::InitState(2);
    FloatOrRange constant = 1.5f;
    EXPECT_EQ(constant.Value(), 1.5f);
    EXPECT_EQ(constant * 2.0f, 3.0f);
    EXPECT_EQ(constant.Min(), 1.5f);

    FloatOrRange range = FloatRange(0, 2);
    EXPECT_EQ(range.Min(), 0);
    EXPECT_EQ(range.Max(), 2);
    std::set<float> reads;
    for (int i = 0; i < 100; ++i)
    {
        // Draws from 0..2 and then shifts by -1, which gives the bounds -1 and 1 below.
        float read = range - 1.0f;
        ASSERT_GE(read, -1.0f);
        ASSERT_LE(read, 1.0f);
        reads.insert(read);
    }
    // More than half of the reads must differ, which a draw limited to a few steps would fail; an
    // occasional repeat is allowed.
    EXPECT_GT(reads.size(), 50u);
}

TEST(FloatOrRange, ClampValueLimitsConstantAndRangeWhateverTheMode)
{
    FloatOrRange setting = 3.0f;
    // Storing a range does not switch the mode. The clamp then takes 3 to 1 and -1..0.5 to 0..0.5.
    setting.SetRange(FloatRange(-1, 0.5f));
    setting.ClampValue(0, 1);
    EXPECT_EQ(setting.Mode(), SingleOrRangeMode::Constant);
    EXPECT_EQ(setting.Constant(), 1);
    EXPECT_EQ(setting.Range(), FloatRange(0, 0.5f));
}

TEST(FloatOrRange, WritesModeAndValueAsText)
{
    EXPECT_EQ(FloatOrRange(1.5f).ToString(), "Constant, 1.5");
    EXPECT_EQ(FloatOrRange(0, 2).ToString(), "Range, (Min: 0.00, Max: 2.00)");
}
