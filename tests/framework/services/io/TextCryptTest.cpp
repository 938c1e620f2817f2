/*
 * Checks that TextCrypt reverses its own output, reports empty input through the log, and throws
 * on bytes that cannot be deciphered. Its output is a fresh 16 byte vector followed by padded
 * cipher text, and the expected sizes and the cut-off points follow from that.
 */
#include "framework/services/io/TextCrypt.h"

#include "engine/diagnostics/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::IO::TextCrypt;

TEST(TextCrypt, EachEncryptionHasItsOwnVectorAndDecryptsToTheText)
{
    TextCrypt crypt("secret");
    std::optional<Engine::Bytes> first = crypt.Encrypt("{\"a\":1}");
    std::optional<Engine::Bytes> second = crypt.Encrypt("{\"a\":1}");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // The 7 characters are padded to one 16 byte block, and the vector adds another 16.
    EXPECT_EQ(first->size(), 32u);
    EXPECT_EQ(crypt.Decrypt(*first), "{\"a\":1}");
    EXPECT_EQ(crypt.Decrypt(*second), "{\"a\":1}");
    // Text that fills its block exactly still gets a whole block of padding, so 16 characters take
    // 32 bytes.
    EXPECT_EQ(crypt.Encrypt(std::string(16, 'x'))->size(), 16u + 32u);
}

TEST(TextCrypt, EmptyInputLogsAndGivesNone)
{
    Engine::LogCapture log;
    TextCrypt crypt("secret");
    EXPECT_FALSE(crypt.Encrypt(""));
    EXPECT_FALSE(crypt.Decrypt({}));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"TextCrypt: : Can't encrypt, text is null or empty.",
                                        "TextCrypt: : Can't decrypt, byte array is null or empty."}));
}

TEST(TextCrypt, BytesThatCannotBeDecipheredThrow)
{
    TextCrypt crypt("secret");
    Engine::Bytes cipher = *crypt.Encrypt("some text");
    // The three cuts leave less than a vector, a vector with no cipher text, and cipher text of 15
    // bytes, which is not a whole block.
    EXPECT_THROW(crypt.Decrypt(Engine::Bytes(cipher.begin(), cipher.begin() + 10)), std::runtime_error);
    EXPECT_THROW(crypt.Decrypt(Engine::Bytes(cipher.begin(), cipher.begin() + 16)), std::runtime_error);
    EXPECT_THROW(crypt.Decrypt(Engine::Bytes(cipher.begin(), cipher.end() - 1)), std::runtime_error);
}

} // namespace
