/*
 * Checks the printed names of C++ types in three forms: bare, with template arguments, and
 * qualified with namespaces and enclosing classes. A table pairs each type with its expected
 * names, and every row is tested both through the template functions, which know the type at
 * compile time, and through a std::type_index at run time. The sample types give the name parser
 * hard cases such as nested templates, anonymous namespaces, empty packs and types declared inside
 * functions.
 */
#include "engine/base/TypeName.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Engine;

namespace TypeNameTests
{
struct Color
{
};
// Its nested types show where the outer arguments go: Inner prints bare as Inner, but qualified as
// TypeNameTests.SingleOrList<Int32>.Inner.
template <class T>
struct SingleOrList
{
    struct Inner
    {
    };
    template <class U>
    struct Deep
    {
    };
};
template <class A, class B>
struct Pair
{
};
template <long N>
struct Fixed
{
};
// With no arguments the name must come out as Pack, without an empty pair of brackets.
template <class... T>
struct Pack
{
};
namespace UI
{
struct ScrollList
{
};
} // namespace UI
namespace
{
// The anonymous namespace leaves no trace in the qualified name, which is TypeNameTests.Hidden.
struct Hidden
{
};
} // namespace

// The virtual destructor makes the type polymorphic; without it typeid on a Shape reference would
// name Shape and not the object's real type.
struct Shape
{
    virtual ~Shape() = default;
};
struct Circle : Shape
{
};

struct Key
{
};
// Filled only when the operator below runs, because its local type cannot be named from outside.
std::string g_localName;
/// Records the name of a type declared inside an operator, whose name holds brackets of its own.
inline bool operator<(Key, Key)
{
    struct Local
    {
    };
    g_localName = TypeName::BareOf<Local>();
    return false;
}
} // namespace TypeNameTests

