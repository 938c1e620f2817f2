/*
 * Checks that buffered inputs are averaged without counting zeros, and that reading such an
 * average empties the buffer.
 */
#include "framework/services/input/InputBuffer_Float.h"
#include "framework/services/input/InputBuffer_Vector2.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Zemu::InputManagement;

TEST(InputBuffer, AveragesTheNonZeroInputsOnce)
{
    InputBuffer_Float buffer;
    EXPECT_FALSE(buffer.HasReceivedInput());
    for (float input : {0.0f, 2.0f, 4.0f})
        buffer.Add(input);
    EXPECT_TRUE(buffer.HasReceivedInput());
    // (2 + 4) / 2 = 3; counting the zero would give 2.
    EXPECT_FLOAT_EQ(buffer.GetAverage(), 3.0f);
    EXPECT_FALSE(buffer.HasReceivedInput());
    EXPECT_FLOAT_EQ(buffer.GetAverage(), 0.0f);

    InputBuffer_Vector2 vectors;
    vectors.Add({1, 2});
    vectors.Add({3, -2});
    EXPECT_THAT(vectors.GetAverage(), Engine::IsNear(Engine::Vector2(2, 0)));
}

TEST(InputBuffer, OnlyZerosAverageZeroAndKeepTheMark)
{
    InputBuffer_Float buffer;
    buffer.Add(0);
    buffer.Add(0);
    // With nothing but zeros the average is 0, and reading it leaves the received mark set.
    EXPECT_FLOAT_EQ(buffer.GetAverage(), 0.0f);
    EXPECT_TRUE(buffer.HasReceivedInput());
}

} // namespace
