#include "engine/reflection/TypeInfo.h"

#include <gtest/gtest.h>

namespace
{

namespace Other
{
/// Shares its bare name with the class below and is described first.
struct LookupTwin
{
    static void Describe(Engine::TypeBuilder<LookupTwin>&) {}
};
} // namespace Other

struct LookupTwin
{
    static void Describe(Engine::TypeBuilder<LookupTwin>&) {}
};

TEST(TypeInfo, AQualifiedNameWinsOverAnotherTypesBareName)
{
    const Engine::TypeInfo& namespaced = Engine::TypeInfo::Of<Other::LookupTwin>();
    const Engine::TypeInfo& plain = Engine::TypeInfo::Of<LookupTwin>();
    EXPECT_EQ(Engine::TypeInfo::Find("LookupTwin"), &plain);
    EXPECT_EQ(Engine::TypeInfo::Find("Other.LookupTwin"), &namespaced);
}

} // namespace
