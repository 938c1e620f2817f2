/*
 * Checks that the visibility reported for a reflected field is the access given when the field was
 * described. The C++ members of Settings are all public, so the answers can come only from
 * Describe.
 */
#include "framework/core/extensions/FieldInfoExtensions.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"

#include <gtest/gtest.h>

using namespace Zemu::Extensions;
using Engine::FieldAccess;
using Zemu::AccessModifier;

namespace
{

struct Settings
{
    int hidden = 0;
    int shared = 0;
    int open = 0;

    static void Describe(Engine::TypeBuilder<Settings>& type)
    {
        // "hidden" is given no access, and the test expects it to count as private. The empty
        // braces fill the parameter that stands before the access.
        type.Field("hidden", &Settings::hidden)
            .Field("shared", &Settings::shared, {}, FieldAccess::Protected)
            .Field("open", &Settings::open, {}, FieldAccess::Public);
    }
};

TEST(FieldInfoExtensions, VisibilityFollowsTheDeclaredAccess)
{
    const Engine::TypeInfo& info = Engine::TypeInfo::Of<Settings>();
    EXPECT_EQ(FieldInfoExtensions::GetVisibility(*info.Field("hidden")), AccessModifier::Private);
    EXPECT_EQ(FieldInfoExtensions::GetVisibility(*info.Field("shared")), AccessModifier::Protected);
    EXPECT_EQ(FieldInfoExtensions::GetVisibility(*info.Field("open")), AccessModifier::Public);
}

} // namespace
