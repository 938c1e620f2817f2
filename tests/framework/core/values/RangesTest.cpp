/*
 * Checks float and int ranges: ordering of the ends, measuring, interpolation, random draws, text
 * and storage. Constructors and arithmetic sort the ends, but loading keeps them as stored, so a
 * range read from a file can have its min above its max until it is saved. The ordering tests run
 * tables of ready-made ranges against expected ends, and tests that draw seed the shared generator
 * first.
 */
#include "framework/core/values/FloatRange.h"
#include "framework/core/values/IntRange.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/math/Random.h"
#include "engine/reflection/FieldCodec.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <set>
#include <unordered_set>

using namespace Engine;
using Zemu::FloatRange;
using Zemu::InterpolationType;
using Zemu::IntRange;
using Zemu::Helpers::ZemuMath;

namespace
{

// Lets the codecs be called directly; ranges hold no object references, so null serves in both
// directions.
class NoReferences : public SerializeContext, public DeserializeContext
{
public:
    nlohmann::json WriteReference(const Object*) override { return nullptr; }
    Object* ReadReference(const nlohmann::json&) override { return nullptr; }
};

/// A range with the ends stored as given, as a scene file may hold them.
template <class R>
R Loaded(nlohmann::json stored)
{
    // The codec is used because a constructor would sort 5 and 2 into 2 and 5 and so hide the
    // unordered case.
    NoReferences context;
    R range;
    FieldCodec<R>::Read(range, stored, context);
    return range;
}

} // namespace

// FloatRange

struct FloatOrderCase
{
    // Holds the finished result of the expression in its table row, so only the two ends need
    // checking.
    FloatRange range;
    float min;
    float max;
};

TEST(FloatRange, ConstructionAndArithmeticKeepMinAtOrBelowMax)
{
    // A single argument is paired with 0, so -3 gives -3..0 and 4 gives 0..4. A negative factor
    // turns the ends round: 2..5 times -1 is -2 and -5, sorted to -5..-2. WithMin(7) on 2..5
    // likewise sorts to 5..7. Clamping a range that lies wholly outside the limits collapses it,
    // as -5..-2 becomes 0..0.
    const FloatOrderCase cases[] = {
        {FloatRange(5, 2), 2, 5},
        {FloatRange(-3), -3, 0},
        {FloatRange(4), 0, 4},
        {FloatRange(2, 5) * -1, -5, -2},
        {FloatRange(2, 5) + 1, 3, 6},
        {FloatRange(2, 5) - 3, -1, 2},
        {FloatRange(2, 6) / -2, -3, -1},
        {FloatRange(2, 5).WithMin(7), 5, 7},
        {FloatRange(2, 5).WithMax(1), 1, 2},
        {FloatRange::Clamp(FloatRange(-5, 20), 0, 10), 0, 10},
        {FloatRange::Clamp(FloatRange(-5, -2), 0, 10), 0, 0},
        {FloatRange::ThreeHundredSixty, 0, 360},
    };
    for (const FloatOrderCase& c : cases)
    {
        // The range's text goes into the failure message to show which row failed.
        EXPECT_EQ(c.range.Min(), c.min) << c.range.ToString();
        EXPECT_EQ(c.range.Max(), c.max) << c.range.ToString();
    }
}

TEST(FloatRange, MeasuresClampsAndContains)
{
    FloatRange range(2, 6);
    EXPECT_EQ(range.Range(), 4);
    EXPECT_EQ(range.Mean(), 4);
    EXPECT_EQ(range.Clamp(-1), 2);
    EXPECT_EQ(range.Clamp(3.5f), 3.5f);
    EXPECT_EQ(range.Clamp(9), 6);
    EXPECT_TRUE(range.Contains(2));
    EXPECT_TRUE(range.Contains(6));
    EXPECT_FALSE(range.Contains(6.001f));
    EXPECT_THAT(range.ToVector(), IsNear(Vector2(2, 6)));
}

TEST(FloatRange, LerpEasesBetweenTheEndsInEitherDirection)
{
    FloatRange range(10, 20);
    EXPECT_FLOAT_EQ(range.Lerp(0.25f), 12.5f);
    // Runs from max down to min: 20 - 0.25 * 10 = 17.5.
    EXPECT_FLOAT_EQ(range.LerpMaxMin(0.25f), 17.5f);
    // The easing is applied to the share first: 0.5 squared is 0.25, which lands on 12.5.
    EXPECT_FLOAT_EQ(range.Lerp(0.5f, InterpolationType::Squared), 12.5f);
    EXPECT_FLOAT_EQ(range.Lerp(0.3f, InterpolationType::Cubic),
                    ZemuMath::Lerp(10.0f, 20.0f, 0.3f, InterpolationType::Cubic));
    EXPECT_FLOAT_EQ(range.LerpMaxMin(0.5f, InterpolationType::Squared), 17.5f);
}

