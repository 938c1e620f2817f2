/*
 * Runs the settings manager against real files in a temporary folder, from the first start to a
 * write that is stopped midway. A test may write a settings file first, then calls Start, which
 * creates the services that read it, and finally compares the values in memory with the text on
 * disk. The two can differ for a while, because changes are saved on pause or quit. Languages load
 * over several frames, so tests that depend on them wait with Until.
 */
#include "game/persistence/PathManager.h"
#include "game/persistence/SettingsManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/xml/XmlDocument.h"
#include "framework/core/localization/Loca.h"
#include "framework/core/singletons/XSingletonActivator.h"

#include "support/TempDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

using namespace Engine;
using Zemu::Localization::Language;
using Zemu::Localization::Loca;

namespace
{

// Language 10 is English and 1 means on. The tests compare parsed documents with it, so that
// indentation and the XML declaration make no difference.
const char* TEMPLATE =
    "<Settings>\n  <Language>10</Language>\n  <Sound>1</Sound>\n  <Music>1</Music>\n</Settings>";

/// A data folder, an asset folder with the template and two languages, and a scene of the services.
class SettingsManagerTest : public ::testing::Test
{
protected:
    // All files are written and the asset root is set before a test calls Start, since the
    // services look for them as they start.
    void SetUp() override
    {
        assets = data.Path() / "assets";
        std::filesystem::create_directories(assets / "Resources");
        std::filesystem::create_directories(assets / "StreamingAssets" / "ZemuLoca");
        Write(assets / "Resources" / "SettingsTemplate.xml", TEMPLATE);
        Write(assets / "StreamingAssets" / "ZemuLoca" / "_supported.json", R"(["German", "English"])");
        Write(assets / "StreamingAssets" / "ZemuLoca" / "ger.json", R"({"a": "A"})");
        Write(assets / "StreamingAssets" / "ZemuLoca" / "eng.json", R"({"a": "A"})");
        AssetFolders::SetRoot(assets.string());
    }
    // The asset root is static, so it is reset here lest the next test look into a deleted folder.
    void TearDown() override { AssetFolders::SetRoot({}); }
    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        ASSERT_TRUE(FileSystem::WriteAllText(path.string(), text));
    }
    std::string SettingsFile() const { return PathManager::GetSettingsFilePath(); }
    std::string FileText() const { return FileSystem::ReadAllText(SettingsFile()).Value(); }
    // Creates the services in a fixed order: the registry on its own object, then Loca, then the
    // settings manager beside it. The returned reference belongs to the scene, not to the caller.
    SettingsManager& Start()
    {
        SceneObject::Create("Registry")->AddComponent<Zemu::XSingletonActivator>()->SetPrintDebug(false);
        SceneObject* services = SceneObject::Create("Services");
        services->AddComponent<Loca>();
        return *services->AddComponent<SettingsManager>();
    }
    // Runs frames until done holds, at most 100000 of them. The condition is checked once more
    // afterwards, so a timeout fails the test; done must therefore stay true once reached.
    void Until(const std::function<bool()>& done)
    {
        for (int i = 0; i < 100000 && !done(); ++i)
        {
            runtime.Advance(0.01);
            // Gives other threads a chance to finish loading while the frames go by.
            std::this_thread::yield();
        }
        ASSERT_TRUE(done());
    }

    // Declared before the runtime and thus destroyed after it, so the folder still exists while
    // the runtime shuts down.
    Support::TempDataFolder data;
    std::filesystem::path assets;
    Runtime runtime;
};

TEST_F(SettingsManagerTest, FirstStartWritesTheTemplateAndSetsTheTiming)
{
    SettingsManager& settings = Start();
    EXPECT_TRUE(FileSystem::Exists(SettingsFile()));
    // The template has no XML declaration, so this shows that the file was written out as a
    // document and not copied.
    EXPECT_THAT(FileText(), ::testing::StartsWith("<?xml"));
    EXPECT_EQ(settings.Language(), Language::English);
    EXPECT_TRUE(settings.Sound());
    EXPECT_TRUE(settings.Music());
    EXPECT_EQ(Time::VSyncCount(), 0);
    // A thirtieth of a second, so 30 physics steps per second; the limit of 0.1 s below allows
    // about three of them in one frame.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.033333335f);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 0.1f);
    EXPECT_EQ(Physics2D::Settings().positionIterations, 4);
    EXPECT_EQ(Physics2D::Settings().velocityIterations, 2);
}

TEST_F(SettingsManagerTest, AWordInsteadOfANumberResetsTheFileToTheTemplate)
{
    Write(SettingsFile(), "<Settings><Language>15</Language><Sound>loud</Sound><Music>0</Music></Settings>");
    SettingsManager& settings = Start();
    // The unreadable value itself counts as 0, so the sound is off although the template that
    // replaces the file says 1. Music shows the reset: its stored 0 is lost and the template's 1
    // applies.
    EXPECT_FALSE(settings.Sound());
    EXPECT_TRUE(settings.Music());
    EXPECT_EQ(XmlDocument::Parse(FileText())->ToString(), XmlDocument::Parse(TEMPLATE)->ToString());
}

