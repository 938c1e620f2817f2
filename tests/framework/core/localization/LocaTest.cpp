/*
 * Runs the localization system against small JSON files in a temporary folder, from loading a
 * language to the text a label shows. Reads happen in the background and their results arrive
 * while frames advance, so the fixture's tests request something, pump frames until a condition
 * holds, and then check texts, events or captured logs. The tests without the fixture cover
 * behaviour with no Loca instance, the two parsers, language codes, enum keys and placeholder
 * replacement.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorkerPool.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/localization/LanguageHelper.h"
#include "framework/core/localization/LanguageUtils.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/localization/LocaExtensions.h"
#include "framework/core/localization/LocalizedLabel.h"
#include "framework/core/localization/LocalizedString.h"
#include "framework/core/singletons/XSingletonActivator.h"

#include <gmock/gmock.h>
#include "support/TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <thread>

using namespace Engine;
using namespace Zemu;
using namespace Zemu::Localization;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

/// A localization folder of its own and a scene with the registry and Loca.
class LocaTest : public ::testing::Test
{
protected:
    // Writes the files and sets the asset root before a test creates Loca, whose reads start from
    // that root. German is the language that gets loaded first.
    void SetUp() override
    {
        std::filesystem::create_directories(root / "StreamingAssets" / "ZemuLoca");
        // Mixes the accepted forms on purpose: a name, a name in other casing and a number. 14
        // comes out as French.
        Write("_supported.json", R"(["German", "english", 14])");
        Write("ger.json", R"({"menu_play": "Spielen", "menu_options": "Optionen", "moves": "{0} Züge"})");
        Write("eng.json", R"({"menu_play": "Play", "menu_options": "Options", "moves": "{0} moves"})");
        // French has no menu_options, which lets a test see whether texts of an earlier language
        // survive a change.
        Write("fre.json", R"({"menu_play": "Jouer"})");
        AssetFolders::SetRoot(root.string());
    }
    // The asset root is static, so it's cleared to keep the next test from reading this folder.
    void TearDown() override { AssetFolders::SetRoot({}); }
    // A failed ASSERT only leaves this helper. The calling test goes on, though it's already
    // marked as failed.
    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(FileSystem::WriteAllText((root / "StreamingAssets" / "ZemuLoca" / name).string(), text));
    }
    // Creates the registry before Loca and waits for two things, as the German texts and the
    // supported list come from separate files and either may arrive last.
    void Start()
    {
        SceneObject::Create("Registry")->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
        SceneObject::Create("Loca")->AddComponent<Loca>();
        Until(
            [] {
                return Loca::CurrentLanguage() == Language::German && Loca::SupportedLanguages().has_value();
            });
    }
    /// Runs frames until done() holds (background reads have come back).
    void Until(const std::function<bool()>& done)
    {
        // The limit turns a condition that never holds into a failed test instead of a hang. Since
        // done() is called once more after the loop, it must give the same answer when repeated.
        // Yielding gives the worker threads a chance to finish their reads.
        for (int i = 0; i < 100000 && !done(); ++i)
        {
            runtime.Advance(0.01);
            std::this_thread::yield();
        }
        ASSERT_TRUE(done());
    }
    /// Lets every background read come back and its completion run.
    void Settle()
    {
        // The order matters: once the workers are idle the reads are finished, and the following
        // frame runs their completions.
        runtime.Workers().WaitIdle();
        runtime.Advance(0.01);
    }

    // Members are built in this order and destroyed in reverse. root is read from tempFolder, and
    // the runtime ends while the folder object is still alive.
    Support::TempFolder tempFolder{"loca"};
    std::filesystem::path root = tempFolder.Path();
    Runtime runtime;
};

// The capture starts before Start() because the "loaded" message is logged during it. An unknown
// key reads as itself, which keeps it visible on screen, while an empty or null key gives nullopt.
TEST_F(LocaTest, StartsWithTheFallbackLanguageAndTheSupportedList)
{
    LogCapture capture;
    Start();
    EXPECT_EQ(*Loca::Get("menu_play"), "Spielen");
    EXPECT_EQ(*Loca::Get("missing_key"), "missing_key");
    EXPECT_EQ(Loca::Get(""), std::nullopt);
    EXPECT_EQ(Loca::Get(nullptr), std::nullopt);
    EXPECT_THAT(*Loca::SupportedLanguages(),
                ElementsAre(Language::German, Language::English, Language::French));
    EXPECT_TRUE(Loca::IsSupported(Language::English));
    EXPECT_FALSE(Loca::IsSupported(Language::Klingon));
    EXPECT_THAT(capture.Messages(LogLevel::Info), ::testing::Contains("Loca Language 'German' loaded!"));
}

// No frame runs between creating Loca and the first checks, so the texts haven't arrived. The
// LocalizedString made in that gap must not hold on to its first value: it reads menu_play at
// first and Spielen after the load.
TEST_F(LocaTest, BeforeAnyLanguageKeysReadAsThemselvesAndNothingIsSupported)
{
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
    SceneObject::Create("Loca")->AddComponent<Loca>();
    EXPECT_EQ(*Loca::Get("menu_play"), "menu_play");
    EXPECT_FALSE(Loca::IsSupported(Language::German));
    LocalizedString early("menu_play");
    EXPECT_EQ(*early.Value(), "menu_play");
    Until([] { return Loca::CurrentLanguage() == Language::German; });
    EXPECT_EQ(*early.Value(), "Spielen");
}

// The listener reads the item inside the event, so "Play" in the first entry shows that items were
// refreshed before the event was raised. Asking for the current language again is expected to add
// no entry, whereas passing true reloads it and reports English to English.
TEST_F(LocaTest, ChangingRefreshesItemsThenRaisesTheEvent)
{
    Start();
    LocalizedString play("menu_play");
    std::vector<std::string> seen;
    ListenerId listener = Loca::OnLanguageChanged().Add(
        [&](Language from, Language to)
        { seen.push_back(EnumInfo::ToString(from) + "->" + EnumInfo::ToString(to) + " " + *play.Value()); });
    Loca::ChangeLanguage(Language::English);
    Until([] { return Loca::CurrentLanguage() == Language::English; });
    Loca::ChangeLanguage(Language::English);
    Loca::ChangeLanguage(Language::English, true);
    // The current language is already English here, so only the number of events can tell that the
    // forced reload is done.
    Until([&] { return seen.size() == 2; });
    // The listener refers to local variables and must be gone before they are.
    Loca::OnLanguageChanged().Remove(listener);
    EXPECT_THAT(seen, ElementsAre("German->English Play", "English->English Play"));
}

// The English request is overtaken before any frame runs. Settle() lets its read come back as
// well, so a late result would show up in the list. That menu_options now reads as its key shows
// that a change replaces the texts instead of merging them.
TEST_F(LocaTest, OnlyTheLatestRequestIsApplied)
{
    Start();
    std::vector<Language> applied;
    ListenerId listener =
        Loca::OnLanguageChanged().Add([&](Language, Language to) { applied.push_back(to); });
    Loca::ChangeLanguage(Language::English);
    Loca::ChangeLanguage(Language::French);
    Until([] { return Loca::CurrentLanguage() == Language::French; });
    Settle();
    Loca::OnLanguageChanged().Remove(listener);
    EXPECT_THAT(applied, ElementsAre(Language::French));
    EXPECT_EQ(*Loca::Get("menu_options"), "menu_options");
}

// Covers two failures. First the file exists, but a number stands where a text is needed, so the
// whole language is refused. Then Italian has no file at all, so the read itself fails. Both waits
// look for an error, because the language never changes. The capture is cleared in between so that
// entry 0 belongs to the second failure.
TEST_F(LocaTest, AFailedReadLogsAndKeepsTheTexts)
{
    Start();
    Write("eng.json", R"({"menu_play": 5})");
    LogCapture capture;
    Loca::ChangeLanguage(Language::English);
    Until([&] { return !capture.Messages(LogLevel::Error).empty(); });
    EXPECT_THAT(capture.Messages(LogLevel::Error)[0],
                HasSubstr("Loca Could not deserialize 'English' language JSON as dictionary.\nException: "));
    EXPECT_THAT(capture.Messages(LogLevel::Error)[0], HasSubstr("\nCorrupt JSON?\n{\"menu_play\": 5}"));
    EXPECT_EQ(Loca::CurrentLanguage(), Language::German);

    capture.Clear();
    Loca::ChangeLanguage(Language::Italian);
    Until([&] { return !capture.Messages(LogLevel::Error).empty(); });
    EXPECT_THAT(capture.Messages(LogLevel::Error)[0],
                HasSubstr("Loca WebRequest failed.\nPath: '" + LanguageHelper::DIRECTORY_PATH() +
                          "/ita.json'\nError '"));
    EXPECT_EQ(*Loca::Get("menu_play"), "Spielen");
}

// The array is cut off in the middle. German still loads, since the texts are read independently,
// but without a list even the loaded language counts as unsupported.
TEST_F(LocaTest, ACorruptSupportedListStaysAbsent)
{
    Write("_supported.json", "[\"German\", ");
    LogCapture capture;
    SceneObject::Create("Registry")->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
    SceneObject::Create("Loca")->AddComponent<Loca>();
    Until(
        [&] {
            return Loca::CurrentLanguage() == Language::German && !capture.Messages(LogLevel::Error).empty();
        });
    EXPECT_THAT(capture.Messages(LogLevel::Error)[0],
                HasSubstr("Loca Could not deserialize SupportedLanguages JSON."));
    EXPECT_FALSE(Loca::SupportedLanguages().has_value());
    EXPECT_FALSE(Loca::IsSupported(Language::German));
}

// The search ignores case and keeps the query, not its results. "MENU" finds menu_play and
// menu_options but not moves, in file order, and the same object gives English texts after the
// change.
TEST_F(LocaTest, GetAllWalksTheCurrentTextsAnew)
{
    Start();
    std::optional<LocaSearch> menu = Loca::GetAll("MENU");
    ASSERT_TRUE(menu);
    EXPECT_THAT(menu->Walk(), ElementsAre("Spielen", "Optionen"));
    Loca::ChangeLanguage(Language::English);
    Until([] { return Loca::CurrentLanguage() == Language::English; });
    EXPECT_THAT(menu->Walk(), ElementsAre("Play", "Options"));
}

// The object is inactive while the component is added, so key and placeholder are both in place
// when activation makes the label write its text. While disabled it misses the language change and
// keeps the German text; enabling it catches up. SetKey on an enabled label shows at once.
TEST_F(LocaTest, LabelsShowPlaceholdersAndCatchUpWhenEnabled)
{
    Start();
    SceneObject* object = SceneObject::Create("Moves");
    object->SetActive(false);
    auto* label = object->AddComponent<LocalizedLabel>();
    label->LocaString().ChangeKey("moves");
    label->Placeholders().SetPlaceholder("{0}", "3");
    object->SetActive(true);
    // The test adds no RichTextLabel itself; one is expected to come with the LocalizedLabel.
    auto* text = object->GetComponent<RichTextLabel>();
    EXPECT_EQ(text->Text(), "3 Züge");

    label->SetEnabled(false);
    Loca::ChangeLanguage(Language::English);
    Until([] { return Loca::CurrentLanguage() == Language::English; });
    EXPECT_EQ(text->Text(), "3 Züge");
    label->SetEnabled(true);
    EXPECT_EQ(text->Text(), "3 moves");
    label->SetKey("menu_play");
    EXPECT_EQ(text->Text(), "Play");
}

// Without an instance a key gives nullopt, unlike the loaded case, where an unknown key reads as
// itself. A change request is dropped with a warning.
TEST(Loca, WithoutAnInstanceReadsAreEmptyAndChangesWarn)
{
    Runtime runtime;
    LogCapture capture;
    EXPECT_EQ(Loca::Get("menu_play"), std::nullopt);
    EXPECT_FALSE(Loca::GetAll("menu"));
    Loca::ChangeLanguage(Language::English);
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ElementsAre("Loca Can't change the current language before the 'Loca' instance has been created."));
    LocalizedString item("menu_play");
    EXPECT_EQ(item.Value(), std::nullopt);
    EXPECT_FALSE(LocalizedString("").HasValue());
}

// Languages may be whole numbers or names in any casing, so 1.5 is refused. In the texts a
// repeated key keeps its first position but takes the last value: b, a, b gives b = 3 followed by
// a = 2.
TEST(Loca, ParsesBothFileFormsAndNamesWhatIsWrong)
{
    Result<std::vector<Language>> languages = Loca::ParseSupportedLanguages(R"([10, "german"])");
    ASSERT_TRUE(languages);
    EXPECT_THAT(*languages, ElementsAre(Language::English, Language::German));
    EXPECT_EQ(Loca::ParseSupportedLanguages(R"([1.5])").Error(), "'1.5' is no language");
    EXPECT_EQ(Loca::ParseSupportedLanguages(R"({})").Error(), "the text is not a JSON array");

    Result<std::shared_ptr<const LocaTable>> table = Loca::ParseTexts(R"({"b": "1", "a": "2", "b": "3"})");
    ASSERT_TRUE(table);
    EXPECT_THAT((*table)->Entries(), ElementsAre(std::pair<std::string, std::string>("b", "3"),
                                                 std::pair<std::string, std::string>("a", "2")));
    EXPECT_EQ(Loca::ParseTexts(R"({"a": 1})").Error(), "the member 'a' is not a text");
    EXPECT_EQ(Loca::ParseTexts("[]").Error(), "the text is not a JSON object");
}

// Several languages can share a code, so a round trip may change the language: ChineseSimplified
// gives chi, and chi gives Chinese, the first match. Codes are matched without regard to case. An
// unknown code is only a warning, a language without a code an error.
TEST(LanguageUtils, CodesLookUpTheFirstMatch)
{
    LogCapture capture;
    EXPECT_EQ(LanguageUtils::ShortCodeToLanguage("CHI"), Language::Chinese);
    EXPECT_EQ(LanguageUtils::ShortCodeToLanguage("ger"), Language::German);
    EXPECT_EQ(LanguageUtils::LanguageToShortCode(Language::ChineseSimplified), "chi");
    EXPECT_EQ(LanguageUtils::LanguageToShortCode(Language::Afrikaans), "aft");
    EXPECT_EQ(LanguageUtils::ShortCodeToLanguage("xyz"), Language::Unknown);
    EXPECT_EQ(LanguageUtils::LanguageToShortCode(Language::Unknown), std::nullopt);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("LanguageUtils There is no language defined matching the short-code 'xyz'."));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("LanguageUtils There is no short code defined for language 'Unknown'."));
}

// Type and value name each get a lower first letter and are joined by the separator, an underscore
// by default. A type that is no enum gives nullopt and a warning.
TEST(LocaExtensions, KeysJoinTheEnumAndValueNames)
{
    EXPECT_EQ(LocaExtensions::EnumToLocaKey(Language::SerboCroatian), "language_serboCroatian");
    EXPECT_EQ(LocaExtensions::EnumToLocaKey(Language::English, '.'), "language.english");
    LogCapture capture;
    EXPECT_EQ(LocaExtensions::EnumToLocaKey(typeid(int), 3), std::nullopt);
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("Can't get LocaKey, type 'Int32' is not an enum."));
}

// A replacement without a value stands for a key that was added but never set.
struct ApplyCase
{
    std::vector<std::pair<std::string, std::optional<std::string>>> replacements;
    std::string text;
    std::string expected;
};

class PlaceholderApply : public ::testing::TestWithParam<ApplyCase>
{
};

TEST_P(PlaceholderApply, ReplacesInInsertionOrder)
{
    PlaceholderCollection collection;
    for (const auto& [key, value] : GetParam().replacements)
    {
        // Adding must come first, since setting a value for a key that isn't in the collection
        // doesn't add it.
        collection.AddPlaceholder(key);
        if (value)
            collection.SetPlaceholder(key, *value);
    }
    EXPECT_EQ(collection.Apply(GetParam().text), GetParam().expected);
}

// Replacements run one after another over the whole text, so order counts. With {a} first,
// "{a}{b}" becomes "x{b}{b}" and then "xyy". With {b} first, the {b} that {a} brings in arrives
// too late and stays. An unset key leaves its placeholder standing, an empty value removes it.
// Matches don't overlap: in "aaa" the first two letters become b and the last one remains.
INSTANTIATE_TEST_SUITE_P(Texts, PlaceholderApply,
                         ::testing::Values(ApplyCase{{{"{n}", std::nullopt}}, "a {n} b", "a {n} b"},
                                           ApplyCase{{{"{n}", ""}}, "{n}a{n}", "a"},
                                           ApplyCase{{{"{a}", "x{b}"}, {"{b}", "y"}}, "{a}{b}", "xyy"},
                                           ApplyCase{{{"{b}", "y"}, {"{a}", "x{b}"}}, "{a}", "x{b}"},
                                           ApplyCase{{}, "{a}", "{a}"},
                                           ApplyCase{{{"aa", "b"}}, "aaa", "ba"}),
                         [](const auto& row) { return Support::CaseName(row.param.text, row.index); });

// Setting the unknown key {1} has no effect on the key list, and a second add or remove of the
// same key returns false. Missing text stays missing.
TEST(PlaceholderCollection, KeysAreAddedOnceAndRemoved)
{
    PlaceholderCollection collection;
    EXPECT_TRUE(collection.AddPlaceholder("{0}"));
    EXPECT_FALSE(collection.AddPlaceholder("{0}"));
    collection.SetPlaceholder("{1}", "one");
    EXPECT_THAT(collection.PlaceholderKeys(), ElementsAre("{0}"));
    EXPECT_TRUE(collection.RemovePlaceholder("{0}"));
    EXPECT_FALSE(collection.RemovePlaceholder("{0}"));
    EXPECT_EQ(collection.Apply(std::nullopt), std::nullopt);
}

} // namespace