namespace
{

using namespace TypeNameTests;

// The expected names stand beside those computed at compile time, since the type itself is lost
// once the row is stored and only its type_index remains.
struct Row
{
    const char* label;
    std::type_index type;
    std::string bare;
    std::string generic;
    std::string qualified;
    std::string compileTimeBare;
    std::string compileTimeGeneric;
    std::string compileTimeQualified;
};

// Must be called with the type spelled out, as no argument carries it. typeid drops references and
// outer const, so Color& is looked up as Color at run time.
template <class T>
Row Expect(const char* label, std::string bare, std::string generic, std::string qualified)
{
    return {label,
            typeid(T),
            std::move(bare),
            std::move(generic),
            std::move(qualified),
            TypeName::BareOf<T>(),
            TypeName::Of<T>(),
            TypeName::QualifiedOf<T>()};
}

// A type local to a function template has the template's own arguments in its full name, and these
// must not leak into the bare one.
template <class T>
std::string LocalInTemplate()
{
    struct Local
    {
    };
    return TypeName::BareOf<Local>();
}

TEST(TypeName, NamesReadAsThePlatformPrintsThem)
{
    // Standard containers take the names List, Dictionary and HashSet, and both map kinds share
    // one. Pointers, references and unique_ptr read as the type they lead to. A std::function
    // returning void is an Action; any other is a Func with its result last, so bool(Color)
    // becomes Func<Color, Boolean>. The long row expects Int64 and so holds where long has 64
    // bits.
    const Row rows[] = {
        Expect<bool>("bool", "Boolean", "Boolean", "Boolean"),
        Expect<char>("char", "Char", "Char", "Char"),
        Expect<signed char>("signed char", "SByte", "SByte", "SByte"),
        Expect<std::uint8_t>("uint8_t", "Byte", "Byte", "Byte"),
        Expect<short>("short", "Int16", "Int16", "Int16"),
        Expect<unsigned short>("unsigned short", "UInt16", "UInt16", "UInt16"),
        Expect<int>("int", "Int32", "Int32", "Int32"),
        Expect<unsigned>("unsigned", "UInt32", "UInt32", "UInt32"),
        Expect<long>("long", "Int64", "Int64", "Int64"),
        Expect<long long>("long long", "Int64", "Int64", "Int64"),
        Expect<unsigned long long>("unsigned long long", "UInt64", "UInt64", "UInt64"),
        Expect<float>("float", "Single", "Single", "Single"),
        Expect<double>("double", "Double", "Double", "Double"),
        Expect<void>("void", "Void", "Void", "Void"),
        Expect<std::string>("string", "String", "String", "String"),
        Expect<std::vector<int>>("vector", "List", "List<Int32>", "List<Int32>"),
        Expect<std::map<std::string, std::vector<float>>>(
            "map", "Dictionary", "Dictionary<String, List<Single>>", "Dictionary<String, List<Single>>"),
        Expect<std::unordered_map<int, Color>>("unordered_map", "Dictionary", "Dictionary<Int32, Color>",
                                               "Dictionary<Int32, TypeNameTests.Color>"),
        Expect<std::set<double>>("set", "HashSet", "HashSet<Double>", "HashSet<Double>"),
        Expect<std::unordered_set<std::string>>("unordered_set", "HashSet", "HashSet<String>",
                                                "HashSet<String>"),
        Expect<std::function<void()>>("function void()", "Action", "Action", "Action"),
        Expect<std::function<void(int, float)>>("function void(int, float)", "Action",
                                                "Action<Int32, Single>", "Action<Int32, Single>"),
        Expect<std::function<bool(Color)>>("function bool(Color)", "Func", "Func<Color, Boolean>",
                                           "Func<TypeNameTests.Color, Boolean>"),
        Expect<int[3]>("array", "Int32[]", "Int32[]", "Int32[]"),
        Expect<std::vector<Color>[2]>("array of lists", "List[]", "List<Color>[]",
                                      "List<TypeNameTests.Color>[]"),
        Expect<const Color*>("pointer", "Color", "Color", "TypeNameTests.Color"),
        Expect<Color&>("reference", "Color", "Color", "TypeNameTests.Color"),
        Expect<std::unique_ptr<Color>>("unique_ptr", "Color", "Color", "TypeNameTests.Color"),
        Expect<SingleOrList<Color>>("template", "SingleOrList", "SingleOrList<Color>",
                                    "TypeNameTests.SingleOrList<TypeNameTests.Color>"),
        Expect<SingleOrList<int>::Inner>("nested class of a template", "Inner", "Inner",
                                         "TypeNameTests.SingleOrList<Int32>.Inner"),
        Expect<SingleOrList<int>::Deep<float>>("nested template", "Deep", "Deep<Single>",
                                               "TypeNameTests.SingleOrList<Int32>.Deep<Single>"),
        Expect<Pair<SingleOrList<Color>, std::vector<Pair<int, bool>>>>(
            "nested arguments", "Pair", "Pair<SingleOrList<Color>, List<Pair<Int32, Boolean>>>",
            "TypeNameTests.Pair<TypeNameTests.SingleOrList<TypeNameTests.Color>, "
            "List<TypeNameTests.Pair<Int32, Boolean>>>"),
        Expect<Pair<const int*, std::function<void(int)>>>("pointer and delegate arguments", "Pair",
                                                           "Pair<Int32, Action<Int32>>",
                                                           "TypeNameTests.Pair<Int32, Action<Int32>>"),
        Expect<UI::ScrollList>("nested namespace", "ScrollList", "ScrollList", "TypeNameTests.UI.ScrollList"),
        Expect<Hidden>("anonymous namespace", "Hidden", "Hidden", "TypeNameTests.Hidden"),
        Expect<Fixed<-2>>("non-type argument", "Fixed", "Fixed<-2>", "TypeNameTests.Fixed<-2>"),
        Expect<Pack<>>("empty argument pack", "Pack", "Pack", "TypeNameTests.Pack"),
        Expect<Ref<Object>>("engine template", "Ref", "Ref<Object>", "Engine.Ref<Engine.Object>"),
        Expect<std::pair<int, std::string>>("other std template", "pair", "pair<Int32, String>",
                                            "std.pair<Int32, String>"),
    };
    for (const Row& row : rows)
    {
        // Adds the row's label to a failure, which would otherwise point at the same line for
        // every type.
        SCOPED_TRACE(row.label);
        EXPECT_EQ(TypeName::BareOf(row.type), row.bare);
        EXPECT_EQ(TypeName::Of(row.type), row.generic);
        EXPECT_EQ(TypeName::QualifiedOf(row.type), row.qualified);
        // The same expectations again for the compile-time path, so the two ways of asking cannot
        // drift apart.
        EXPECT_EQ(row.compileTimeBare, row.bare);
        EXPECT_EQ(row.compileTimeGeneric, row.generic);
        EXPECT_EQ(row.compileTimeQualified, row.qualified);
    }
}

TEST(TypeName, RunTimeTypeOfAnObjectNamesItsDynamicType)
{
    Circle circle;
    // The reference has the static type Shape, yet the name must follow the object behind it.
    const Shape& shape = circle;
    EXPECT_EQ(TypeName::Of(typeid(shape)), "Circle");
    EXPECT_EQ(TypeName::QualifiedOf(std::type_index(typeid(shape))), "TypeNameTests.Circle");
}

TEST(TypeName, TypesDeclaredInsideFunctionsKeepTheirOwnName)
{
    struct Local
    {
    };
    auto lambda = [] {};
    EXPECT_EQ(TypeName::BareOf<Local>(), "Local");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((TypeName::Of<Pair<Local, int>>()), "Pair<Local, Int32>");
    // Only the ending is compared: TestBody is the method GoogleTest generates for the test, and
    // the class name before it is GoogleTest's affair.
    EXPECT_TRUE(TypeName::QualifiedOf<Local>().ends_with(".TestBody.Local"))
        << TypeName::QualifiedOf<Local>();
    EXPECT_EQ(LocalInTemplate<std::vector<int>>(), "Local");
    (void)(Key{} < Key{});
    // The comparison just above ran the operator, whose name contains a bracket that must not be
    // taken for the start of template arguments.
    EXPECT_EQ(g_localName, "Local");
    // A lambda's type has no name fixed by the language, so the test asks only for some text.
    EXPECT_FALSE(TypeName::Of<decltype(lambda)>().empty());
}

} // namespace
