#pragma once

#include <string>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "libFoundry/Encrypt.h"

namespace corvane::test {

// Fresh databases and the test's own AES parameters, so stored logins can be
// checked against their expected cipher texts.
class EncryptedDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
    }

    void TearDown() override
    {
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DatabaseTest::TearDown();
    }

    // What a table holds for a plain login text.
    static std::string Encrypted(const std::string& plain)
    {
        std::string stored;
        EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(stored, plain));
        return stored;
    }

    static std::string Decrypted(const std::string& stored)
    {
        std::string plain;
        EXPECT_TRUE(Foundry::Encrypt::AESBase64Decode(plain, stored)) << stored;
        return plain;
    }

    // Encryption fails from here to the end of the test.
    static void BreakAESParams() { Foundry::Encrypt::SetAESParams({}); }

private:
    Foundry::Encrypt::AESParams m_previousParams;
};

}  // namespace corvane::test