TEST_F(SettingsManagerTest, AMissingElementIsCompletedFromTheTemplateAtOnce)
{
    Write(SettingsFile(), "<Settings><Language>15</Language><Sound>0</Sound></Settings>");
    SettingsManager& settings = Start();
    // Unlike a bad value, a missing one leaves the rest alone: the stored 0 for Sound survives and
    // only Music is added, in memory and on disk.
    EXPECT_FALSE(settings.Sound());
    EXPECT_TRUE(settings.Music());
    EXPECT_EQ(XmlDocument::Parse(FileText())->Root().Element("Music").Value(), "1");
    LogCapture capture;
    EXPECT_EQ(settings.ReadValue("Volume"), 0);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("Element Volume not found in template settings. Returning 0."));
    // An element that the template lacks is not created by an update either, so reading it still
    // gives 0 and not 3.
    settings.UpdateDocument("Volume", 3, true);
    EXPECT_EQ(settings.ReadValue("Volume"), 0);
}

TEST_F(SettingsManagerTest, AnUnsupportedStoredLanguageBecomesEnglishOnTheNextPause)
{
    // 44 is not among the two supported languages, of which German is 15 and English 10.
    Write(SettingsFile(), "<Settings><Language>44</Language><Sound>1</Sound><Music>1</Music></Settings>");
    SettingsManager& settings = Start();
    Until([] { return Loca::CurrentLanguage() == Language::English; });
    EXPECT_EQ(settings.Language(), Language::English);
    // English is in use already, but the file keeps the old number until it is saved.
    EXPECT_EQ(XmlDocument::Parse(FileText())->Root().Element("Language").Value(), "44");
    // Resuming does not save; only going into the pause writes the 10.
    runtime.NotifyPause(false);
    EXPECT_EQ(XmlDocument::Parse(FileText())->Root().Element("Language").Value(), "44");
    runtime.NotifyPause(true);
    EXPECT_EQ(XmlDocument::Parse(FileText())->Root().Element("Language").Value(), "10");
}

TEST_F(SettingsManagerTest, TheStoredLanguageIsAppliedOnceTheListIsKnown)
{
    Write(SettingsFile(), "<Settings><Language>15</Language><Sound>1</Sound><Music>1</Music></Settings>");
    Start();
    // Waits for the list as well as the language, because the stored language can be checked only
    // against a known list.
    Until([]
          { return Loca::SupportedLanguages().has_value() && Loca::CurrentLanguage() == Language::German; });
    EXPECT_EQ(Loca::CurrentLanguage(), Language::German);
}

// One broken settings file: name ends up in the test's name, text is the whole content of the
// file.
struct DamagedFile
{
    const char* name;
    const char* text;
};

class DamagedSettings : public SettingsManagerTest, public ::testing::WithParamInterface<DamagedFile>
{
};

TEST_P(DamagedSettings, RecoverFromTheTemplateAndKeepTheDamagedFile)
{
    // The damaged file has to be there before Start, which is when it is read.
    Write(SettingsFile(), GetParam().text);
    LogCapture capture;
    SettingsManager& settings = Start();
    EXPECT_EQ(settings.Language(), Language::English);
    // The old content is kept unchanged beside the new file, under the same name with ".damaged"
    // added.
    EXPECT_EQ(*FileSystem::ReadAllText(SettingsFile() + ".damaged"), GetParam().text);
    EXPECT_EQ(XmlDocument::Parse(FileText())->ToString(), XmlDocument::Parse(TEMPLATE)->ToString());
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::Contains(::testing::HasSubstr("The settings file can't be read")));
}

// No content at all, XML that breaks off inside a closing tag, and bytes that are no XML. In the
// second the 15 is still legible, yet the language becomes English: nothing is rescued from a
// damaged file.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings,
                         ::testing::Values(DamagedFile{"Empty", ""},
                                           DamagedFile{"CutShort", "<Settings><Language>15</Lang"},
                                           DamagedFile{"Garbage", "\x13\x8f garbage \x01"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SettingsManagerTest, AWriteCutShortLeavesThePreviousFile)
{
    SettingsManager& settings = Start();
    std::string before = FileText();
    // Changes the value in memory only; the write comes with the quit below.
    settings.SetSound(false);
    // Returning false stops the write just before the old file is replaced, as if the game had
    // ended at that moment.
    FileSystem::SetBeforeReplaceHook([](const std::string&) { return false; });
    LogCapture capture;
    runtime.NotifyQuit();
    // The hook is static and would also stop the writes of later tests, so it is removed before
    // the checks.
    FileSystem::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(FileText(), before);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("The settings file can't be written: the write of '" + SettingsFile() +
                                       "' was stopped before the file was replaced"));
}

} // namespace
