/*
 * Compares encryption, Base64 and hashing with known results, and checks that malformed input
 * throws instead of giving a partial result.
 */
#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Crypto;

TEST(Crypto, AesMatchesTheCommandLineToolAndRefusesWhatItDidNotWrite)
{
    const std::string key = "0123456789abcdef";
    // From `openssl enc -aes-128-ecb -a -K 30313233343536373839616263646566`.
    EXPECT_EQ(ToBase64(EncryptAes(key, "")), "N3Ii4GGpJMWRzZwn6hY+1A==");
    // A text of exactly one block gets a whole block of padding, hence 32 bytes of cipher. The
    // line break at the end of the Base64 text is accepted.
    EXPECT_EQ(DecryptAes(key, FromBase64("bVkNGs0mq2CeFr4IQqd+YzdyIuBhqSTFkc2cJ+oWPtQ=\n")), "exactly 16 bytes");

    const std::string cipher = EncryptAes(key, "1");
    EXPECT_THROW(DecryptAes("another key here", cipher), std::runtime_error);
    // Leaves 15 bytes, which is no whole number of blocks.
    EXPECT_THROW(DecryptAes(key, cipher.substr(1)), std::runtime_error);
    EXPECT_THROW(DecryptAes(key, ""), std::runtime_error);
    EXPECT_THROW(EncryptAes("short", "1"), std::invalid_argument);
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesStrayText)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Covers wrong lengths, padding without data, text after the padding and characters outside
    // the alphabet.
    for (const char* text : {"Zg=", "Z===", "====", "Zg=v", "Zg==Zg==", "Zm9!", "Zm9v----"}) {
        EXPECT_THROW(FromBase64(text), std::runtime_error) << text;
    }
}

TEST(Crypto, Sha256MatchesTheStandardsExample)
{
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
