#include "libFoundry/IdentifyUtil.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "libFoundry/Encrypt.h"
#include "libFoundry/FileUtil.h"

namespace identify_util_test {

using namespace Foundry::IdentifyUtil;

const Foundry::Encrypt::AESParams kInstallation{"0123456789abcdef", "fedcba9876543210"};

tagRegCfgInfo Settings(const char* saltKey = "SALTsaltSALTsalt", const char* secretKey = "Secret+Key/16chr")
{
    tagRegCfgInfo info{};
    std::strcpy(info.encryptName, "AES");
    std::strcpy(info.encryptMode, "CBC");
    std::strcpy(info.digest, "sha512");
    std::strcpy(info.saltKey, saltKey);
    std::strcpy(info.secretKey, secretKey);
    info.keyLength = 256;
    info.authenType = 0;
    info.securityLevel = 2;
    info.padding = 0;
    return info;
}

class IdentifyUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousDirectory = Foundry::FileUtil::GetCurExeDirUtf8();
        Foundry::FileUtil::InitCurExeDirUtf8(m_dir.path().toStdString());
        m_previousParams = Foundry::Encrypt::SetAESParams(kInstallation);
    }

    void TearDown() override
    {
        ReleaseIdentifyLib();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        Foundry::FileUtil::InitCurExeDirUtf8(m_previousDirectory);
    }

    std::string StorePath() const { return m_dir.filePath("Identify.dat").toStdString(); }

    std::string StoreText() const
    {
        std::ifstream file(StorePath(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void WriteStore(const std::string& text) const { std::ofstream(StorePath(), std::ios::binary) << text; }

    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }
    void RemoveFile(const QString& name) const { QFile::remove(m_dir.filePath(name)); }

private:
    QTemporaryDir m_dir;
    std::string m_previousDirectory;
    Foundry::Encrypt::AESParams m_previousParams;
};

TEST_F(IdentifyUtilTest, StoredSettingsComeBackByteForByteAndStartTheLibrary)
{
    EXPECT_EQ(kNoSettings, InitIdentifyLib()) << "nothing stored yet";
    EXPECT_EQ(kNotInitialised, ReleaseIdentifyLib());

    tagRegCfgInfo stored = Settings();
    ASSERT_EQ(kOk, WriteIdenteifyInfo(&stored));
    tagRegCfgInfo read;
    std::memset(&read, 0x5A, sizeof read);
    ASSERT_EQ(kOk, ReadIdentifyInfo(&read));
    EXPECT_EQ(0, std::memcmp(&stored, &read, sizeof read));

    EXPECT_EQ(kOk, InitIdentifyLib());
    EXPECT_EQ(kOk, ReleaseIdentifyLib());
    EXPECT_EQ(kNotInitialised, ReleaseIdentifyLib()) << "released once only";
}

TEST_F(IdentifyUtilTest, KeysAreNeverOnDiskInClear)
{
    tagRegCfgInfo stored = Settings();
    ASSERT_EQ(kOk, WriteIdenteifyInfo(&stored));
    const std::string text = StoreText();
    EXPECT_NE(std::string::npos, text.find("sha512")) << "the names are not secret";
    EXPECT_EQ(std::string::npos, text.find("SALTsaltSALTsalt"));
    EXPECT_EQ(std::string::npos, text.find("Secret+Key/16chr"));
}

TEST_F(IdentifyUtilTest, AWriteThatFailsLeavesTheStoredSettingsAsTheyWere)
{
    tagRegCfgInfo stored = Settings();
    ASSERT_EQ(kOk, WriteIdenteifyInfo(&stored));

    tagRegCfgInfo unterminated = Settings("ANOTHERsaltKEY16", "ANOTHERsecret016");
    std::memset(unterminated.digest, 'x', sizeof unterminated.digest);
    EXPECT_EQ(kInvalidRecord, WriteIdenteifyInfo(&unterminated));
    tagRegCfgInfo twoLines = Settings("ANOTHERsaltKEY16", "ANOTHERsecret016");
    std::strcpy(twoLines.encryptMode, "CBC\nkeyLength=1");
    EXPECT_EQ(kInvalidRecord, WriteIdenteifyInfo(&twoLines));
    EXPECT_EQ(kInvalidRecord, WriteIdenteifyInfo(nullptr));
    EXPECT_EQ(kInvalidRecord, ReadIdentifyInfo(nullptr));

    Foundry::Encrypt::SetAESParams({});
    tagRegCfgInfo other = Settings("ANOTHERsaltKEY16", "ANOTHERsecret016");
    EXPECT_EQ(kStoreFailed, WriteIdenteifyInfo(&other)) << "keys that cannot be encrypted are not stored";
    Foundry::Encrypt::SetAESParams(kInstallation);

    tagRegCfgInfo read{};
    ASSERT_EQ(kOk, ReadIdentifyInfo(&read));
    EXPECT_EQ(0, std::memcmp(&stored, &read, sizeof read));
    EXPECT_EQ(QStringList{"Identify.dat"}, Files()) << "no temporary file is left behind";
}

TEST_F(IdentifyUtilTest, DamagedSettingsAreMovedAsideSoFreshOnesCanBeMade)
{
    tagRegCfgInfo stored = Settings();
    ASSERT_EQ(kOk, WriteIdenteifyInfo(&stored));
    const std::string good = StoreText();
    const std::size_t keyAt = good.find("saltKey=");
    const std::string keyLine = good.substr(keyAt, good.find('\n', keyAt) - keyAt);
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not a settings file", "<xml/>\n"},
        {"a field is missing", std::string(good).erase(good.find("padding="))},
        {"a number is not a number", std::string(good).replace(good.find("keyLength=256"), 13, "keyLength=2x6")},
        {"a key is not a cipher text", std::string(good).replace(good.find(keyLine), keyLine.size(), "saltKey=abc")},
        {"a name is too long for its field",
         std::string(good).replace(good.find("digest=sha512"), 13, "digest=" + std::string(20, 'd'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStore(c.text);
        tagRegCfgInfo read = Settings();
        EXPECT_EQ(kStoreFailed, ReadIdentifyInfo(&read));
        EXPECT_EQ(kNoSettings, InitIdentifyLib());
        EXPECT_EQ(kNoSettings, ReadIdentifyInfo(&read)) << "the damaged file is no longer the store";
        const QStringList files = Files();
        ASSERT_EQ(1, files.size());
        EXPECT_TRUE(files[0].startsWith("Identify.dat.damaged-")) << files[0].toStdString();
        RemoveFile(files[0]);
    }
}

TEST_F(IdentifyUtilTest, KeysMadeUnderOtherParametersCountAsDamaged)
{
    tagRegCfgInfo stored = Settings();
    ASSERT_EQ(kOk, WriteIdenteifyInfo(&stored));
    Foundry::Encrypt::SetAESParams({"ffffffffffffffff", "0000000000000000"});
    EXPECT_EQ(kNoSettings, InitIdentifyLib());
    EXPECT_EQ(1, Files().filter("Identify.dat.damaged-").size());
}

TEST_F(IdentifyUtilTest, WithoutADataDirectoryNothingIsStored)
{
    Foundry::FileUtil::InitCurExeDirUtf8("");
    tagRegCfgInfo info = Settings();
    EXPECT_EQ(kNoStore, InitIdentifyLib());
    EXPECT_EQ(kNoStore, WriteIdenteifyInfo(&info));
    EXPECT_EQ(kNoStore, ReadIdentifyInfo(&info));
}

}  // namespace identify_util_test
