// What ships besides the levels: the texts of every offered language, the shop catalog and the sounds.

#include "engine/base/EnumInfo.h"
#include "engine/core/Runtime.h"
#include "engine/files/Resources.h"
#include "engine/registration/EngineTypes.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "game/customization/ColorElementType.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/registration/GameTypes.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/text/Json.h"
#include "framework/core/localization/Language.h"
#include "framework/core/localization/LanguageUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

using Zemu::Localization::Language;

namespace
{

// A failure here is recorded but doesn't stop the calling test: the caller gets whatever could be
// read, or a default Json when the text doesn't parse.
Engine::Json ReadJson(const std::string& path)
{
    Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(path);
    EXPECT_TRUE(text) << path;
    // The text null is valid JSON, so a file that can't be read reports only the read failure
    // above and not a second one for parsing.
    Engine::Result<Engine::Json> json = Engine::JsonText::Parse(text ? *text : std::string("null"));
    EXPECT_TRUE(json) << path << ": " << json.Error();
    return json ? *json : Engine::Json();
}

std::string LocaFolder()
{
    return Engine::AssetFolders::StreamingAssets() + "/ZemuLoca/";
}

// The file is named after the language's short code: a code of ger reads ZemuLoca/ger.json. The
// language needs a short code, since the result is unwrapped without a check.
Engine::Json Texts(Language language)
{
    return ReadJson(LocaFolder() + Zemu::Localization::LanguageUtils::LanguageToShortCode(language).value() +
                    ".json");
}

std::set<std::string> Keys(const Engine::Json& texts)
{
    // A set makes two files comparable whatever order they list their keys in.
    std::set<std::string> keys;
    for (const auto& [key, text] : texts.items())
        keys.insert(key);
    return keys;
}

TEST(ShippedTexts, EveryOfferedLanguageHoldsTheFallbacksKeys)
{
    Engine::Json supported = ReadJson(LocaFolder() + "_supported.json");
    // The count is exact, so offering another language means changing this number too. The
    // assertion also ends the test before the loop when the list couldn't be read.
    ASSERT_EQ(supported.size(), 6u);
    std::set<std::string> german = Keys(Texts(Language::German));
    for (const Engine::Json& name : supported)
    {
        // The list holds the names of Language's values, not short codes. A name that doesn't
        // parse ends the test, because the next step dereferences the result.
        std::optional<Language> language = Engine::EnumInfo::Parse<Language>(name.get<std::string>());
        ASSERT_TRUE(language) << name;
        Engine::Json texts = Texts(*language);
        // Comparing whole sets catches a key that is missing and also one that German doesn't
        // have.
        EXPECT_EQ(Keys(texts), german) << name;
        // The type is tested first, because get would throw on a value that isn't a string.
        for (const auto& [key, text] : texts.items())
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << name << " " << key;
    }
}

TEST(ShippedTexts, HoldEveryTextTheGameScreensShow)
{
    const char* const keys[] = {"loading_text",
                                "part_word",
                                "level_word",
                                "parts_title",
                                "levels_title",
                                "moves_singular",
                                "moves_plural",
                                "options_sound_on",
                                "options_sound_off",
                                "options_music_on",
                                "options_music_off",
                                "tutorial_tile_rotation_1",
                                "tutorial_tile_rotation_2",
                                "tutorial_grid_rotation",
                                "tutorial_move_count",
                                "tutorial_end",
                                "tutorial_messed_up",
                                "tutorial_restart",
                                "victory_title",
                                "victory_subtitle",
                                "victory_jewels",
                                "part_unlocked_title",
                                "part_transition_title",
                                "credits_game_by",
                                "credits_levels_by",
                                "credits_music_by",
                                "credits_sounds_by",
                                "credits_translation_by",
                                "credits_thanks",
                                "shop_title",
                                "shop_color_schemes",
                                "shop_ball_colors"};
    // Looking only at German is enough: the test above holds the other offered languages to the
    // same keys.
    std::set<std::string> german = Keys(Texts(Language::German));
    for (const char* key : keys)
        EXPECT_TRUE(german.contains(key)) << key;
}

/// The catalog's items as stored: their data asset documents.
struct Catalog
{
    // Read once when a Catalog is made. Item is static, so it can be called while the object is
    // still being initialised.
    Engine::Json catalog = ReadJson(Item("Shop/Catalog"));
    static std::string Item(const std::string& resource)
    {
        return Engine::AssetFolders::Resources() + "/" + resource + ".asset";
    }
    // Follows the references in the list called field and reads each target, keeping the catalog's
    // order.
    std::vector<Engine::Json> Items(const char* field) const
    {
        std::vector<Engine::Json> items;
        // A reference names its target by resource path without folder root or extension, which
        // Item adds: Shop/Catalog becomes Shop/Catalog.asset in the resources folder.
        for (const Engine::Json& reference : catalog["fields"][field])
            items.push_back(ReadJson(Item(reference["resource"])));
        return items;
    }
    Engine::Json Default(const char* field) const
    {
        return ReadJson(Item(catalog["fields"][field]["resource"]));
    }
};

// Whether at least one element of the stored scheme changes colour over time, which takes two or
// more entries in its _items and a duration above 0. Plain values such as the price are passed
// over.
bool Animated(const Engine::Json& scheme)
{
    const Engine::Json& fields = scheme["fields"];
    for (const auto& [name, value] : fields.items())
        if (value.is_object() && value["_items"].size() > 1)
        {
            // The duration's field name is derived from the element's: _grid would give
            // _gridInterpolationDuration. _uiBackground is the exception, as its duration field is
            // spelled with a capital G.
            std::string duration = name == "_uiBackground" ? "_uiBackGroundInterpolationDuration"
                                                           : name + "InterpolationDuration";
            if (fields[duration].get<float>() > 0)
                return true;
        }
    return false;
}

TEST(ShippedCatalog, OffersSixSchemesTwoAnimatedAndEightBallColoursWithFreeDefaults)
{
    Catalog shop;
    std::vector<Engine::Json> schemes = shop.Items("_allColorSchemes");
    std::vector<Engine::Json> balls = shop.Items("_allBallColors");
    // These are lower bounds; LoadsIntoTheCatalogsClasses pins the exact counts of 6 and 8.
    EXPECT_GE(schemes.size(), 6u);
    EXPECT_GE(balls.size(), 8u);
    EXPECT_GE(std::ranges::count_if(schemes, Animated), 2);
    for (const char* field : {"_defaultColorScheme", "_defaultBallColor"})
    {
        Engine::Json item = shop.Default(field);
        EXPECT_EQ(item["fields"]["_price"], 0) << field;
        // field is a C string, so one side is made a std::string to compare the text and not the
        // pointers.
        std::vector<Engine::Json> all =
            shop.Items(field == std::string("_defaultBallColor") ? "_allBallColors" : "_allColorSchemes");
        // Whole documents are compared, so the default has to match a listed item in every stored
        // field.
        EXPECT_TRUE(std::ranges::find(all, item) != all.end()) << field;
    }
    for (const std::vector<Engine::Json>* items : {&schemes, &balls})
        for (const Engine::Json& item : *items)
        {
            EXPECT_FALSE(item["fields"]["_name"].get<std::string>().empty());
            // Adding 1 lets free items through: a price of 0 gives 1 and passes, while -1 gives 0
            // and fails.
            EXPECT_GT(item["fields"]["_price"].get<int>() + 1, 0);
        }
}

TEST(ShippedCatalog, UniqueIdsAreXmlNamesThatHoldNoOtherId)
{
    Catalog shop;
    // The two prefixes take places 0 and 1. They are searched for ids but not checked as ids
    // themselves, which is why the outer loop starts at 2. An id of Ball would fail, since
    // BallColor_ contains it.
    std::vector<std::string> ids = {"ColorScheme_", "BallColor_"};
    for (const char* field : {"_allColorSchemes", "_allBallColors"})
        for (const Engine::Json& item : shop.Items(field))
            ids.push_back(item["fields"]["_uid"]);
    // regex_match needs the whole id to fit, so a leading digit or a space anywhere is refused.
    const std::regex xmlName("[A-Za-z_][A-Za-z0-9_.-]*");
    for (std::size_t i = 2; i < ids.size(); ++i)
    {
        EXPECT_TRUE(std::regex_match(ids[i], xmlName)) << ids[i];
        // Each id is skipped against itself, as a string contains itself. Two equal ids at
        // different places contain each other, so this check covers uniqueness as well.
        for (std::size_t j = 0; j < ids.size(); ++j)
            EXPECT_TRUE(i == j || ids[j].find(ids[i]) == std::string::npos) << ids[i] << " in " << ids[j];
    }
}

TEST(ShippedCatalog, LoadsIntoTheCatalogsClasses)
{
    Engine::Runtime runtime;
    // The types of all three layers are registered before Load, which builds objects of them from
    // the stored documents.
    Engine::RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    RegisterGameTypes();
    auto* catalog = Engine::Resources::Load<SO_ShopCatalog>("Shop/Catalog");
    ASSERT_NE(catalog, nullptr);
    ASSERT_NE(catalog->DefaultColorScheme(), nullptr);
    EXPECT_EQ(catalog->DefaultColorScheme()->UID(), "Midnight");
    ASSERT_EQ(catalog->ColorSchemes().size(), 6u);
    // The places matter here: the animated schemes are expected fifth and sixth, so reordering the
    // catalog breaks these checks even when its items stay the same.
    EXPECT_TRUE(catalog->ColorSchemes()[4]->IsAnimated(ColorElementType::Grid));
    EXPECT_TRUE(catalog->ColorSchemes()[5]->IsAnimated(ColorElementType::Pipe));
    EXPECT_FALSE(catalog->DefaultColorScheme()->IsAnimated(ColorElementType::Grid));
    ASSERT_EQ(catalog->BallColors().size(), 8u);
    ASSERT_NE(catalog->DefaultBallColor(), nullptr);
    EXPECT_EQ(catalog->DefaultBallColor()->Name(), "Ruby");
    // The last ball colour is checked in full, which shows that a price and a colour arrive in the
    // object with their stored values.
    EXPECT_EQ(catalog->BallColors().back()->Price(), 100);
    EXPECT_EQ(catalog->BallColors().back()->Color(), Engine::Color(1.0f, 0.84f, 0.0f, 1.0f));
    // Runs while the runtime still exists; catalog must not be used after this.
    Engine::Resources::UnloadUnusedAssets();
}

TEST(ShippedSounds, EveryClipOfTheGameAndTheMusicLoopAreBuilt)
{
    // Only the presence of each file is checked, not whether it can be played. A new clip has to
    // be added to this list by hand.
    for (const char* clip : {"TileRotate", "BoardRotate", "ButtonClick", "Goal", "Teleport", "BallLand",
                             "TrophyWin", "TrophyFail", "JewelGain", "PartUnlock", "MusicLoop"})
        EXPECT_TRUE(std::filesystem::exists(Engine::AssetFolders::Resources() + "/Sounds/" + clip + ".wav"))
            << clip;
}

} // namespace
