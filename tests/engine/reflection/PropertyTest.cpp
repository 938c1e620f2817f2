/*
 * Checks how properties are described, listed and turned into text. A property can be backed by a
 * member function, a data member or a lambda, and all three are read through the same ReadText
 * call. Base properties come before those of the derived type. The second test goes through the
 * kinds of value that ValueText can print, from null pointers and nested containers to types that
 * offer no text of their own.
 */
#include "engine/reflection/TypeInfo.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sample
{
enum class Mood
{
    Calm,
    Busy,
};
} // namespace Sample

// Registers the enumerators by name, so that a value prints as "Busy" and not as its number.
ENGINE_ENUM(Sample::Mood, Calm, Busy)

namespace
{

using Engine::FieldAccess;
using Engine::PropertyInfo;
using Engine::TypeInfo;
using ::testing::ElementsAre;

struct Base
{
    int level = 7;
    int Level() const { return level; }

    static void Describe(Engine::TypeBuilder<Base>& type) { type.Property("Level", &Base::Level); }
};

struct Derived : Base
{
    std::string title = "deep";

    static void Describe(Engine::TypeBuilder<Derived>& type)
    {
        // Title is backed by a data member and Doubled by a lambda that computes its value; with
        // level 3 it gives 3 * 2.5 = 7.5.
        type.Base<Base>()
            .Property("Title", &Derived::title, FieldAccess::Protected)
            .Property("Doubled", [](const Derived& self) { return self.level * 2.5f; });
    }
};

struct Named
{
    // ValueText uses this method when a type has it; Opaque has none and prints its bare type
    // name.
    std::string ToString() const { return "named"; }
};

struct Opaque
{
};

TEST(PropertyInfo, ListsBaseFirstAndReadsThroughAnyGetter)
{
    const TypeInfo& info = TypeInfo::Of<Derived>();
    std::vector<std::string> listed;
    for (const PropertyInfo* property : info.Properties())
        listed.push_back(property->Name() + ":" + property->TypeName());
    EXPECT_THAT(listed, ElementsAre("Level:Int32", "Title:String", "Doubled:Single"));
    // Level belongs to Base, so only Title and Doubled count as the type's own.
    EXPECT_THAT(info.OwnProperties(), ::testing::SizeIs(2));

    Derived value;
    value.level = 3;
    EXPECT_EQ(info.Property("Level")->ReadText(&value), "3");
    EXPECT_EQ(info.Property("Title")->ReadText(&value), "deep");
    EXPECT_EQ(info.Property("Doubled")->ReadText(&value), "7.5");
    EXPECT_EQ(info.Property("Level")->Access(), FieldAccess::Public);
    EXPECT_EQ(info.Property("Title")->Access(), FieldAccess::Protected);
    // An unknown name gives null, so callers have to check before reading.
    EXPECT_EQ(info.Property("Missing"), nullptr);
}

TEST(PropertyInfo, ValueTextsOfTheKindsOfValue)
{
    Engine::Runtime runtime;
    Engine::SceneObject* board = Engine::SceneObject::Create("Board");
    // The reference outlives its object: after DestroyImmediate it must print as "NULL", like a
    // null pointer.
    Engine::Ref<Engine::SceneObject> gone = Engine::SceneObject::Create("Gone");
    Engine::Object::DestroyImmediate(gone.Get());
    const char* noText = nullptr;

    // The texts are made while this array is built, so the runtime, the board and the destroyed
    // object have to exist before it. Containers print in brackets, a map entry as a pair in its
    // own brackets, and an empty optional as "NULL".
    const std::pair<std::string, std::string> cases[] = {
        {PropertyInfo::ValueText(std::string("as is")), "as is"},
        {PropertyInfo::ValueText(noText), "NULL"},
        {PropertyInfo::ValueText(true), "True"},
        {PropertyInfo::ValueText(0.1f), "0.1"},
        {PropertyInfo::ValueText(-12), "-12"},
        {PropertyInfo::ValueText(Sample::Mood::Busy), "Busy"},
        {PropertyInfo::ValueText(static_cast<Engine::Object*>(board)), "Board (SceneObject)"},
        {PropertyInfo::ValueText(gone), "NULL"},
        {PropertyInfo::ValueText(std::vector<std::optional<int>>{1, std::nullopt}), "[1, NULL]"},
        {PropertyInfo::ValueText(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "[[a, 1], [b, 2]]"},
        {PropertyInfo::ValueText(Engine::Vector2(1, 2)), "(1.00, 2.00)"},
        {PropertyInfo::ValueText(Engine::Vector3Int(1, -2, 3)), "(1, -2, 3)"},
        {PropertyInfo::ValueText(Engine::Color32(255, 0, 10, 255)), "(255, 0, 10, 255)"},
        {PropertyInfo::ValueText(Named()), "named"},
        {PropertyInfo::ValueText(Opaque()), "Opaque"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
