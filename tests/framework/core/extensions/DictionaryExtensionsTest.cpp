/*
 * Checks map helpers that insert a value for a missing key, build that value with a factory, or
 * modify a stored value, on both std::map and std::unordered_map. Refusals are judged by text:
 * ArgumentError runs a call and hands back the message of the exception, which either names the
 * bad parameter or states the problem. Several cases pass two bad arguments at once, so the
 * expected message also fixes the order of the checks.
 */
#include "framework/core/extensions/DictionaryExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

using namespace Engine;
using namespace Zemu::Extensions;

namespace
{

class Owner : public Behaviour
{
public:
    static void Describe(TypeBuilder<Owner>& type) { type.Base<Behaviour>(); }
};

/// The message of the std::invalid_argument that call throws, or "none".
std::string ArgumentError(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::invalid_argument& error)
    {
        return error.what();
    }
    return "none";
}

TEST(DictionaryExtensions, GetOrInsertValueAddsOnlyMissingKeys)
{
    std::map<std::string, int> counts{{"a", 4}};
    EXPECT_EQ(DictionaryExtensions::GetOrInsertValue(counts, "a", 9), 4);
    // With no default given, the missing key gets 0, and that 0 is stored as well as returned.
    EXPECT_EQ(DictionaryExtensions::GetOrInsertValue(counts, "b"), 0);
    EXPECT_EQ(DictionaryExtensions::GetOrInsertValue(counts, "c", 7), 7);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 4}, {"b", 0}, {"c", 7}}));
}

TEST(DictionaryExtensions, GetOrInsertValueRunsTheFactoryOnlyForAMissingKey)
{
    std::unordered_map<int, std::shared_ptr<std::string>> names;
    int calls = 0;
    // The counter is part of the text, so "made 1" and calls == 1 together show that the second
    // lookup returned the stored pointer.
    auto make = [&] { return std::make_shared<std::string>("made " + std::to_string(++calls)); };
    std::shared_ptr<std::string> first = DictionaryExtensions::GetOrInsertValue(names, 1, make);
    std::shared_ptr<std::string> again = DictionaryExtensions::GetOrInsertValue(names, 1, make);
    EXPECT_EQ(*first, "made 1");
    EXPECT_EQ(again, first);
    EXPECT_EQ(calls, 1);
    // Key 1 is already present, yet the empty factory is still refused.
    std::function<std::shared_ptr<std::string>()> missing;
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::GetOrInsertValue(names, 1, missing); }), "newValue");
}

TEST(DictionaryExtensions, ModifyValueChangesPresentKeysOnly)
{
    std::map<std::string, int> counts{{"a", 4}};
    EXPECT_EQ(DictionaryExtensions::ModifyValue(counts, "a", [](int n) { return n * 2; }), 8);
    // "b" is missing, so the modifier starts from the default 0 and stores 1. The next call finds
    // that 1 and stores 2.
    EXPECT_EQ(DictionaryExtensions::ModifyValueEnsured(
                  counts, "b", [](int n) { return n + 1; }, 0),
              1);
    EXPECT_EQ(DictionaryExtensions::ModifyValueEnsured(counts, "b", [](int n) { return n + 1; }), 2);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 8}, {"b", 2}}));
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::ModifyValue(counts, "z", [](int n) { return n; }); }),
              "key is not in the dictionary.");
    std::function<int(int)> missing;
    // "z" is missing as well, but the modifier is checked before the key is looked up.
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::ModifyValue(counts, "z", missing); }),
              "valueModifier");
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::ModifyValueEnsured(counts, "z", missing); }),
              "valueModifier");
    // The refused ModifyValueEnsured call must not leave a default entry behind.
    EXPECT_EQ(counts.count("z"), 0u);
}

TEST(DictionaryExtensions, NullAndDestroyedKeysAreRefused)
{
    Runtime runtime;
    Owner* owner = SceneObject::Create("owner")->AddComponent<Owner>();
    std::map<Owner*, int> scores{{owner, 1}};
    // The pointer stays non-null and stays in the map; the key is refused because its object was
    // destroyed.
    Object::Destroy(owner);
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::GetOrInsertValue(scores, nullptr); }), "key");
    EXPECT_EQ(
        ArgumentError([&] { DictionaryExtensions::ModifyValue(scores, owner, [](int n) { return n; }); }),
        "key");
    // Key and modifier are both bad here, and the key is reported first.
    std::function<int(int)> missing;
    EXPECT_EQ(ArgumentError([&] { DictionaryExtensions::ModifyValueEnsured(scores, nullptr, missing); }),
              "key");
}

} // namespace
