/*
 * Tests data assets: objects whose described fields are stored as JSON in the resources folder and
 * which can refer to each other by path. The fixture describes its types, writes a small set of
 * palettes, items and catalogs, and sets the folder as root. Loading one asset also loads those it
 * refers to, and all references to a path share one instance. The tests follow that sharing
 * through scenes, copies, unloading and folder listings, and end with a table of faulty files and
 * the errors they give.
 */
#include "engine/files/DataAsset.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/registration/EngineTypes.h"
#include "engine/scene/SceneFile.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

class Palette : public DataAsset
{
public:
    static void Describe(TypeBuilder<Palette>& type)
    {
        type.Base<DataAsset>().Field("title", &Palette::title).Field("sizes", &Palette::sizes);
    }
    std::string title;
    std::vector<int> sizes;
    // Not a described field, so it stays out of the stored form and just counts how often the hook
    // below ran on this instance.
    int afterLoadCalls = 0;

    void OnAfterLoad() override { ++afterLoadCalls; }
};

class Item : public DataAsset
{
public:
    static void Describe(TypeBuilder<Item>& type)
    {
        // The attribute marks _uid as the unique id. A file that leaves it out gets one made from
        // its path: Shop/Blue becomes "Shop_Blue".
        type.Base<DataAsset>()
            .Field("_uid", &Item::uid, {{DataAsset::UNIQUE_ID, {}}})
            .Field("price", &Item::price)
            .Field("palette", &Item::palette);
    }
    std::string uid;
    int price = 0;
    Ref<Palette> palette;
};

/// Refers to another catalog, itself in the looping file.
class Catalog : public DataAsset
{
public:
    static void Describe(TypeBuilder<Catalog>& type)
    {
        type.Base<DataAsset>().Field("items", &Catalog::items).Field("next", &Catalog::next);
    }
    std::vector<Ref<Item>> items;
    Ref<Catalog> next;
};

// Serves both as a component that refers to a palette and, among the faulty files, as a known type
// that is no data asset.
class Swatch : public Behaviour
{
public:
    static void Describe(TypeBuilder<Swatch>& type)
    {
        type.Base<Behaviour>().Field("palette", &Swatch::palette);
    }
    Ref<Palette> palette;
};

/// An asset folder of its own: two palettes, two items and catalogs.
class DataAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        // Files and scenes name their types as text, so the types are described before anything is
        // loaded.
        TypeInfo::Of<Palette>();
        TypeInfo::Of<Item>();
        TypeInfo::Of<Catalog>();
        TypeInfo::Of<Swatch>();
        Write("Palettes/Warm.asset", R"({"type": "Palette", "fields": {"title": "Warm", "sizes": [1, 2]}})");
        Write("Palettes/Dark/Night.asset", R"({"type": "Palette", "fields": {"title": "Night"}})");
        // Listed with the folder and readable as text, but passed over when palettes are asked
        // for.
        Write("Palettes/notes.txt", "not an asset");
        Write("Shop/Red.asset", R"({"type": "Item", "fields": {"_uid": "red", "price": 5,
            "palette": {"resource": "Palettes/Warm", "kind": "Palette"}}})");
        // Has neither a unique id nor a palette, unlike Red.
        Write("Shop/Blue.asset", R"({"type": "Item", "fields": {"price": 7}})");
        Write("Shop/Catalog.asset", R"({"type": "Catalog", "fields": {"items": [
            {"resource": "Shop/Red", "kind": "Item"}, {"resource": "Shop/Blue", "kind": "Item"}]}})");
        AssetFolders::SetRoot(root.string());
    }
    void TearDown() override
    {
        // Resources and AssetFolders keep their state between tests, so the assets and the root of
        // this folder are dropped here.
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    // Takes a path below Resources with its extension and makes the folders it needs. Tests also
    // call it after SetUp to add a file of their own, which is read when it is first loaded.
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = root / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(FileSystem::WriteAllText(file.string(), text));
    }

    Support::TempFolder folder{"data-assets"};
    // Relies on folder being declared, and so constructed, before it.
    std::filesystem::path root = folder.Path();
    Runtime runtime;
};

