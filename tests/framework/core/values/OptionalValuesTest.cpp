/*
 * Exercises wrappers that hold one of two forms or possibly no value, plus label queries and type
 * lookup by name. The wrappers are built directly and then read back, compared or changed. Where
 * fields are stored, a value goes through FieldCodec to JSON and back, with a small local context
 * standing in for object references. Change tests attach a handler first and then update the
 * localized string, so what the handler records shows whether the wrapper is still subscribed.
 */
#include "engine/base/MissingObjectError.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "framework/core/extensions/XLabelsExtensions.h"
#include "framework/core/localization/LocalizedString.h"
#include "framework/core/values/SingleOrList.h"
#include "framework/core/values/StringOrLocalized.h"
#include "framework/core/values/XLabels.h"
#include "framework/core/values/XNullable.h"
#include "framework/core/values/XOptional.h"
#include "framework/core/values/XTypeWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Zemu;

namespace
{

TEST(SingleOrList, YieldsTheDefaultTheItemOrAPick)
{
    // With nothing stored, a pick gives the item type's default instead of failing.
    EXPECT_EQ(SingleOrList<Color>().RandomItem(), Color(0, 0, 0, 0));
    SingleOrList<int> single(7);
    EXPECT_EQ(static_cast<int>(single), 7);
    EXPECT_EQ(single.ToString(), "Single, 7");

    // The fixed seed makes the picks repeat from run to run. With three items and 200 draws,
    // missing one by chance is practically impossible, so the set comparison shows that every item
    // can be picked.
    Random::InitState(3);
    SingleOrList<int> list(std::vector<int>{1, 2, 3});
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(list.RandomItem());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(list.ToString(), "List, 3");
    EXPECT_EQ(SingleOrList<int>(std::vector<int>{4}).RandomItem(), 4);
    // Replaces the three-item list, so the count drops to 1 and index 0 is the only one left.
    list.SetSingle(9);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.HasIndex(0));
    EXPECT_FALSE(list.HasIndex(1));
    // An empty wrapper reports itself as Single and prints NULL, not the 0 that an int would
    // default to.
    EXPECT_EQ(SingleOrList<int>().ToString(), "Single, NULL");
    EXPECT_EQ(TypeName::Of<SingleOrList<Color>>(), "SingleOrList<Color>");
}

TEST(XNullable, ReadingWhileEmptyFailsWithTheMessage)
{
    XNullable<int> value;
    try
    {
        (void)value.Value();
        // Reached only if Value() returned without throwing; an exception of another type would
        // pass the handler and fail the test as well.
        FAIL();
    }
    catch (const MissingObjectError& error)
    {
        EXPECT_STREQ(error.what(), "Value of XNullable is not assigned.");
    }
    // Zero counts as assigned: presence is tracked apart from the value. The target starts at 5 so
    // that applying 0 is visible.
    value.SetValue(0);
    EXPECT_TRUE(value.HasValue());
    EXPECT_EQ(value.Value(), 0);
    int target = 5;
    EXPECT_TRUE(value.TryApply(target));
    EXPECT_EQ(target, 0);
    value.Clear();
    EXPECT_FALSE(value.HasValue());
    EXPECT_FALSE(value.TryApply(target));
    EXPECT_FALSE(XNullable<int>(std::optional<int>()).ToNullable());
    EXPECT_EQ(XNullable<int>(std::optional<int>(4)).ToNullable(), 4);
}

TEST(XNullable, StoresItsFlagAndValue)
{
    // One object serves both codec directions. The references can be null because a float refers
    // to no object.
    struct Context : SerializeContext, DeserializeContext
    {
        nlohmann::json WriteReference(const Object*) override { return nullptr; }
        Object* ReadReference(const nlohmann::json&) override { return nullptr; }
    } context;
    nlohmann::json stored = FieldCodec<XNullable<float>>::Write(XNullable<float>(2.5f), context);
    EXPECT_EQ(stored, nlohmann::json({{"_hasValue", true}, {"_value", 2.5f}}));
    // Starts out empty, so the 2.5 can only have come from the stored fields.
    XNullable<float> read;
    FieldCodec<XNullable<float>>::Read(read, stored, context);
    EXPECT_EQ(read.ToNullable(), 2.5f);
}

