/*
 * Covers where the game's files lie, which key belongs to which file, and the encryption of XML
 * documents. The encryptor takes its key from CipherSettings, so the tests pass through both,
 * first as a round trip and then against the openssl tool.
 */
#include "game/persistence/CipherSettings.h"
#include "game/persistence/PathManager.h"
#include "game/persistence/XmlEncryptor.h"

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

#include "support/OpenSslTool.h"
#include "support/Hex.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

using namespace Engine;

TEST(PathManager, BuildsFilePathsWithTheSystemSeparator)
{
    Support::TempDataFolder folder;
    EXPECT_EQ(PathManager::GetSaveFilePath(), folder.File("savegame.dat"));
    EXPECT_EQ(PathManager::GetCustomizationsFilePath(), folder.File("customizations.dat"));
    EXPECT_EQ(PathManager::GetSettingsFilePath(), folder.File("settings.xml"));
    EXPECT_EQ(PathManager::GetSettingsFilePath().find('\\'), std::string::npos);
    // Part numbers are padded to two digits and level numbers to three, so 1 and 7 become 01 and
    // 007 while 12 and 123 already fill their width.
    EXPECT_EQ(PathManager::GetResourceLevelPath(1, 7), "Levels/Part_01/Level_007");
    EXPECT_EQ(PathManager::GetResourceLevelPath(12, 123), "Levels/Part_12/Level_123");
    EXPECT_EQ(PathManager::UseSystemDelimiter("a\\b\\c"), "a/b/c");
}

TEST(CipherSettings, HoldsOneKeyPerFileAndRefusesUnknownFiles)
{
    Runtime runtime;
    Result<Bytes> save = CipherSettings::KeyFor("savegame.dat");
    Result<Bytes> customization = CipherSettings::KeyFor("customizations.dat");
    ASSERT_TRUE(save) << save.Error();
    ASSERT_TRUE(customization) << customization.Error();
    // 32 bytes are 256 bits, the key length of the AES-256 used below.
    EXPECT_EQ(save->size(), 32u);
    EXPECT_NE(*save, *customization);
    // The settings are stored as plain XML, so asking for their key gives an error result.
    EXPECT_FALSE(CipherSettings::KeyFor("settings.xml"));
}

XmlDocument SaveDocument()
{
    XmlDocument document;
    XmlElement root = document.SetRoot("Root");
    root.AddElement("Part_01").AddElement("Level_001", "1");
    root.AddElement("Jewels", "10");
    return document;
}

TEST(XmlEncryptor, EnciphersAndReadsBackAWholeDocument)
{
    Runtime runtime;
    XmlEncryptor encryptor(*CipherSettings::KeyFor("savegame.dat"));
    Result<Bytes> cipher = encryptor.Encrypt(SaveDocument());
    ASSERT_TRUE(cipher);
    // AES works on blocks of 16 bytes and the text is padded to whole blocks, so any other length
    // is wrong.
    EXPECT_EQ(cipher->size() % 16, 0u);
    Result<XmlDocument> read = encryptor.Decrypt(*cipher);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->Root().Element("Jewels").Value(), "10");

    XmlEncryptor other(*CipherSettings::KeyFor("customizations.dat"));
    // A wrong key must end in an error result, not in a garbled document.
    EXPECT_FALSE(other.Decrypt(*cipher));
    // Three bytes less leaves a length that is no multiple of 16, which is refused, as is empty
    // input.
    Bytes truncated(cipher->begin(), cipher->end() - 3);
    EXPECT_FALSE(encryptor.Decrypt(truncated));
    EXPECT_FALSE(encryptor.Decrypt(Bytes()));
}

TEST(XmlEncryptor, MatchesTheStandardToolByteForByte)
{
    Support::TempDataFolder folder;
    Runtime runtime;
    Bytes key = *CipherSettings::KeyFor("savegame.dat");
    XmlDocument document = SaveDocument();
    ASSERT_TRUE(FileSystem::WriteAllText(folder.File("plain.xml"), document.ToString()));
    // -K takes the key as hex digits, ECB needs no initialization vector and -nosalt adds no
    // header, so equal text and key give equal bytes. The plain file must hold exactly what
    // ToString returns, since a single different space would change the result.
    std::string command = "openssl enc -aes-256-ecb -nosalt -K " + Support::Hex(key) + " -in '" +
                          folder.File("plain.xml") + "' -out '" + folder.File("tool.dat") + "' 2>/dev/null";
    if (!Support::OpenSslToolInstalled())
        GTEST_SKIP() << "the openssl tool is not installed";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Result<Bytes> ours = XmlEncryptor(key).Encrypt(document);
    ASSERT_TRUE(ours);
    EXPECT_EQ(*ours, *FileSystem::ReadAllBytes(folder.File("tool.dat")));
}

} // namespace
