/*
 * Pins down the exact text that ToCompleteString builds from a caught error. Each test gives a
 * throwing callable to Written, which catches the error as std::exception and formats it while
 * still inside the handler. The whole string is then compared, so tabs, blank lines and the order
 * of nested errors all count.
 */
#include "framework/core/extensions/SystemExceptionExtensions.h"

#include "framework/core/extensions/AggregateError.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

using namespace Zemu::Extensions;

namespace
{

/// The error that throwing gives, caught as std::exception and written out.
template <class Throw>
std::string Written(Throw throwing, int tabs = 0)
{
    try
    {
        throwing();
    }
    catch (const std::exception& error)
    {
        return SystemExceptionExtensions::ToCompleteString(error, tabs);
    }
    // Reached only when the callable returns normally, so a forgotten throw shows up as a text
    // mismatch.
    return "nothing thrown";
}

TEST(SystemExceptionExtensions, WritesMessageSourceAndStackIndented)
{
    EXPECT_EQ(Written([] { throw std::runtime_error("disk full"); }, 2),
              "\t\tMessage: disk full\n\t\tSource: runtime_error\n\t\tStack: \n");
}

TEST(SystemExceptionExtensions, IndentsANestedErrorByOneTab)
{
    auto throwing = []
    {
        try
        {
            throw std::out_of_range("index 9");
        }
        catch (...)
        {
            // Must run inside the catch block, because it picks up the exception being handled as
            // the inner error of the new one.
            std::throw_with_nested(std::runtime_error("load failed"));
        }
    };
    EXPECT_EQ(Written(throwing), "Message: load failed\nSource: runtime_error\nStack: \n"
                                 "\n\tMessage: index 9\n\tSource: out_of_range\n\tStack: \n");
}

TEST(SystemExceptionExtensions, ListsEveryInnerErrorOfAnAggregate)
{
    auto throwing = []
    {
        throw AggregateError("two failed", {std::make_exception_ptr(std::invalid_argument("a")),
                                            std::make_exception_ptr(std::logic_error("b"))});
    };
    // Unlike a single nested error, the inner errors get a heading, and each block ends with a
    // blank line.
    EXPECT_EQ(Written(throwing), "Message: two failed\nSource: AggregateError\nStack: \n"
                                 "\nInner Exceptions:\n"
                                 "\tMessage: a\n\tSource: invalid_argument\n\tStack: \n\n"
                                 "\tMessage: b\n\tSource: logic_error\n\tStack: \n\n");
}

} // namespace
