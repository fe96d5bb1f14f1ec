#include "libFoundry/Encrypt.h"

#include <cstring>
#include <thread>

#include <gtest/gtest.h>

namespace encrypt_test {

using Foundry::Encrypt::AESParams;
using namespace std::string_literals;

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

const std::string kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kNistKey128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");

// Restores the process-wide AES parameters a test changed.
class EncryptTest : public ::testing::Test
{
protected:
    void SetUp() override { m_previous = Foundry::Encrypt::SetAESParams({kNistKey128, kNistIv}); }
    void TearDown() override { Foundry::Encrypt::SetAESParams(m_previous); }

    static std::string Encoded(const std::string& plain)
    {
        std::string cipher;
        EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(cipher, plain));
        return cipher;
    }

private:
    AESParams m_previous;
};

TEST_F(EncryptTest, SetAESParamsHandsBackThePreviousParameters)
{
    const AESParams other{std::string(32, 'k'), std::string(16, 'v')};
    const AESParams previous = Foundry::Encrypt::SetAESParams(other);
    EXPECT_EQ(kNistKey128, previous.key);
    EXPECT_EQ(kNistIv, previous.iv);
    EXPECT_EQ(other.key, Foundry::Encrypt::GetAESParams().key);
    EXPECT_EQ(other.iv, Foundry::Encrypt::GetAESParams().iv);
}

// NIST SP 800-38A F.2.1, F.2.3 and F.2.5: the first CBC block of each key size.
TEST_F(EncryptTest, MatchesNistCbcVectorsForEveryKeySize)
{
    const struct
    {
        const char* name;
        const char* key;
        const char* firstCipherBlock;
    } cases[] = {
        {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
        {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundry::Encrypt::SetAESParams({FromHex(c.key), kNistIv});
        std::string cipher;
        ASSERT_TRUE(Foundry::Encrypt::Base64Decode(cipher, Encoded(plain)));
        ASSERT_EQ(32u, cipher.size()) << "one data block and one PKCS#7 padding block";
        EXPECT_EQ(FromHex(c.firstCipherBlock), cipher.substr(0, 16));
    }
}

TEST_F(EncryptTest, RoundTripsEveryKindOfText)
{
    const struct
    {
        const char* name;
        std::string plain;
    } cases[] = {
        {"empty", ""},
        {"ASCII", "admin's password"},
        {"UTF-8", "Kennwort \xC3\xBC\xC3\x9F \xE5\xAF\x86\xE7\xA0\x81"},
        {"binary with zero bytes", "\0\x01\xFF\0abc\0"s},
        {"exactly one block", std::string(16, 'x')},
        {"1 KiB", std::string(1024, '\x5A')},
    };
    for (const AESParams& params : {AESParams{kNistKey128, kNistIv}, AESParams{std::string(32, '\x07'), kNistIv}}) {
        Foundry::Encrypt::SetAESParams(params);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", key of " + std::to_string(params.key.size()) + " bytes");
            std::string decoded = "stale";
            ASSERT_TRUE(Foundry::Encrypt::AESBase64Decode(decoded, Encoded(c.plain)));
            EXPECT_EQ(c.plain, decoded);
        }
    }
}

TEST_F(EncryptTest, DecodingBadCipherTextFailsAndLeavesOutputUntouched)
{
    const std::string valid = Encoded("a user name long enough for two blocks");
    std::string cipher;
    ASSERT_TRUE(Foundry::Encrypt::Base64Decode(cipher, valid));
    std::string lastByteFlipped = cipher;
    lastByteFlipped.back() = static_cast<char>(lastByteFlipped.back() ^ 0x5A);

    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"not Base64", "not base64!"},
        {"Base64 with a broken group", valid.substr(0, valid.size() - 1)},
        {"truncated cipher", Foundry::Encrypt::Base64Encode(cipher.substr(0, cipher.size() - 5))},
        {"corrupt last block", Foundry::Encrypt::Base64Encode(lastByteFlipped)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "untouched";
        EXPECT_FALSE(Foundry::Encrypt::AESBase64Decode(out, c.text));
        EXPECT_EQ("untouched", out);
    }
}

TEST_F(EncryptTest, DecodingUnderAnotherKeyFails)
{
    for (const char* plain : {"", "admin", "password1234567890"}) {
        SCOPED_TRACE(plain);
        const std::string cipher = Encoded(plain);
        Foundry::Encrypt::SetAESParams({FromHex("000102030405060708090a0b0c0d0e0f"), kNistIv});
        std::string out = "untouched";
        EXPECT_FALSE(Foundry::Encrypt::AESBase64Decode(out, cipher));
        EXPECT_EQ("untouched", out);
        Foundry::Encrypt::SetAESParams({kNistKey128, kNistIv});
    }
}