TEST_F(DataAssetTest, OneSharedInstanceServesEverySceneReference)
{
    Result<Json> document = JsonText::Parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Swatch", "fields": {"palette": {"resource": "Palettes/Warm", "kind": "Palette"}}}]},
        {"name": "B", "components": [{"type": "Swatch", "fields": {"palette": {"resource": "Palettes/Warm", "kind": "Palette"}}}]}]})");
    ASSERT_TRUE(document);
    Result<std::vector<SceneObject*>> roots = SceneFile::Build(*document);
    ASSERT_TRUE(roots);
    Swatch* a = roots->at(0)->GetComponent<Swatch>();
    Swatch* b = roots->at(1)->GetComponent<Swatch>();

    ASSERT_NE(a->palette.Get(), nullptr);
    EXPECT_EQ(a->palette.Get(), b->palette.Get());
    EXPECT_EQ(a->palette.Get(), Resources::Load<Palette>("Palettes/Warm"));
    EXPECT_EQ(a->palette->Name(), "Warm");
    EXPECT_THAT(a->palette->sizes, ElementsAre(1, 2));
    // Two scene references and one direct load still make a single instance, so the hook ran once.
    EXPECT_EQ(a->palette->afterLoadCalls, 1);
    a->palette->title = "Changed";
    EXPECT_EQ(b->palette->title, "Changed");
    // A scene stores the reference, not the palette's values, so the changed title doesn't appear
    // in it. nlohmann::json sorts its keys, which keeps their order out of the comparison.
    EXPECT_EQ(
        nlohmann::json(SceneFile::Write({roots->at(0)})["objects"][0]["components"][0]["fields"]["palette"]),
        nlohmann::json({{"resource", "Palettes/Warm"}, {"kind", "Palette"}}));
}

TEST_F(DataAssetTest, DataAssetsReferToOtherDataAssetsAndKeepUniqueIds)
{
    auto* catalog = Resources::Load<Catalog>("Shop/Catalog");
    ASSERT_NE(catalog, nullptr);
    ASSERT_EQ(catalog->items.size(), 2u);
    Item* red = catalog->items[0].Get();
    Item* blue = catalog->items[1].Get();
    EXPECT_EQ(red, Resources::Load<Item>("Shop/Red"));
    EXPECT_EQ(red->palette.Get(), Resources::Load<Palette>("Palettes/Warm"));
    EXPECT_EQ(red->uid, "red");
    EXPECT_EQ(blue->uid, "Shop_Blue");
    // Asking by the base class finds the instance already loaded as an Item.
    EXPECT_EQ(Resources::Load<DataAsset>("Shop/Red"), red);

    // Opened after the loads above, so the message about the twin is the only one expected.
    LogCapture log;
    // Red is loaded at this point, so its id is taken. The clash is reported, but the twin loads
    // all the same.
    Write("Shop/Twin.asset", R"({"type": "Item", "fields": {"_uid": "red"}})");
    EXPECT_NE(Resources::Load<Item>("Shop/Twin"), nullptr);
    EXPECT_THAT(log.Messages(),
                ElementsAre("DataAsset: 'Shop/Twin' has the unique id 'red' that 'Shop/Red' holds already."));
}

TEST_F(DataAssetTest, UnloadingReleasesWhatAReleasedAssetReferredTo)
{
    ASSERT_NE(Resources::Load<Catalog>("Shop/Catalog"), nullptr);
    // The catalog, its items Red and Blue, and the palette Warm that Red refers to.
    EXPECT_EQ(Resources::LoadedCount(), 4u);
    // One call has to follow the whole chain: nothing holds the catalog, its release frees the two
    // items, and the release of Red frees Warm.
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadedCount(), 0u);
}

TEST_F(DataAssetTest, ACopyHoldsTheSameValuesAndLivesApart)
{
    Item* red = Resources::Load<Item>("Shop/Red");
    ASSERT_NE(red, nullptr);
    std::unique_ptr<Item> copy = DataAsset::Copy(*red);
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->Name(), "Red (Copy)");
    // The unique id is copied as it stands; the name is what tells the copy from its source.
    EXPECT_EQ(copy->uid, "red");
    EXPECT_EQ(copy->price, 5);
    // References are copied as references, so both items share one palette, while plain values
    // such as the price part ways.
    EXPECT_EQ(copy->palette.Get(), red->palette.Get());
    copy->price = 9;
    EXPECT_EQ(red->price, 5);
    // A copy belongs to no file and has no resource path, yet it can still be written out as JSON
    // with its changed price.
    EXPECT_FALSE(Resources::PathOf(copy.get()));
    EXPECT_EQ(nlohmann::json(copy->ToJson()),
              nlohmann::json::parse(R"({"type": "Item", "fields": {"_uid": "red",
        "price": 9, "palette": {"resource": "Palettes/Warm", "kind": "Palette"}}})"));
}

