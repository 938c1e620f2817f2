/*
 * Pins down how a DynamicValue remembers the C++ type it was built from. That type gives it its
 * name, decides whether a typed read succeeds and has to match before two values are equal. A
 * value that holds an engine object also follows that object's lifetime, which is why the last
 * test needs a Runtime.
 */
#include "engine/core/DynamicValue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

enum class Mode
{
    Off,
    On,
};

TEST(DynamicValue, KeepsItsKindAndNamesIt)
{
    EXPECT_EQ(DynamicValue().KindName(), "null");
    EXPECT_EQ(DynamicValue(3).KindName(), "Int32");
    EXPECT_EQ(DynamicValue(2.5f).KindName(), "Single");
    EXPECT_EQ(DynamicValue("x").KindName(), "String");
    EXPECT_EQ(DynamicValue(Vector3(1, 2, 3)).KindName(), "Vector3");
    EXPECT_EQ(DynamicValue(Color32{1, 2, 3, 4}).KindName(), "Color32");
    EXPECT_EQ(DynamicValue(Mode::On).KindName(), "Mode");
    EXPECT_EQ(DynamicValue(Mode::On).EnumValue<Mode>(), Mode::On);
    EXPECT_EQ(*DynamicValue(3).TryGet<int>(), 3);
    // The read does not convert: asking an int value for a float gives null, not 3.0.
    EXPECT_EQ(DynamicValue(3).TryGet<float>(), nullptr);
}

TEST(DynamicValue, AnEnumIsNotAnIntAndEnumsOfOtherTypesDiffer)
{
    enum class Other
    {
        A,
    };
    EXPECT_FALSE(DynamicValue(Mode::On).SameKind(DynamicValue(1)));
    // Both enumerators have the underlying value 0, so only their enum types tell them apart.
    EXPECT_FALSE(DynamicValue(Mode::Off).SameKind(DynamicValue(Other::A)));
    EXPECT_TRUE(DynamicValue(Mode::Off).SameKind(DynamicValue(Mode::On)));
    EXPECT_NE(DynamicValue(Mode::On), DynamicValue(1));
    EXPECT_EQ(DynamicValue(Vector2(1, 2)), DynamicValue(Vector2(1, 2)));
}

TEST(DynamicValue, ADestroyedObjectCountsAsNothing)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("o");
    DynamicValue value(static_cast<Object*>(object));
    // The value was given a plain Object pointer, so the name has to come from the object itself.
    EXPECT_EQ(value.KindName(), "SceneObject");
    EXPECT_FALSE(value.CountsAsNothing());
    Object::DestroyImmediate(object);
    EXPECT_TRUE(value.CountsAsNothing());
    EXPECT_EQ(value.ObjectValue(), nullptr);
    EXPECT_TRUE(DynamicValue().CountsAsNothing());
}

} // namespace