TEST(FloatRange, InverseLerpClampsUnlessAskedAndIsZeroForAnEmptyRange)
{
    // A range of no length would mean dividing by zero; it gives 0 even for a value above it.
    EXPECT_EQ(FloatRange(2, 2).InverseLerp(7), 0);
    EXPECT_EQ(FloatRange(0, 10).InverseLerp(15), 1);
    EXPECT_EQ(FloatRange(0, 10).InverseLerp(-5), 0);
    // The flag turns clamping off, so 15 on 0..10 gives 1.5 instead of 1.
    EXPECT_FLOAT_EQ(FloatRange(0, 10).InverseLerp(15, true), 1.5f);
    EXPECT_FLOAT_EQ(FloatRange(0, 10).InverseLerp(-5, true), -0.5f);
    EXPECT_FLOAT_EQ(FloatRange(4, 8).InverseLerp(5), 0.25f);
}

TEST(FloatRange, GetRandomStaysInsideAndSpreadsOverTheRange)
{
    Random::InitState(11);
    FloatRange range(-2, 3);
    int below = 0;
    for (int i = 0; i < 4000; ++i)
    {
        float value = range.GetRandom();
        ASSERT_TRUE(range.Contains(value)) << value;
        // An even spread puts about 2000 of the 4000 draws below the mean of 0.5, with a standard
        // deviation near 32. The limits of 1600 and 2400 therefore catch only a clearly skewed
        // draw.
        below += value < range.Mean() ? 1 : 0;
    }
    EXPECT_GT(below, 1600);
    EXPECT_LT(below, 2400);
    EXPECT_EQ(FloatRange(4, 4).GetRandom(), 4);
}