TEST_F(DataAssetTest, FoldersListAndLoadWhatTheyHoldBelowThem)
{
    // Paths come without extension and sorted by character code, which puts the capitals of "Dark"
    // and "Warm" before the small "notes".
    EXPECT_THAT(Resources::List("Palettes"),
                ElementsAre("Palettes/Dark/Night", "Palettes/Warm", "Palettes/notes"));
    std::vector<Palette*> palettes = Resources::LoadAll<Palette>("Palettes");
    ASSERT_EQ(palettes.size(), 2u);
    EXPECT_EQ(palettes[0]->title, "Night");
    EXPECT_EQ(palettes[1], Resources::Load<Palette>("Palettes/Warm"));
    // As text all three files can be read, even the two already loaded as palettes.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Palettes").size(), 3u);
    // These are Red and Blue; the catalog beside them is of another type and is left out without
    // failing the call.
    EXPECT_EQ(Resources::LoadAll<Item>("").size(), 2u);

    LogCapture log;
    EXPECT_TRUE(Resources::LoadAll<Palette>("../Palettes").empty());
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("Resources: the folder '../Palettes' leaves the resources folder and is refused."));
}

// With the base class Asset the file decides the type: an .asset file gives its data asset and a
// .txt file a TextAsset.
TEST_F(DataAssetTest, AskingForAnyAssetGivesWhateverKindReadsTheFile)
{
    EXPECT_EQ(Resources::Load<Asset>("Palettes/Warm"), Resources::Load<Palette>("Palettes/Warm"));
    EXPECT_NE(dynamic_cast<TextAsset*>(Resources::Load<Asset>("Palettes/notes")), nullptr);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Asset>("Palettes/Missing"), nullptr);
    EXPECT_THAT(log.Messages(), ElementsAre("Resources: there is no resource at 'Palettes/Missing'."));
}

struct BadAsset
{
    std::string name;
    // The whole content of the file, written as "Bad.asset" before it is loaded.
    std::string text;
    /// The start of the error logged.
    std::string message;
    /// A fault inside the file can leave the rest loadable.
    bool loads = false;

    friend void PrintTo(const BadAsset& bad, std::ostream* out) { *out << bad.name; }
};

class DataAssetFaults : public DataAssetTest, public ::testing::WithParamInterface<BadAsset>
{
};

TEST_P(DataAssetFaults, AreReportedAndLoadNothing)
{
    Write("Bad.asset", GetParam().text);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Catalog>("Bad") != nullptr, GetParam().loads);
    // Only the start is compared, because the JSON parser adds its own wording, and other messages
    // may stand beside the expected one.
    EXPECT_THAT(log.Messages(), ::testing::Contains(::testing::StartsWith(GetParam().message)));
}

// OtherClass is a sound palette file; its error comes from the test asking for a Catalog. In Loop
// the catalog names itself as its next one while it is still loading: the reference is reported,
// but the catalog loads, hence the true.
INSTANTIATE_TEST_SUITE_P(
    Files, DataAssetFaults,
    ::testing::Values(
        BadAsset{"NotJson", "{\"type\": ", "DataAsset: 'Bad' is not JSON: "},
        BadAsset{"NoType", R"({"fields": {}})",
                 "DataAsset: 'Bad' can't be read: the document names no type."},
        BadAsset{"UnknownType", R"({"type": "Nowhere"})",
                 "DataAsset: 'Bad' can't be read: the type 'Nowhere' is unknown."},
        BadAsset{"NoDataAsset", R"({"type": "Swatch"})",
                 "DataAsset: 'Bad' can't be read: the type 'Swatch' is no data asset that can be made."},
        BadAsset{"OtherClass", R"({"type": "Palette"})",
                 "Resources: the resource at 'Bad' is a 'Palette', not a 'Catalog'."},
        BadAsset{"Loop", R"({"type": "Catalog", "fields": {"next": {"resource": "Bad", "kind": "Catalog"}}})",
                 "Resources: the resource at 'Bad' refers to itself while it loads.", true}),
    [](const auto& entry) { return entry.param.name; });

} // namespace
