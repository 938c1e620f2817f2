/*
 * Checks an asset that lists other assets by ID and path and loads them on request. The fixture
 * writes asset files into a temporary folder and points the asset root at it, so the tests go
 * through the engine's own resource loading. Entries are found by ID, index, name, object or type,
 * or picked at random. Failed loads give null or are skipped, with log messages that some tests
 * compare in order, while asking for too many random items throws.
 */
#include "framework/services/collections/ScriptableList.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/TextAsset.h"
#include "engine/math/Random.h"
#include "engine/reflection/FieldCodec.h"

#include "support/ServicesFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace
{

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Zemu::Collections::ScriptableList;

/// A packed data asset that lists hold.
class Prop : public Engine::DataAsset
{
public:
    // The name "size" is the key that the asset files of the fixture use under "fields".
    static void Describe(Engine::TypeBuilder<Prop>& type)
    {
        type.Base<Engine::DataAsset>().Field("size", &Prop::size);
    }
    int size = 0;
};

/// Props Crate, Barrel and Box, a text Note, and the lists "Props" (IDs 5 Crate, 6 Barrel, 7 Note, 8 without
/// a path, 9 a missing file), "Trio" (5 Crate, 6 Barrel, 7 Box) and "Others" (42 Box), in an asset folder of
/// the test's own.
class ScriptableListTest : public Support::ServicesFixture
{
protected:
    ScriptableListTest()
    {
        Engine::TypeInfo::Of<Prop>();
        Write("Items/Crate.asset", R"({"type": "Prop", "fields": {"size": 1}})");
        Write("Items/Barrel.asset", R"({"type": "Prop", "fields": {"size": 2}})");
        Write("Items/Box.asset", R"({"type": "Prop", "fields": {"size": 3}})");
        Write("Items/Note.txt", "a note");
        WriteList("Props", {{5, "Assets/Resources/Items/Crate.asset"},
                            {6, "Assets/Resources/Items/Barrel.asset"},
                            {7, "Assets/Resources/Items/Note.txt"},
                            {8, ""},
                            {9, "Assets/Resources/Items/Missing.asset"}});
        // Box is listed with backslashes so that file names and loading are checked for both
        // separators.
        WriteList("Trio", {{5, "Assets/Resources/Items/Crate.asset"},
                           {6, "Assets/Resources/Items/Barrel.asset"},
                           {7, "Assets\\Resources\\Items\\Box.asset"}});
        WriteList("Others", {{42, "Assets/Resources/Items/Box.asset"}});
        WriteList("Empty", {});
        Engine::AssetFolders::SetRoot(assets.Path().string());
    }
    // Unloads while the root still points at the test's folder, then resets the root before the
    // assets member is destroyed.
    ~ScriptableListTest() override
    {
        Engine::Resources::UnloadUnusedAssets();
        Engine::AssetFolders::SetRoot({});
    }

    // Paths are relative to Resources. A failed assertion returns from Write alone, so the
    // constructor carries on with the next file.
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = assets.Path() / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(file.string(), text));
    }
    // Each pair becomes an object with _id and _path inside _wrappers, the stored form that Load
    // reads back into a ScriptableList.
    void WriteList(const std::string& name, const std::vector<std::pair<int, std::string>>& entries)
    {
        nlohmann::json wrappers = nlohmann::json::array();
        for (const auto& [id, path] : entries)
            wrappers.push_back({{"_id", id}, {"_path", path}});
        nlohmann::json list = {{"type", "Zemu.Collections.ScriptableList"},
                               {"fields", {{"_wrappers", wrappers}}}};
        Write("Lists/" + name + ".asset", list.dump());
    }
    // A reference cannot be null, so a list that fails to load throws with its name and ends the
    // test there.
    static ScriptableList& List(const std::string& name)
    {
        auto* list = Engine::Resources::Load<ScriptableList>("Lists/" + name);
        if (!list)
            throw std::runtime_error("no list " + name);
        return *list;
    }
    // Tests compare these pointers with what a list returns, which works because loading the same
    // asset again gives the same object.
    static Prop* Item(const std::string& name) { return Engine::Resources::Load<Prop>("Items/" + name); }

    Support::TempFolder assets{"lists"};
};

TEST_F(ScriptableListTest, NamesItsEntriesByTheirFiles)
{
    ScriptableList& trio = List("Trio");
    EXPECT_EQ(trio.Amount(), 3);
    EXPECT_FALSE(trio.IsEmpty());
    EXPECT_TRUE(List("Empty").IsEmpty());
    EXPECT_THAT(trio.GetFileNames(true), ElementsAre("Crate.asset", "Barrel.asset", "Box.asset"));
    EXPECT_THAT(trio.GetFileNames(), ElementsAre("Crate", "Barrel", "Box"));
    EXPECT_EQ(trio.GetIdByName("Crate"), 5);
    // The lookup ignores a "(Copy)" suffix and surrounding spaces, but not letter case.
    EXPECT_EQ(trio.GetIdByName("Crate (Copy)"), 5);
    EXPECT_EQ(trio.GetIdByName("  Crate "), 5);
    EXPECT_EQ(trio.GetIdByName("crate"), std::nullopt);
    EXPECT_EQ(trio.GetIdByName(std::nullopt), std::nullopt);
}

