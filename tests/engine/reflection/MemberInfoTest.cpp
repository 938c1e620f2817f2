/*
 * Looks up fields and properties at run time, filters them by flags, and reads and writes them
 * through boxed values. Leaf derives from Base, and their members differ in access and in being
 * static or not, so each flag combination selects a different list. The value tests then go
 * through the same lookups to change a real object and the shared static.
 */
#include "engine/reflection/MemberInfo.h"

#include "engine/reflection/FieldCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;

struct Base
{
    int shown = 1;
    int secret = 2;
    int guarded = 3;

    static void Describe(TypeBuilder<Base>& type)
    {
        // A field given no access counts as private, which is why "secret" never appears among the
        // members of the derived type.
        type.Field("shown", &Base::shown, {}, FieldAccess::Public)
            .Field("secret", &Base::secret)
            .Field("guarded", &Base::guarded, {}, FieldAccess::Protected);
    }
};

struct Leaf : Base
{
    // Shared by the static field "count" and the static property "Count", so a write through one
    // is seen through the other. The test leaves it at 11.
    static inline int s_count = 7;
    int own = 4;
    std::string name = "leaf";

    const std::string& Name() const { return name; }
    // The added mark shows that a write went through this setter and not straight to the member:
    // "oak" reads back as "oak!".
    void SetName(const std::string& value) { name = value + "!"; }

    static void Describe(TypeBuilder<Leaf>& type)
    {
        type.Base<Base>()
            .Field("own", &Leaf::own, {}, FieldAccess::Public)
            .StaticField("count", &Leaf::s_count, FieldAccess::Public)
            .Property("Name", &Leaf::Name, &Leaf::SetName)
            .StaticProperty(
                "Count", [] { return s_count; }, [](int value) { s_count = value; });
    }
};

std::vector<std::string> Names(const std::vector<MemberInfo>& members)
{
    std::vector<std::string> names;
    for (const MemberInfo& member : members)
        names.push_back(member.Name());
    return names;
}

TEST(MemberInfo, ListsOwnMembersFirstAndInheritsNoPrivateOrStaticOnes)
{
    const TypeInfo& leaf = TypeInfo::Of<Leaf>();
    // The type's own members come before inherited ones, so "own" precedes "shown".
    EXPECT_EQ(Names(MemberInfo::FieldsOf(leaf, MemberFlags::Instance | MemberFlags::Public)),
              (std::vector<std::string>{"own", "shown"}));
    // NonPublic covers private and protected, but of the inherited members only the protected one
    // is listed.
    EXPECT_EQ(Names(MemberInfo::FieldsOf(leaf, MemberFlags::Instance | MemberFlags::NonPublic)),
              std::vector<std::string>{"guarded"});
    EXPECT_EQ(Names(MemberInfo::FieldsOf(leaf, MemberFlags::Static | MemberFlags::Public)),
              std::vector<std::string>{"count"});
    EXPECT_EQ(Names(MemberInfo::PropertiesOf(leaf, MemberFlags::Static | MemberFlags::Public)),
              std::vector<std::string>{"Count"});
    // An inherited member reports the type that described it, not the type it was looked up on.
    EXPECT_EQ(MemberInfo::Find(leaf, "shown").DeclaringType(), &TypeInfo::Of<Base>());
    EXPECT_FALSE(MemberInfo::Find(leaf, "secret"));
}

TEST(MemberInfo, GetsAndSetsThroughBoxedValues)
{
    Leaf leaf;
    const TypeInfo& type = TypeInfo::Of<Leaf>();
    MemberInfo own = MemberInfo::Find(type, "own");
    EXPECT_EQ(own.GetValue(&leaf), BoxedValue(4));
    EXPECT_TRUE(own.SetValue(&leaf, 9));
    // A float is not converted to an int: the write returns false and the 9 stays.
    EXPECT_FALSE(own.SetValue(&leaf, 1.5f));
    EXPECT_EQ(leaf.own, 9);
    // An empty box is accepted for a value type and resets it to zero.
    EXPECT_TRUE(own.SetValue(&leaf, BoxedValue()));
    EXPECT_EQ(leaf.own, 0);

    MemberInfo name = MemberInfo::Find(type, "Name");
    EXPECT_TRUE(name.SetValue(&leaf, std::string("oak")));
    EXPECT_EQ(name.GetValue(&leaf), BoxedValue("oak!"));

    MemberInfo count = MemberInfo::PropertiesOf(type, MemberFlags::Static | MemberFlags::Public)[0];
    // Static members need no object, so null is passed as the target.
    EXPECT_TRUE(count.SetValue(nullptr, 11));
    EXPECT_EQ(MemberInfo::FieldsOf(type, MemberFlags::Static | MemberFlags::Public)[0].GetValue(nullptr),
              BoxedValue(11));
    EXPECT_TRUE(count.IsStatic());
}

TEST(BoxedValue, ComparesByTypeAndValueAndPrintsItsValue)
{
    EXPECT_EQ(BoxedValue(), BoxedValue());
    EXPECT_NE(BoxedValue(1), BoxedValue());
    // Equal numbers of different types are not equal, because the type is compared as well.
    EXPECT_NE(BoxedValue(1), BoxedValue(1.0f));
    EXPECT_EQ(BoxedValue(std::vector<int>{1, 2}), BoxedValue(std::vector<int>{1, 2}));
    EXPECT_EQ(BoxedValue(1.5f).Text(), "1.5");
    EXPECT_EQ(BoxedValue(true).Text(), "True");
    EXPECT_EQ(BoxedValue(2).TypeName(), "Int32");
}

} // namespace