TEST_F(EncryptTest, UnsetOrMisSizedParametersRefuseBothDirections)
{
    const std::string cipher = Encoded("text");
    const struct
    {
        const char* name;
        AESParams params;
    } cases[] = {
        {"unset", {}},
        {"key of 15 bytes", {std::string(15, 'k'), kNistIv}},
        {"key of 64 bytes", {std::string(64, 'k'), kNistIv}},
        {"IV of 8 bytes", {kNistKey128, std::string(8, 'v')}},
        {"no IV", {kNistKey128, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundry::Encrypt::SetAESParams(c.params);
        std::string out = "untouched";
        EXPECT_FALSE(Foundry::Encrypt::Base64AndAESEncode(out, "text"));
        EXPECT_FALSE(Foundry::Encrypt::AESBase64Decode(out, cipher));
        EXPECT_EQ("untouched", out);
    }
}

// Readers copy the parameters under the lock while another thread sets them.
TEST_F(EncryptTest, ParametersCanBeSetWhileOtherThreadsEncrypt)
{
    auto roundTrips = [] {
        bool allGood = true;
        for (int i = 0; i < 200; ++i) {
            std::string cipher;
            std::string plain;
            allGood = allGood && Foundry::Encrypt::Base64AndAESEncode(cipher, "concurrent") &&
                      Foundry::Encrypt::AESBase64Decode(plain, cipher) && plain == "concurrent";
        }
        return allGood;
    };
    bool firstGood = false;
    bool secondGood = false;
    std::thread first([&] { firstGood = roundTrips(); });
    std::thread second([&] { secondGood = roundTrips(); });
    for (int i = 0; i < 200; ++i)
        Foundry::Encrypt::SetAESParams({kNistKey128, kNistIv});
    first.join();
    second.join();
    EXPECT_TRUE(firstGood);
    EXPECT_TRUE(secondGood);
}

// RFC 4648 section 10.
TEST(Base64Test, MatchesRfc4648Vectors)
{
    const struct
    {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(c.encoded, Foundry::Encrypt::Base64Encode(c.plain));
        std::string viaEx;
        ASSERT_TRUE(Foundry::Encrypt::Base64EncodeEx(viaEx, c.plain, static_cast<int>(std::strlen(c.plain))));
        EXPECT_EQ(c.encoded, viaEx);
        std::string decoded = "stale";
        ASSERT_TRUE(Foundry::Encrypt::Base64Decode(decoded, c.encoded));
        EXPECT_EQ(c.plain, decoded);
    }
}

TEST(Base64Test, RoundTripsBinaryLongerThanOneEncodingChunk)
{
    std::string data(200003, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    std::string decoded;
    ASSERT_TRUE(Foundry::Encrypt::Base64Decode(decoded, Foundry::Encrypt::Base64Encode(data)));
    EXPECT_EQ(data, decoded);
}

TEST(Base64Test, DecodingRejectsMalformedText)
{
    const char* const malformed[] = {
        "Zm9", "Zm9v!", "Zm9vY", "Z===", "Zm=v", "=Zm9", " Zm9v", "Zm9v\n", "Zm9vYg=\n", "Zm9v====",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        std::string out = "untouched";
        EXPECT_FALSE(Foundry::Encrypt::Base64Decode(out, text));
        EXPECT_EQ("untouched", out);
    }
}

TEST(Base64Test, EncodeExRefusesNegativeLengthAndMissingData)
{
    std::string out = "untouched";
    EXPECT_FALSE(Foundry::Encrypt::Base64EncodeEx(out, "abc", -1));
    EXPECT_FALSE(Foundry::Encrypt::Base64EncodeEx(out, nullptr, 3));
    EXPECT_EQ("untouched", out);
    EXPECT_TRUE(Foundry::Encrypt::Base64EncodeEx(out, "a\0b", 3));
    EXPECT_EQ("YQBi", out);
}

// Expected values from the standard SHA-256 vectors and from openssl dgst
// applied repeatedly.
TEST(Sha256AndBase64Test, MatchesKnownDigests)
{
    const struct
    {
        const char* text;
        int count;
        const char* digest;
    } cases[] = {
        {"abc", 1, "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {"", 1, "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", 2, "T4tCwi3TcptRm6b2jS2nzFstYG0F2u1a1RKMwD5sY1g="},
        {"secret", 100, "uQpL6R9nMV3XSwjA92IKFwGFJZd2XqJrqdDasXKRAOg="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " x" + std::to_string(c.count));
        std::string out;
        ASSERT_TRUE(Foundry::Encrypt::Sha256AndBase64(out, c.text, c.count));
        EXPECT_EQ(c.digest, out);
    }
}

TEST(Sha256AndBase64Test, CountBelowOneFails)
{
    for (int count : {0, -1}) {
        std::string out = "untouched";
        EXPECT_FALSE(Foundry::Encrypt::Sha256AndBase64(out, "abc", count));
        EXPECT_EQ("untouched", out);
    }
}

}  // namespace encrypt_test
