/*
 * Checks how progress is kept in the encrypted save file: creating, reading, completing and
 * extending it, setting an unreadable one aside, spending jewels and wiping. A test first stores a
 * file or leaves it out, then starts the controller, which reads the file and writes it back. The
 * result is compared through SaveText, which gives the deciphered XML, and through the
 * controller's own counts. In the file 1 marks a level with a trophy and -1 one without.
 * CountSaveWrites is called right before the step whose writes matter.
 */
#include "game/flow/GameController.h"

#include "engine/crypto/Aes256.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"

#include "game/flow/ControllerFixture.h"
#include "support/OpenSslTool.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

/// Two parts of two and one levels, limits 3, 2 and 4.
class GameControllerSaveFile : public Support::ControllerFixture
{
protected:
    // Only the level infos are set here. The controller starts in the test itself, so a test can
    // still store a file or replace the infos first.
    GameControllerSaveFile() { SetLevelInfo({{3, 2}, {4}}); }

    // The exact text of a fresh file for these infos, with its order and indentation and no line
    // break at the end. Names count from 1, with two digits for parts and three for levels.
    static constexpr const char* NEW_FILE = "<Root>\n"
                                            "  <Part_01>\n"
                                            "    <Level_001>-1</Level_001>\n"
                                            "    <Level_002>-1</Level_002>\n"
                                            "  </Part_01>\n"
                                            "  <Part_02>\n"
                                            "    <Level_001>-1</Level_001>\n"
                                            "  </Part_02>\n"
                                            "  <RemainingLives>5</RemainingLives>\n"
                                            "  <LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime>\n"
                                            "  <Jewels>0</Jewels>\n"
                                            "</Root>";
};

TEST_F(GameControllerSaveFile, AFirstStartWritesANewFileThatTheStandardToolDeciphers)
{
    CountSaveWrites();
    StartController();
    EXPECT_EQ(saveWrites, 1);
    EXPECT_EQ(SaveText(), NEW_FILE);
    EXPECT_EQ(controller->JewelCount(), 0);
    EXPECT_EQ(controller->Trophies(), 0);

    // The tool gets the raw key as hex digits. With -K and -nosalt it derives nothing from a
    // password, and ECB mode takes no initialization vector, so key and file are enough.
    std::string key = Support::Hex(CipherSettings::KeyFor("savegame.dat").Value());
    std::string command = "openssl enc -d -aes-256-ecb -nosalt -K " + key + " -in '" + SavePath() +
                          "' -out '" + data.File("plain.xml") + "' 2>/dev/null";
    // Skips only after the checks that don't need the tool have run.
    if (!Support::OpenSslToolInstalled())
        GTEST_SKIP() << "the openssl tool is not installed";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(*FileSystem::ReadAllText(data.File("plain.xml")), NEW_FILE);
}

TEST_F(GameControllerSaveFile, AStoredFileIsReadAndWrittenBackAtEveryStart)
{
    // Both levels of part 1 are completed and the one of part 2 isn't, which gives two trophies
    // and a full set for part 1 alone.
    WriteSave("<Root><Part_01><Level_001>1</Level_001><Level_002>1</Level_002></Part_01>"
              "<Part_02><Level_001>-1</Level_001></Part_02>"
              "<RemainingLives>2</RemainingLives><LastLifeGainTime>03/04/2024 10:20:30</LastLifeGainTime>"
              "<Jewels>25</Jewels></Root>");
    CountSaveWrites();
    StartController();
    EXPECT_EQ(saveWrites, 1);
    EXPECT_EQ(controller->JewelCount(), 25);
    EXPECT_EQ(controller->Trophies(), 2);
    EXPECT_TRUE(controller->HasLevelTrophy(0, 1));
    EXPECT_FALSE(controller->HasLevelTrophy(1, 0));
    EXPECT_TRUE(controller->HasEarnedAllTrophies(0));
    EXPECT_FALSE(controller->HasEarnedAllTrophies(1));
    // The stored time must survive the reading and writing back unchanged.
    EXPECT_THAT(SaveText(), ::testing::HasSubstr("<LastLifeGainTime>03/04/2024 10:20:30</LastLifeGainTime>"));
}

TEST_F(GameControllerSaveFile, AShorterStoredListLeavesTheNewLevelsNotCompleted)
{
    // The infos know two levels in part 1 and one in part 2; the file knows just the first of
    // them.
    WriteSave(
        "<Root><Part_01><Level_001>1</Level_001></Part_01>"
        "<RemainingLives>5</RemainingLives><LastLifeGainTime>x</LastLifeGainTime><Jewels>10</Jewels></Root>");
    StartController();
    EXPECT_EQ(controller->Trophies(), 1);
    EXPECT_FALSE(controller->HasLevelTrophy(0, 1));
    EXPECT_FALSE(controller->HasLevelTrophy(1, 0));

    // One move in part 2, level 1. The missing part is added at the end of the root, after the
    // jewels, and not next to part 1.
    controller->UpdateLevelScore(1, 1, 0, true);
    EXPECT_THAT(SaveText(), ::testing::HasSubstr("<Jewels>10</Jewels>\n"
                                                 "  <Part_02>\n"
                                                 "    <Level_001>1</Level_001>\n"
                                                 "  </Part_02>"));
}