TEST(XOptional, ADestroyedObjectIsNotAssigned)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("o");
    XOptional<SceneObject*> live(object);
    EXPECT_TRUE(live.HasValue());
    // Destruction alone makes HasValue false and Value null, for a raw pointer and a Ref alike.
    Object::Destroy(object);
    XOptional<SceneObject*> dead(object);
    EXPECT_FALSE(dead.HasValue());
    EXPECT_EQ(dead.Value(), nullptr);
    XOptional<Ref<SceneObject>> reference{Ref<SceneObject>(object)};
    EXPECT_FALSE(reference.HasValue());
}

TEST(StringOrLocalized, EqualityFollowsModeAndIdentity)
{
    auto shared = std::make_shared<Localization::LocalizedString>("menu_play");
    StringOrLocalized text("Play");
    EXPECT_TRUE(text == std::string("Play"));
    EXPECT_FALSE(text == shared);
    // Localized strings compare by instance: the same shared object is equal, while two objects
    // with the same key are not.
    EXPECT_TRUE(StringOrLocalized(shared) == StringOrLocalized(shared));
    EXPECT_FALSE(StringOrLocalized(shared) ==
                 StringOrLocalized(std::make_shared<Localization::LocalizedString>("menu_play")));
    EXPECT_EQ(StringOrLocalized(shared).LocaKey(), "menu_play");
    // Plain text has no key, which is reported as nullopt and not as an empty key.
    EXPECT_EQ(text.LocaKey(), std::nullopt);
}

TEST(StringOrLocalized, FollowsItsLocalizedStringUntilSetToText)
{
    auto shared = std::make_shared<Localization::LocalizedString>("menu_play");
    StringOrLocalized label(shared);
    std::vector<std::string> changes;
    label.OnLabelChanged.Add([&](StringOrLocalized::Mode mode, const std::string& text)
                             { changes.push_back(EnumInfo::ToString(mode) + ":" + text); });
    shared->Update();
    // Raises the event itself, once, and detaches the label from the shared string. The update
    // after it must therefore add no third entry.
    label.Set(std::string("Fixed"));
    shared->Update();
    EXPECT_THAT(changes, ::testing::ElementsAre("Localized:", "String:Fixed"));
}

TEST(StringOrLocalized, FollowsAgainAfterItsFieldsAreRead)
{
    StringOrLocalized original(std::make_shared<Localization::LocalizedString>("key"));
    struct Context : SerializeContext, DeserializeContext
    {
        nlohmann::json WriteReference(const Object*) override { return nullptr; }
        Object* ReadReference(const nlohmann::json&) override { return nullptr; }
    } context;
    StringOrLocalized read;
    // The localized string arrives through the codec here, not through the constructor, and must
    // still be followed. Exactly one change rules out both a missing and a doubled subscription.
    FieldCodec<StringOrLocalized>::Read(read, FieldCodec<StringOrLocalized>::Write(original, context),
                                        context);
    // Stops the test here on failure, because Localized() is dereferenced below.
    ASSERT_TRUE(read.IsLocalized());
    EXPECT_EQ(read.LocaKey(), "key");
    int changes = 0;
    read.OnLabelChanged.Add([&](StringOrLocalized::Mode, const std::string&) { ++changes; });
    read.Localized()->Update();
    EXPECT_EQ(changes, 1);
}

TEST(XLabels, AnswerNothingButAnEmptyAllQuery)
{
    Runtime runtime;
    SceneObject* bare = SceneObject::Create("bare");
    SceneObject* labelled = SceneObject::Create("labelled");
    labelled->AddComponent<XLabels>();
    using Zemu::Extensions::XLabelsExtensions;
    // Without an XLabels component the two queries differ: the all query answers true, the any
    // query false.
    EXPECT_TRUE(XLabelsExtensions::HasAllLabels(*bare, {"a"}));
    EXPECT_FALSE(XLabelsExtensions::HasAnyLabel(*bare, {"a"}));
    // With a component that carries no labels, an empty all query holds trivially, while asking
    // for "a" fails.
    EXPECT_TRUE(XLabelsExtensions::HasAllLabels(*labelled, {}));
    EXPECT_FALSE(XLabelsExtensions::HasAllLabels(*labelled, {"a"}));
    EXPECT_FALSE(XLabelsExtensions::HasLabel(*labelled, "a"));
}

TEST(XTypeWrapper, FindsDescribedTypesByName)
{
    // The result is dropped; the call makes sure XLabels is described before it is looked up by
    // name.
    TypeInfo::Of<XLabels>();
    EXPECT_EQ(XTypeWrapper("Zemu.XLabels").Type(), &TypeInfo::Of<XLabels>());
    EXPECT_EQ(XTypeWrapper("Nowhere.Nothing").Type(), nullptr);
}

} // namespace
