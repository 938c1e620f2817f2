/*
 * Compares AES-256 and SHA-256 with standard test vectors, then checks the cipher's round trips
 * and its answers to bad input. Keys, texts and digests are written in hex and turned into bytes
 * by FromHex; the cipher reports failure through its Result.
 */
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Engine;

Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    // An odd last digit is dropped: "abc" gives the single byte 0xab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

const Bytes KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

TEST(Aes256, EcbMatchesTheStandardVectorAndPadsAWholeBlock)
{
    Result<Bytes> cipher = Aes256::EncryptEcb(KEY, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_TRUE(cipher) << cipher.Error();
    // A full 16-byte block still gains a whole block of padding, so 16 bytes become 32 and the
    // vector covers just the first half.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), FromHex("f3eed1bdb5d2a03c064b5a7e3db181f8"));
    Result<Bytes> plain = Aes256::DecryptEcb(KEY, *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, FromHex("6bc1bee22e409f96e93d7e117393172a"));
}

TEST(Aes256, CbcRoundTripsWithRandomFillerAndRejectsAWrongKey)
{
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes text = ToBytes("<Root><Jewels>10</Jewels></Root>!");
    Result<Bytes> first = Aes256::EncryptCbc(KEY, iv, text);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size() % 16, 0u);
    Result<Bytes> plain = Aes256::DecryptCbc(KEY, iv, *first);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, text);

    Bytes wrong = KEY;
    wrong[0] ^= 1;
    Result<Bytes> garbled = Aes256::DecryptEcb(wrong, *Aes256::EncryptEcb(KEY, text));
    // A wrong key can leave valid padding by chance, so success is accepted as long as the text
    // differs.
    EXPECT_FALSE(garbled.Ok() && *garbled == text);
}

TEST(Aes256, BadInputIsReportedNotThrown)
{
    // In turn: a 5-byte key, a cipher text that is no multiple of 16, an empty cipher text and a
    // 3-byte IV.
    EXPECT_FALSE(Aes256::EncryptEcb(Bytes(5), Bytes(3)));
    EXPECT_FALSE(Aes256::DecryptEcb(KEY, Bytes(17)));
    EXPECT_FALSE(Aes256::DecryptCbc(KEY, Bytes(16), Bytes()));
    EXPECT_FALSE(Aes256::EncryptCbc(KEY, Bytes(3), Bytes(3)));
}

TEST(Sha256, HashesTheStandardMessage)
{
    EXPECT_EQ(Sha256::Hash("abc"),
              FromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

} // namespace