TEST_F(GameControllerSaveFile, AScoreBeyondTheStoredPartsAlsoWritesThePartsBeforeIt)
{
    // Replaces the infos from the constructor, before the start.
    SetLevelInfo({{3, 2}, {4}, {1, 1}});
    WriteSave(
        "<Root><Part_01><Level_001>1</Level_001></Part_01>"
        "<RemainingLives>5</RemainingLives><LastLifeGainTime>x</LastLifeGainTime><Jewels>0</Jewels></Root>");
    StartController();
    // Indices 2 and 1 mean part 3, level 2. Part 2 and the first level of part 3 are written with
    // -1 along with it, so the file has no gap before the new score.
    controller->UpdateLevelScore(1, 2, 1, true);
    EXPECT_THAT(SaveText(), ::testing::EndsWith("  <Jewels>0</Jewels>\n"
                                                "  <Part_02>\n"
                                                "    <Level_001>-1</Level_001>\n"
                                                "  </Part_02>\n"
                                                "  <Part_03>\n"
                                                "    <Level_001>-1</Level_001>\n"
                                                "    <Level_002>1</Level_002>\n"
                                                "  </Part_03>\n"
                                                "</Root>"));
    // The old controller has to be gone before a new one starts, so that the trophies below can
    // only come from the file.
    Object::Destroy(gameObject);
    runtime.Advance(0);
    StartController();
    EXPECT_TRUE(controller->HasLevelTrophy(2, 1));
    EXPECT_FALSE(controller->HasLevelTrophy(1, 0));
}

TEST_F(GameControllerSaveFile, MissingLifeAndJewelElementsAreAddedWithTheValuesInMemory)
{
    WriteSave("<Root><Part_01><Level_001>1</Level_001></Part_01></Root>");
    CountSaveWrites();
    StartController();
    // The three missing elements are added in a single write.
    EXPECT_EQ(saveWrites, 1);
    EXPECT_EQ(controller->JewelCount(), 0);
    EXPECT_THAT(SaveText(), ::testing::EndsWith("  </Part_01>\n"
                                                "  <RemainingLives>5</RemainingLives>\n"
                                                "  <LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime>\n"
                                                "  <Jewels>0</Jewels>\n"
                                                "</Root>"));
}

struct DamagedFile
{
    const char* name;
    // Takes the enciphered bytes of a good file and returns the ones to store in its place.
    std::function<Bytes(const Bytes& cipher)> damage;
};

class DamagedSaveFiles : public GameControllerSaveFile, public ::testing::WithParamInterface<DamagedFile>
{
};

// Stores a good file, damages it and starts the controller. The damaged bytes must be kept
// unchanged next to it, and neither the trophy nor the 40 jewels may survive.
TEST_P(DamagedSaveFiles, AreKeptAsideAndTheProgressStartsAnew)
{
    WriteSave("<Root><Part_01><Level_001>1</Level_001></Part_01><Jewels>40</Jewels></Root>");
    Bytes damaged = GetParam().damage(*FileSystem::ReadAllBytes(SavePath()));
    ASSERT_TRUE(FileSystem::WriteAllBytes(SavePath(), damaged));
    LogCapture capture;
    StartController();
    // Exactly one error is expected. The reason in brackets depends on the damage, so only the
    // text around it is compared.
    EXPECT_THAT(
        capture.Messages(LogLevel::Error),
        ElementsAre(::testing::AllOf(::testing::StartsWith("The save file can't be read ("),
                                     ::testing::EndsWith("); it is kept as '" + SavePath() +
                                                         ".damaged' and the progress starts anew."))));
    EXPECT_EQ(*FileSystem::ReadAllBytes(SavePath() + ".damaged"), damaged);
    EXPECT_EQ(SaveText(), NEW_FILE);
    EXPECT_EQ(controller->Trophies(), 0);
    EXPECT_EQ(controller->JewelCount(), 0);
}