TEST_F(ScriptableListTest, LoadsByIdIndexAndObject)
{
    ScriptableList& props = List("Props");
    EXPECT_EQ(props.LoadResourceById<Prop>(6), Item("Barrel"));
    EXPECT_EQ(props.LoadResourceByIndex<Prop>(0), Item("Crate"));
    EXPECT_EQ(props.GetIdByObject(Item("Barrel")), 6);
    // The note loads when asked for as a plain Asset; asking for it as a Prop fails below.
    EXPECT_NE(dynamic_cast<Engine::TextAsset*>(props.LoadResourceById<Engine::Asset>(7)), nullptr);

    // Capture starts after the loads that succeed. The five failing calls leave seven messages: ID
    // 8 and ID 7 log two each, the others one.
    Engine::LogCapture log;
    EXPECT_EQ(props.LoadResourceById<Prop>(99), nullptr);
    EXPECT_EQ(props.LoadResourceByIndex<Prop>(-1), nullptr);
    EXPECT_EQ(props.LoadResourceByIndex<Prop>(5), nullptr);
    EXPECT_EQ(props.LoadResourceById<Prop>(8), nullptr);
    EXPECT_EQ(props.LoadResourceById<Prop>(7), nullptr);
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("ScriptableList: : 'Props' does not contain an entry with ID '99'",
                    "ScriptableList: : Index -1 would be out of bounds (Amount 5).",
                    "ScriptableList: : Index 5 would be out of bounds (Amount 5).",
                    testing::StartsWith("Can't trim"),
                    "ScriptableList: : The engine object with ID '8' in list 'Props' does not define a path.",
                    "Resources: there is no resource at 'Items/Note'.",
                    "ScriptableList: : There is no engine object of type 'Prop' as listed in 'Props' with "
                    "ID '7'.\n Path: 'Assets/Resources/Items/Note.txt'"));
}

TEST_F(ScriptableListTest, TypedSearchesSkipWhatLoadsNothing)
{
    // ID 7 is of another type, 8 has no path and 9 has no file, so two props remain; the missing
    // path is noted at Info level.
    ScriptableList& props = List("Props");
    Engine::LogCapture log;
    EXPECT_THAT(props.GetAllWithType<Prop>(), ElementsAre(Item("Crate"), Item("Barrel")));
    EXPECT_THAT(log.Messages(Engine::LogLevel::Info),
                ElementsAre("ScriptableList: : Missing path found in list 'Props'."));
    EXPECT_THAT(props.GetAllWithTypeIncludeID<Prop>(),
                ElementsAre(std::pair{5, Item("Crate")}, std::pair{6, Item("Barrel")}));
    auto large = [](Prop* prop) { return prop->size > 1; };
    EXPECT_EQ(props.FirstOrDefault<Prop>(large), Item("Barrel"));
    EXPECT_EQ(props.FirstOrDefault<Prop>(), Item("Crate"));
    // With no match the pair is 0 and null, so the pointer tells that nothing was found.
    EXPECT_EQ(props.FirstOrDefaultIncludeID<Prop>([](Prop* prop) { return prop->size > 5; }),
              (std::pair<int, Prop*>{0, nullptr}));
    EXPECT_THAT(props.WhereIncludeID<Prop>(large), ElementsAre(std::pair{6, Item("Barrel")}));
    EXPECT_THAT(List("Trio").Where<Prop>(large), ElementsAre(Item("Barrel"), Item("Box")));
}

TEST_F(ScriptableListTest, RandomPicksLeaveTheExcludedIdsOut)
{
    Engine::Random::InitState(3);
    ScriptableList& trio = List("Trio");
    // With Crate excluded two items are left, which can come in two orders; both must turn up
    // within the 20 draws.
    std::set<std::vector<Prop*>> orders;
    for (int i = 0; i < 20; ++i)
    {
        std::vector<Prop*> picked = trio.GetRandom<Prop>(2, {5});
        EXPECT_THAT(picked, UnorderedElementsAre(Item("Barrel"), Item("Box")));
        orders.insert(picked);
    }
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_EQ(trio.GetRandomOneIncludeID<Prop>({5, 7}), (std::pair<int, Prop*>{6, Item("Barrel")}));
    EXPECT_EQ(trio.GetRandomOne({5, 6}), Item("Box"));
    EXPECT_EQ(trio.GetRandom(3).size(), 3u);

    EXPECT_EQ(trio.GetRandomOne<Prop>({5, 6, 7}), nullptr);
    EXPECT_EQ(List("Empty").GetRandomOneIncludeID(), (std::pair<int, Engine::Asset*>{0, nullptr}));
    // Two items remain after excluding Barrel, so a request for three throws, while GetRandomOne
    // gives null when nothing is left.
    EXPECT_THROW((void)trio.GetRandom<Prop>(3, {6}), std::invalid_argument);
    EXPECT_THROW((void)List("Empty").GetRandomIncludeID(1), std::invalid_argument);
}

TEST_F(ScriptableListTest, AnyListOfTheResourcesFindsAnId)
{
    Engine::LogCapture log;
    EXPECT_EQ(ScriptableList::GetAnyWithId(42), Item("Box"));
    // The one warning shows the search asking Empty first and stopping at Others, since Props and
    // Trio lack the ID and would have warned too.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                ElementsAre("ScriptableList: : 'Empty' does not contain an entry with ID '42'"));
    EXPECT_EQ(ScriptableList::GetAnyWithId(1000), nullptr);
}

} // namespace