TEST(FloatRange, EqualityAndHashFollowBothEnds)
{
    EXPECT_EQ(FloatRange(1, 2), FloatRange(2, 1));
    EXPECT_NE(FloatRange(1, 2), FloatRange(1, 3));
    // The first two entries are the same range once sorted, so the set keeps two.
    std::unordered_set<FloatRange> set{FloatRange(1, 2), FloatRange(2, 1), FloatRange(0, 1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(FloatRange, WritesItsEndsAsText)
{
    EXPECT_EQ(FloatRange(0, 2).ToString(), "(Min: 0.00, Max: 2.00)");
    EXPECT_EQ(FloatRange(-1234.5f, 0.127f).ToString(), "(Min: -1,234.50, Max: 0.13)");
    // 1.25 is an exact tie at one decimal and goes to the even digit, 1.2.
    EXPECT_EQ(FloatRange(1.25f, 3).ToString("F1"), "(Min: 1.2, Max: 3.0)");
}

TEST(FloatRange, IsSavedWithMaxRaisedToMinAndLoadedAsStored)
{
    NoReferences context;
    // Shows that loading does not sort: Min() is above Max() here.
    FloatRange edited = Loaded<FloatRange>({{"_min", 5.0f}, {"_max", 2.0f}});
    EXPECT_EQ(edited.Min(), 5);
    EXPECT_EQ(edited.Max(), 2);

    // Saving raises max to min and does not swap them, so 5 and 2 are written as 5 and 5, where
    // the constructor would have made 2..5.
    nlohmann::json saved = FieldCodec<FloatRange>::Write(edited, context);
    EXPECT_EQ(saved, nlohmann::json({{"_min", 5.0f}, {"_max", 5.0f}}));
    EXPECT_EQ(FieldCodec<FloatRange>::Write(FloatRange(1, 3), context),
              nlohmann::json({{"_min", 1.0f}, {"_max", 3.0f}}));
}

// IntRange

struct IntOrderCase
{
    IntRange range;
    int min;
    int max;
};

TEST(IntRange, ConstructionAndArithmeticKeepMinAtOrBelowMax)
{
    // Division truncates toward zero: -7..9 by -2 gives 3 and -4, sorted to -4..3, and division by
    // zero gives 0..0. Results beyond int stop at its limits: INT_MAX + 1 stays INT_MAX, and
    // INT_MIN / -1, which has no int result, becomes INT_MAX.
    const IntOrderCase cases[] = {
        {IntRange(5, 2), 2, 5},
        {IntRange(-3), -3, 0},
        {IntRange(2, 5) * -1, -5, -2},
        {IntRange(2, 5) + 3, 5, 8},
        {IntRange(2, 5) - 3, -1, 2},
        {IntRange(1, 3) / 0, 0, 0},
        {IntRange(-7, 7) / 2, -3, 3},
        {IntRange(-7, 9) / -2, -4, 3},
        {IntRange(0, INT_MAX) + 1, 1, INT_MAX},
        {IntRange(INT_MIN, 0) * 2, INT_MIN, 0},
        {IntRange(INT_MIN, 0) / -1, 0, INT_MAX},
        {IntRange(2, 5).WithMin(9), 5, 9},
        {IntRange::Clamp(IntRange(-5, 300), 0, 255), 0, 255},
        {IntRange::EightBit, 0, 255},
    };
    for (const IntOrderCase& c : cases)
    {
        EXPECT_EQ(c.range.Min(), c.min) << c.range.ToString();
        EXPECT_EQ(c.range.Max(), c.max) << c.range.ToString();
    }
}

TEST(IntRange, MeasuresClampsContainsAndLerpsToTheNearestEven)
{
    IntRange range(1, 4);
    EXPECT_EQ(range.Range(), 3);
    EXPECT_EQ(range.Mean(), 2.5f);
    // The full span does not fit in an int, so it is capped at INT_MAX. The mean of -0.5 still
    // needs the exact sum of both ends, which is -1.
    EXPECT_EQ(IntRange(INT_MIN, INT_MAX).Range(), INT_MAX);
    EXPECT_EQ(IntRange(INT_MIN, INT_MAX).Mean(), -0.5f);
    EXPECT_EQ(range.Clamp(0), 1);
    EXPECT_EQ(range.Clamp(7), 4);
    EXPECT_TRUE(range.Contains(4));
    EXPECT_FALSE(range.Contains(5));
    EXPECT_EQ(range.ToVector(), Vector2Int(1, 4));
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2); // 2.5 rounds to even
    EXPECT_EQ(IntRange(0, 7).Lerp(0.5f), 4); // 3.5 rounds to even
    // The squared share 0.25 gives 2.5, which again rounds to the even 2.
    EXPECT_EQ(IntRange(0, 10).Lerp(0.5f, InterpolationType::Squared), 2);
}

TEST(IntRange, GetRandomIncludesMaxOnlyWhenInclusive)
{
    Random::InitState(5);
    std::set<int> inclusive;
    std::set<int> exclusive;
    for (int i = 0; i < 300; ++i)
    {
        inclusive.insert(IntRange(1, 3).GetRandom());
        // Passing false leaves the max out, so 1..3 can give only 1 and 2.
        exclusive.insert(IntRange(1, 3).GetRandom(false));
    }
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
    // With equal ends an exclusive draw has nothing to choose from and returns that end.
    EXPECT_EQ(IntRange(4, 4).GetRandom(false), 4);
}

TEST(IntRange, GetRandomReachesTheLargestInt)
{
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        // An inclusive draw up to INT_MAX cannot be made by adding 1 to the max in int arithmetic,
        // since that overflows; both values must still turn up.
        seen.insert(IntRange(INT_MAX - 1, INT_MAX).GetRandom());
    }
    EXPECT_EQ(seen, (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(IntRange(INT_MAX, INT_MAX).GetRandom(), INT_MAX);
}

TEST(IntRange, EqualityHashAndText)
{
    EXPECT_EQ(IntRange(3, 1), IntRange(1, 3));
    EXPECT_NE(IntRange(1, 3), IntRange(1, 4));
    std::unordered_set<IntRange> set{IntRange(1, 2), IntRange(2, 1)};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(IntRange(-1, 1234).ToString(), "(Min: -1, Max: 1234)");
    // The format adds thousands separators, which the default int text leaves out.
    EXPECT_EQ(IntRange(-1, 1234).ToString("N0"), "(Min: -1, Max: 1,234)");
}

TEST(IntRange, IsSavedWithMaxRaisedToMin)
{
    NoReferences context;
    IntRange edited = Loaded<IntRange>({{"_min", 9}, {"_max", 4}});
    EXPECT_EQ(edited.Max(), 4);
    EXPECT_EQ(FieldCodec<IntRange>::Write(edited, context), nlohmann::json({{"_min", 9}, {"_max", 9}}));
}