// The cases fail at different stages. Cutting five bytes leaves a length that is no multiple of
// the 16 byte AES block, and the empty file has no block at all. The other two hold whole blocks,
// but one has the wrong key and one the wrong content.
INSTANTIATE_TEST_SUITE_P(
    GameController, DamagedSaveFiles,
    ::testing::Values(
        DamagedFile{"Truncated", [](const Bytes& cipher) { return Bytes(cipher.begin(), cipher.end() - 5); }},
        DamagedFile{"Empty", [](const Bytes&) { return Bytes(); }},
        DamagedFile{"AnotherKey",
                    [](const Bytes&)
                    {
                        // A well-formed document, enciphered with the key of another file.
                        XmlEncryptor other(CipherSettings::KeyFor("customizations.dat").Value());
                        return other.Encrypt(XmlDocument::Parse("<Root/>").Value()).Value();
                    }},
        DamagedFile{"NoXmlInside",
                    [](const Bytes&) {
                        // Enciphered with the right key, so it is the XML parser that has to
                        // refuse the unfinished tag.
                        return Aes256::EncryptEcb(CipherSettings::KeyFor("savegame.dat").Value(),
                                                  ToBytes("<Root><"))
                            .Value();
                    }}),
    [](const auto& entry) { return entry.param.name; });

TEST_F(GameControllerSaveFile, JewelsAreSpentOnlyWhenThereAreEnough)
{
    StartController();
    // Adds to the amount and writes the file at once.
    controller->ChangeJewelAmount(25);
    EXPECT_THAT(SaveText(), ::testing::HasSubstr("<Jewels>25</Jewels>"));
    CountSaveWrites();
    // 30 is more than the 25 held, so nothing is taken and nothing written. Spending 20 leaves 5
    // and writes once.
    EXPECT_FALSE(controller->TrySpendJewels(30));
    EXPECT_EQ(saveWrites, 0);
    EXPECT_EQ(controller->JewelCount(), 25);
    EXPECT_TRUE(controller->TrySpendJewels(20));
    EXPECT_EQ(saveWrites, 1);
    EXPECT_EQ(controller->JewelCount(), 5);
    EXPECT_THAT(SaveText(), ::testing::HasSubstr("<Jewels>5</Jewels>"));
}

TEST_F(GameControllerSaveFile, AScoreAboveTheMoveLimitEarnsNoTrophy)
{
    StartController();
    // The same three moves meet the limit of 3 in the first level and exceed the limit of 2 in the
    // second.
    controller->UpdateLevelScore(3, 0, 0, false);
    controller->UpdateLevelScore(3, 0, 1, false);
    // Counts the trophies again from the stored progress, which now holds one completed level.
    controller->CountTrophiesFromProgress();
    EXPECT_TRUE(controller->HasLevelTrophy(0, 0));
    EXPECT_FALSE(controller->HasLevelTrophy(0, 1));
    EXPECT_EQ(controller->Trophies(), 1);
    EXPECT_EQ(SaveText(), NEW_FILE) << "nothing written without writeToFile";
}

TEST_F(GameControllerSaveFile, PartsOpenAtTheirTrophyRequirements)
{
    StartController();
    // 14 trophies reach the 12 for part 2 but not the next requirement. Index 2 is past the two
    // parts of the infos and still counts as locked.
    controller->SetTrophies(14);
    EXPECT_FALSE(controller->IsPartLocked(0));
    EXPECT_FALSE(controller->IsPartLocked(1));
    EXPECT_TRUE(controller->IsPartLocked(2));
    // One trophy short of the 12 that part 2 needs.
    controller->SetTrophies(11);
    EXPECT_TRUE(controller->IsPartLocked(1));
}

TEST_F(GameControllerSaveFile, TheWipeClearsPreferencesProgressAndJewels)
{
    // A key the game has no use for shows that the wipe clears the preferences as a whole.
    Preferences::SetInt("anything", 1);
    WriteSave("<Root><Part_01><Level_001>1</Level_001><Level_002>1</Level_002></Part_01>"
              "<RemainingLives>1</RemainingLives><LastLifeGainTime>03/04/2024 10:20:30</LastLifeGainTime>"
              "<Jewels>30</Jewels></Root>");
    StartController();
    ASSERT_EQ(controller->Trophies(), 2);
    controller->WipeSaveData();
    EXPECT_FALSE(Preferences::HasKey("anything"));
    EXPECT_EQ(controller->Trophies(), 0);
    EXPECT_EQ(controller->JewelCount(), 0);
    // Lives and time are reset too: the stored 1 life and the date are back at the values of a new
    // file.
    EXPECT_EQ(SaveText(), NEW_FILE);
}

TEST_F(GameControllerSaveFile, EnsuringTheElementsWithoutADocumentOnlyWarns)
{
    // Without any level infos the start creates no save document, so the call below has nothing to
    // complete and no file appears.
    SetLevelInfo({});
    LogCapture capture;
    StartController();
    controller->EnsureInitAfterMobileUpdate();
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("SaveDocument needs to be loaded before ensuring data init..."));
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
}

} // namespace
