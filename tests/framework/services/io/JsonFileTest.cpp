/*
 * Runs JsonFile against real files in temporary folders: creation, saving and loading, encryption,
 * and recovery from content it cannot use. Constructing a JsonFile already touches the disk, since
 * it creates a missing file or loads an existing one, so tests prepare the file first and inspect
 * the results afterwards. Unusable text is copied to a numbered backup and replaced by defaults,
 * whereas a failed decryption throws and leaves the file as it was. Enciphered files hold a 16
 * byte initialisation vector followed by AES-256-CBC cipher text under the SHA-256 of the
 * password, which the last test confirms with the openssl tool.
 */
#include "framework/services/io/JsonConverters.h"
#include "framework/services/io/JsonFile.h"
#include "framework/services/io/TextCrypt.h"

#include "engine/crypto/Aes256.h"
#include "engine/crypto/Sha256.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/FileSystem.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include "support/OpenSslTool.h"
#include "support/EngineMatchers.h"
#include "support/Hex.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Engine::Bytes;
using Engine::FileSystem;
using Zemu::IO::JsonFile;
using Zemu::IO::TextCrypt;

// The initial values double as the expected content of a freshly created file, so changing one
// also changes the literal JSON expected further down.
struct Profile
{
    std::string name = "Ada";
    int level = 1;
    std::vector<int> scores;
    Engine::Color tint{1, 0, 0, 1};

    // The order of the fields here is the order of the members in the written JSON, which the
    // exact text comparisons rely on.
    static void Describe(Engine::TypeBuilder<Profile>& type)
    {
        type.Field("name", &Profile::name)
            .Field("level", &Profile::level)
            .Field("scores", &Profile::scores)
            .Field("tint", &Profile::tint);
    }
    bool operator==(const Profile&) const = default;
};

// Log lines start with the type's name and that of its data type, so renaming Profile changes the
// expected messages.
const std::string PREFIX = "JsonFile<Profile>: :";

std::string ReadText(const std::string& path)
{
    // Dereferences the result unchecked, so the file must exist and be readable.
    return *FileSystem::ReadAllText(path);
}

TEST(JsonFile, MissingFileIsCreatedWithAFreshObject)
{
    Support::TempFolder folder("json");
    Engine::LogCapture log;
    JsonFile<Profile> file(folder.File("profile.json"));
    EXPECT_EQ(file.data, Profile());
    EXPECT_EQ(file.Path(), folder.File("profile.json"));
    EXPECT_TRUE(FileSystem::Exists(file.Path()));
    // The order shows that the constructor first writes the missing file and then goes through the
    // normal load.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{PREFIX + " Writing JSON to path:\n" + file.Path(),
                                                        PREFIX + " JSON loaded at path:\n" + file.Path()}));
}

struct RoundTrip
{
    const char* name;
    const char* password;
};

void PrintTo(const RoundTrip& value, std::ostream* os)
{
    *os << value.name;
}

class JsonFileRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(JsonFileRoundTrip, SavedDataLoadsBack)
{
    Support::TempFolder folder("json");
    std::string path = folder.File("profile.json");
    {
        // The inner scope ends this object before the file is opened again, so the second one can
        // get its data from the disk alone.
        JsonFile<Profile> file(path, GetParam().password, false);
        file.data = Profile{"Grace", 7, {3, 1, 4}, Engine::Color(0, 0.5f, 1, 1)};
        file.Save();
    }
    JsonFile<Profile> reopened(path, GetParam().password, false);
    EXPECT_EQ(reopened.data, (Profile{"Grace", 7, {3, 1, 4}, Engine::Color(0, 0.5f, 1, 1)}));
    // Load reads the file again, stores the result in data and returns it as well.
    EXPECT_EQ(reopened.Load(), reopened.data);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JsonFileRoundTrip,
                         testing::Values(RoundTrip{"Plain", ""}, RoundTrip{"Enciphered", "pass word"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(JsonFile, PlainFileIsIndentedAndEncipheredFileHoldsCompactJson)
{
    Support::TempFolder folder("json");
    JsonFile<Profile> plain(folder.File("plain.json"), "", false);
    // The first 20 characters cover the brace, the line break, four spaces of indentation and the
    // first member with its comma.
    EXPECT_EQ(ReadText(plain.Path()).substr(0, 20), "{\n    \"name\": \"Ada\",");

    JsonFile<Profile> secret(folder.File("secret.json"), "pw", false);
    Bytes bytes = *FileSystem::ReadAllBytes(secret.Path());
    // The vector takes 16 bytes and CBC output comes in 16 byte blocks, so the whole file is a
    // multiple of 16.
    EXPECT_EQ(bytes.size() % 16, 0u);
    // Without a colour converter the tint is written as an array of four numbers.
    EXPECT_EQ(TextCrypt("pw").Decrypt(bytes),
              R"({"name":"Ada","level":1,"scores":[],"tint":[1.0,0.0,0.0,1.0]})");
}

TEST(JsonFile, UsesTheGlobalConverters)
{
    Support::TempFolder folder("json");
    auto& converters = Engine::JsonSerializer::DefaultSettings().converters;
    // The converter list is global, so it is saved here and restored as soon as the text has been
    // read.
    auto kept = converters;
    Zemu::IO::JsonConverters::TryAddConverter<Zemu::IO::JsonConverters::ColorConverter>();
    // The file does not exist yet, so the constructor writes it and the converter has to be
    // registered before this line.
    JsonFile<Profile> file(folder.File("profile.json"), "", false);
    std::string text = ReadText(file.Path());
    converters = kept;
    // With the converter the tint becomes an object with named channels instead of an array.
    EXPECT_NE(text.find("\"tint\": {\n        \"r\": 1.0,\n        \"g\": 0.0"), std::string::npos) << text;
}

// One unusable file content, with the backup names expected after the first and the second time it
// is met.
struct Damage
{
    const char* name;
    const char* fileName;
    const char* content;
    const char* firstBackup;
    const char* secondBackup;
};

void PrintTo(const Damage& value, std::ostream* os)
{
    *os << value.name;
}

class JsonFileDamage : public testing::TestWithParam<Damage>
{
};

TEST_P(JsonFileDamage, UnreadableTextIsBackedUpAndReplaced)
{
    const Damage& damage = GetParam();
    Support::TempFolder folder("json");
    std::string path = folder.File(damage.fileName);
    ASSERT_TRUE(FileSystem::WriteAllText(path, damage.content));
    Engine::LogCapture log;
    // The recovery happens inside the constructor, so the object is usable right away and holds
    // default data.
    JsonFile<Profile> file(path, "", false);

    EXPECT_EQ(file.data, Profile());
    EXPECT_EQ(ReadText(folder.File(damage.firstBackup)), damage.content);
    // The file itself was rewritten with defaults too, not just the data in memory.
    EXPECT_EQ(*Engine::JsonSerializer::Deserialize<Profile>(ReadText(path)), Profile());
    std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The text between this opening and the closing quotes comes from the parser and differs by
    // case, so just the two ends are compared.
    EXPECT_EQ(errors[0].rfind(
                  PREFIX + " Creating clean file after deserialization of JSON failedwith exception: '", 0),
              0u);
    EXPECT_EQ(errors[0].substr(errors[0].size() - 5), "', ''");
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{PREFIX + " Created backup of JSON at path: \"" +
                                       folder.File(damage.firstBackup) + "\""});

    // Damaging the file again checks that the next backup takes the number 2 and does not
    // overwrite the first.
    ASSERT_TRUE(FileSystem::WriteAllText(path, damage.content));
    file.Load();
    EXPECT_EQ(ReadText(folder.File(damage.secondBackup)), damage.content);
    EXPECT_EQ(ReadText(folder.File(damage.firstBackup)), damage.content);
}

// The backup suffix goes before the extension, or at the end of a name without one. Text that
// parses can still be unusable: "null" yields no object, and a string for level does not fit an
// int.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFileDamage,
    testing::Values(Damage{"BrokenJson", "data.json", "{\"name\": ", "data_backup_1.json",
                           "data_backup_2.json"},
                    Damage{"NoExtension", "data", "{broken", "data_backup_1", "data_backup_2"},
                    Damage{"NullText", "data.json", "null", "data_backup_1.json", "data_backup_2.json"},
                    Damage{"EmptyText", "data.json", "", "data_backup_1.json", "data_backup_2.json"},
                    Damage{"WrongKind", "data.json", "{\"level\": \"high\"}", "data_backup_1.json",
                           "data_backup_2.json"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

/// A file enciphered under "right" whose deciphering under "wrong" fails (or, when wanted, passes) the
/// padding check; both happen with a random initialisation vector, so the test draws until it has one.
Bytes FileForWrongPassword(bool paddingChecksOut)
{
    TextCrypt right("right");
    // Repeats how a key is derived from a password, so the trial below deciphers as a JsonFile
    // opened with "wrong" would.
    Bytes wrongKey = Engine::Sha256::Hash(std::string_view("wrong"));
    // Garbled text passes the padding check about once in 256 draws, so 2000 draws miss with a
    // chance of roughly 0.04 percent.
    for (int attempt = 0; attempt < 2000; ++attempt)
    {
        Bytes bytes = *right.Encrypt(R"({"name":"Grace"})");
        // The first 16 bytes are the vector and the rest is cipher text, and the decryption takes
        // them separately.
        Bytes iv(bytes.begin(), bytes.begin() + 16);
        Bytes cipher(bytes.begin() + 16, bytes.end());
        if (bool(Engine::Aes256::DecryptCbc(wrongKey, iv, cipher)) == paddingChecksOut)
            return bytes;
    }
    // Reached only when no draw fitted; the test is marked as failed and gets empty bytes.
    ADD_FAILURE() << "no suitable cipher text drawn";
    return {};
}

TEST(JsonFile, WrongPasswordThrowsAndLeavesTheFile)
{
    Support::TempFolder folder("json");
    std::string path = folder.File("secret.json");
    Bytes bytes = FileForWrongPassword(false);
    ASSERT_TRUE(FileSystem::WriteAllBytes(path, bytes));
    // When the padding does not check out, the constructor throws before it writes or backs up
    // anything, so the right password still opens the file below.
    EXPECT_THROW(JsonFile<Profile>(path, "wrong", false), std::runtime_error);
    EXPECT_EQ(*FileSystem::ReadAllBytes(path), bytes);
    EXPECT_FALSE(FileSystem::Exists(folder.File("secret_backup_1.json")));
    EXPECT_EQ(JsonFile<Profile>(path, "right", false).data.name, "Grace");
}

TEST(JsonFile, WrongPasswordPassingThePaddingCheckIsBackedUpWithAHint)
{
    Support::TempFolder folder("json");
    std::string path = folder.File("secret.json");
    // Here the deciphering succeeds but gives garbage, which then fails as JSON and takes the
    // backup path instead of throwing.
    Bytes bytes = FileForWrongPassword(true);
    ASSERT_TRUE(FileSystem::WriteAllBytes(path, bytes));
    Engine::LogCapture log;
    JsonFile<Profile> file(path, "wrong", false);
    EXPECT_EQ(file.data, Profile());
    // The backup holds the enciphered bytes unchanged, so the content can still be recovered with
    // the right password.
    EXPECT_EQ(*FileSystem::ReadAllBytes(folder.File("secret_backup_1.json")), bytes);
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Warning),
        (std::vector<std::string>{
            PREFIX + " The file deciphered to unreadable text: the password may be wrong.",
            PREFIX + " Created backup of JSON at path: \"" + folder.File("secret_backup_1.json") + "\""}));
}

bool RunOpenssl(const std::string& arguments)
{
    // The tool's error output is discarded, and an exit status of 0 counts as success.
    return std::system(("openssl enc -aes-256-cbc " + arguments + " 2>/dev/null").c_str()) == 0;
}

TEST(JsonFile, EncipheredFileMatchesTheStandardToolBothWays)
{
    Support::TempFolder folder("json");
    // The tool gets the raw key in hex through -K, which bypasses its own derivation of a key from
    // a password.
    std::string key = Support::Hex(Engine::Sha256::Hash(std::string_view("tool pass")));
    JsonFile<Profile> file(folder.File("ours.json"), "tool pass", false);
    file.data.name = "Interop";
    file.Save();
    Bytes ours = *FileSystem::ReadAllBytes(file.Path());
    // The tool expects bare cipher text, so the leading 16 byte vector is cut off and passed
    // through -iv.
    ASSERT_TRUE(FileSystem::WriteAllBytes(folder.File("ours.cipher"), Bytes(ours.begin() + 16, ours.end())));
    if (!Support::OpenSslToolInstalled())
        GTEST_SKIP() << "the openssl tool is not installed";
    // With -nopad the tool leaves the padding in place, so the test can remove it by its own
    // reading of the last byte.
    ASSERT_TRUE(RunOpenssl("-d -nopad -K " + key + " -iv " +
                           Support::Hex(Bytes(ours.begin(), ours.begin() + 16)) + " -in '" +
                           folder.File("ours.cipher") + "' -out '" + folder.File("ours.plain") + "'"));
    Bytes padded = *FileSystem::ReadAllBytes(folder.File("ours.plain"));
    ASSERT_FALSE(padded.empty());
    // The last byte tells how many padding bytes there are; a value of 5 means that the last 5
    // bytes go.
    padded.resize(padded.size() - padded.back());
    EXPECT_EQ(Engine::ToText(padded), Engine::JsonSerializer::Serialize(file.data, false));

    // A fixed vector will do here, since the reader takes whatever vector stands at the start of
    // the file.
    Bytes iv(16, 0x5A);
    ASSERT_TRUE(FileSystem::WriteAllText(folder.File("tool.plain"), R"({"name":"FromTool","level":3})"));
    ASSERT_TRUE(RunOpenssl("-e -K " + key + " -iv " + Support::Hex(iv) + " -in '" +
                           folder.File("tool.plain") + "' -out '" + folder.File("tool.cipher") + "'"));
    // Puts the vector in front of the tool's cipher text, which is the layout JsonFile expects.
    Bytes toolFile = iv;
    Bytes cipher = *FileSystem::ReadAllBytes(folder.File("tool.cipher"));
    toolFile.insert(toolFile.end(), cipher.begin(), cipher.end());
    ASSERT_TRUE(FileSystem::WriteAllBytes(folder.File("tool.json"), toolFile));
    JsonFile<Profile> fromTool(folder.File("tool.json"), "tool pass", false);
    EXPECT_EQ(fromTool.data.name, "FromTool");
    EXPECT_EQ(fromTool.data.level, 3);
}

} // namespace
