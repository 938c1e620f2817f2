/*
 * Checks that ClassToString leaves a field marked with the Secret attribute out of its text, name
 * and value alike. The fields around it must still appear in the order in which Describe adds
 * them.
 */
#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/base/FieldAttribute.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Zemu::Helpers::ZemuLogger;

struct Account
{
    std::string user = "ada";
    std::string password = "hunter2";
    int level = 3;

    static void Describe(Engine::TypeBuilder<Account>& type)
    {
        // The level carries an attribute too, Range, and is still listed: it is Secret that hides
        // a field, not having an attribute.
        type.Field("user", &Account::user, {}, Engine::FieldAccess::Public)
            .Field("password", &Account::password, {Engine::FieldAttribute{"Secret", {}}},
                   Engine::FieldAccess::Public)
            .Field("level", &Account::level, {Engine::FieldAttribute{"Range", "0,10"}});
    }
};

TEST(ZemuLoggerClassToString, LeavesOutFieldsMarkedSecret)
{
    EXPECT_EQ(ZemuLogger::ClassToString(Account()), "<b>Account:</b>\n"
                                                    "<b>--- Fields -----------------</b>\n"
                                                    "user - ada\n"
                                                    "level - 3\n"
                                                    "<b>--- Properties -------------</b>\n");
}

} // namespace
