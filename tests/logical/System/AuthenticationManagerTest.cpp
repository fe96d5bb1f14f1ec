#include "logical/System/AuthenticationManager.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "Migrix/DataEncryptionMgr.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/IdentifyUtil.h"
#include "logical/System/IdentifyData.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace authentication_manager_test {

const Foundry::Encrypt::AESParams kInstallation{"0123456789abcdef", "fedcba9876543210"};
const Foundry::Encrypt::AESParams kFileDefaults{"FILEFILEFILEFILE", "iviviviviviviviv"};
const char kSalt[] = "SALTsaltSALTsalt";
const char kSecret[] = "Secret+Key/16chr";

using Values = std::vector<std::pair<std::string, std::string>>;

tagRegCfgInfo StoredSettings()
{
    tagRegCfgInfo info{};
    EXPECT_EQ(Foundry::IdentifyUtil::kOk, Foundry::IdentifyUtil::ReadIdentifyInfo(&info));
    return info;
}

bool SameSettings(const tagRegCfgInfo& a, const tagRegCfgInfo& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class AuthenticationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dataDir.isValid());
        ASSERT_TRUE(m_fileDir.isValid());
        m_previousDirectory = Foundry::FileUtil::GetCurExeDirUtf8();
        Foundry::FileUtil::InitCurExeDirUtf8(m_dataDir.path().toStdString());
        m_previousParams = Foundry::Encrypt::SetAESParams(kInstallation);
        m_previousDefaults = Migrix::CDataEncryptionMgr::GetDefaultAESParams();
        Migrix::CDataEncryptionMgr::SetDefaultAESParams(kFileDefaults);
    }

    void TearDown() override
    {
        m_manager.AuthenticationFini();
        Migrix::CDataEncryptionMgr::SetDefaultAESParams(m_previousDefaults);
        Foundry::Encrypt::SetAESParams(m_previousParams);
        Foundry::FileUtil::InitCurExeDirUtf8(m_previousDirectory);
    }

    std::string FilePath(const char* name = "identify.xml") const { return m_fileDir.filePath(name).toStdString(); }

    // Settings as a client of another installation would store them.
    static void StoreSettings(const char* saltKey = kSalt, const char* secretKey = kSecret)
    {
        tagRegCfgInfo info{};
        std::strcpy(info.encryptName, "AES");
        std::strcpy(info.encryptMode, "OFB");
        std::strcpy(info.digest, "sha384");
        std::strcpy(info.saltKey, saltKey);
        std::strcpy(info.secretKey, secretKey);
        info.keyLength = 256;
        info.securityLevel = 1;
        ASSERT_EQ(Foundry::IdentifyUtil::kOk, Foundry::IdentifyUtil::WriteIdenteifyInfo(&info));
    }

    // The values of a valid file, keys in clear; Write encrypts them as an
    // export does, unless they start with "raw:".
    static Values ValidValues()
    {
        return {{"version", "1.0"},     {"encryptName", "RSA"}, {"encryptMode", "CFB"}, {"digest", "sha512"},
                {"saltKey", kSalt},     {"secretKey", kSecret}, {"keyLength", "128"},   {"authenType", "0"},
                {"securityLevel", "2"}, {"padding", "0"}};
    }

    static Values With(Values values, const std::string& name, const std::string& value)
    {
        for (auto& entry : values) {
            if (entry.first == name)
                entry.second = value;
        }
        return values;
    }

    static Values Without(Values values, const std::string& name)
    {
        values.erase(
            std::remove_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == name; }),
            values.end());
        return values;
    }

    std::string Write(const Values& values, const QString& rootName = "Identify") const
    {
        QDomDocument doc;
        QDomElement root = doc.createElement(rootName);
        doc.appendChild(root);
        // The file's parameters, set only on this thread for the moment of the test.
        const Foundry::Encrypt::AESParams installation = Foundry::Encrypt::SetAESParams(kFileDefaults);
        for (const auto& [name, value] : values) {
            std::string text = value;
            if (text.rfind("raw:", 0) == 0) {
                text.erase(0, 4);
            } else if (name == "saltKey" || name == "secretKey") {
                EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(text, value));
            }
            QDomElement element = doc.createElement(QString::fromStdString(name));
            element.setAttribute("value", QString::fromStdString(text));
            root.appendChild(element);
        }
        Foundry::Encrypt::SetAESParams(installation);
        QFile file(QString::fromStdString(FilePath()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(doc.toByteArray());
        return FilePath();
    }

    CAuthenticationManager m_manager;

private:
    QTemporaryDir m_dataDir;
    QTemporaryDir m_fileDir;
    std::string m_previousDirectory;
    Foundry::Encrypt::AESParams m_previousParams;
    Foundry::Encrypt::AESParams m_previousDefaults;
};

TEST_F(AuthenticationManagerTest, StartUpCreatesMissingSettingsAndInitialisesAgain)
{
    EXPECT_EQ(0x8000000Eu, unsigned(m_manager.AuthenticationInit()));
    EXPECT_FALSE(m_manager.IsInitialised());
    EXPECT_FALSE(m_manager.IsAuthCfgInfoValid());

    ASSERT_TRUE(m_manager.SetAuthCfgInfo());
    EXPECT_TRUE(m_manager.IsAuthCfgInfoValid());
    EXPECT_EQ(0, m_manager.AuthenticationInit());
    EXPECT_TRUE(m_manager.IsInitialised());

    const tagRegCfgInfo info = StoredSettings();
    EXPECT_STREQ("AES", info.encryptName);
    EXPECT_STREQ("ECB", info.encryptMode);
    EXPECT_STREQ("sha256", info.digest);
    EXPECT_EQ(128, info.keyLength);
    EXPECT_EQ(0, info.authenType);
    EXPECT_EQ(0, info.securityLevel);
    EXPECT_EQ(0, info.padding);
    const std::regex key("[A-Za-z0-9+/]{16}");
    EXPECT_TRUE(std::regex_match(info.saltKey, key)) << "salt key of 16 Base64 characters";
    EXPECT_TRUE(std::regex_match(info.secretKey, key)) << "secret key of 16 Base64 characters";
    EXPECT_STRNE(info.saltKey, info.secretKey);

    ASSERT_TRUE(m_manager.SetAuthCfgInfo());
    EXPECT_STRNE(info.saltKey, StoredSettings().saltKey) << "every call makes new keys";

    EXPECT_TRUE(m_manager.AuthenticationFini());
    EXPECT_FALSE(m_manager.IsInitialised());
    EXPECT_FALSE(m_manager.AuthenticationFini()) << "nothing left to release";
}

TEST_F(AuthenticationManagerTest, AnExportedFileIsReadBackByAnotherInstallation)
{
    StoreSettings();
    const tagRegCfgInfo exported = StoredSettings();
    LogCapture log;
    ASSERT_TRUE(m_manager.ExportAuthCfgInfo(FilePath()));

    QFile file(QString::fromStdString(FilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")) << text.data();
    EXPECT_FALSE(text.contains(kSalt));
    EXPECT_FALSE(text.contains(kSecret));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    QStringList names;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName() + "=" + (e.tagName().endsWith("Key") ? "*" : e.attribute("value"));
    EXPECT_EQ("Identify", doc.documentElement().tagName());
    EXPECT_EQ((QStringList{"version=1.0", "encryptName=AES", "encryptMode=OFB", "digest=sha384", "saltKey=*",
                           "secretKey=*", "keyLength=256", "authenType=0", "securityLevel=1", "padding=0"}),
              names);

    // Another installation: other data directory, other database parameters.
    QTemporaryDir otherInstallation;
    Foundry::FileUtil::InitCurExeDirUtf8(otherInstallation.path().toStdString());
    Foundry::Encrypt::SetAESParams({"9876543210abcdef", "abcdef9876543210"});
    ASSERT_TRUE(m_manager.ImportAuthCfgInfo(FilePath()));
    EXPECT_TRUE(SameSettings(exported, StoredSettings()));
    EXPECT_EQ("9876543210abcdef", Foundry::Encrypt::GetAESParams().key) << "the database parameters stay in force";
    EXPECT_FALSE(log.Contains(kSalt) || log.Contains(kSecret)) << "keys are never logged";
}

// The keys kSalt and kSecret under kFileDefaults, as files exported by earlier
// clients hold them (AES-128-CBC, PKCS#7, Base64).
const char kStoredSalt[] = "efx0Tw+LZFg+JROuQ1SeHQ8eMTlpIDqNgaAg0mi5N00=";
const char kStoredSecret[] = "gpGfAEe2E++fB2ItWDM4fI9p8QDg74IjjLY8Vz3Y4rs=";

TEST_F(AuthenticationManagerTest, FilesOfEarlierClientsReadAndExportsWriteTheirKeysAlike)
{
    ASSERT_TRUE(
        m_manager.ImportAuthCfgInfo(Write(With(With(ValidValues(), "saltKey", std::string("raw:") + kStoredSalt),
                                               "secretKey", std::string("raw:") + kStoredSecret))));
    EXPECT_STREQ(kSalt, StoredSettings().saltKey);
    EXPECT_STREQ(kSecret, StoredSettings().secretKey);

    StoreSettings();
    ASSERT_TRUE(m_manager.ExportAuthCfgInfo(FilePath("exported.xml")));
    QFile file(QString::fromStdString(FilePath("exported.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&file));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(kStoredSalt, root.firstChildElement("saltKey").attribute("value").toStdString());
    EXPECT_EQ(kStoredSecret, root.firstChildElement("secretKey").attribute("value").toStdString());
}

TEST_F(AuthenticationManagerTest, ImportAcceptsOnlyFilesThatMeetTheRules)
{
    struct Case
    {
        const char* what;
        Values values;
        bool accepted;
        QString root = "Identify";
    };
    const Case cases[] = {
        {"a valid file", ValidValues(), true},
        {"another version", With(ValidValues(), "version", "1.1"), false},
        {"no version", Without(ValidValues(), "version"), false},
        {"an unknown cipher", With(ValidValues(), "encryptName", "DES"), false},
        {"an unknown mode", With(ValidValues(), "encryptMode", "XTS"), false},
        {"an unknown digest", With(ValidValues(), "digest", "md5"), false},
        {"a key length of 192", With(ValidValues(), "keyLength", "192"), false},
        {"a key length followed by letters", With(ValidValues(), "keyLength", "128bit"), false},
        {"a key length of 256", With(ValidValues(), "keyLength", "256"), true},
        {"authentication type written 00", With(ValidValues(), "authenType", "00"), false},
        {"padding of 1", With(ValidValues(), "padding", "1"), false},
        {"security level 3", With(ValidValues(), "securityLevel", "3"), false},
        {"no security level", Without(ValidValues(), "securityLevel"), true},
        {"a salt key of 15 characters", With(ValidValues(), "saltKey", "SALTsaltSALTsal"), false},
        {"a secret key of 17 characters", With(ValidValues(), "secretKey", "Secret+Key/16chrX"), true},
        {"an empty key", With(ValidValues(), "saltKey", ""), false},
        {"a key that does not decrypt", With(ValidValues(), "secretKey", "raw:AAAAAAAAAAAAAAAAAAAAAA=="), false},
        {"a key that is no Base64", With(ValidValues(), "secretKey", "raw:Secret+Key/16chr"), false},
        {"a root of another name", ValidValues(), true, "Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSettings("OLDsaltOLDsalt16", "OLDsecretOLDse16");
        const tagRegCfgInfo before = StoredSettings();
        EXPECT_EQ(c.accepted, m_manager.ImportAuthCfgInfo(Write(c.values, c.root)));
        const tagRegCfgInfo after = StoredSettings();
        if (!c.accepted) {
            EXPECT_TRUE(SameSettings(before, after)) << "a refused file changes nothing";
            continue;
        }
        EXPECT_STREQ("RSA", after.encryptName);
        EXPECT_STREQ(kSalt, after.saltKey);
        EXPECT_STREQ(kSecret, after.secretKey) << "a longer key is cut to 16 characters";
    }
}

TEST_F(AuthenticationManagerTest, UnreadableFilesAndUnreadableSettingsExportAndImportNothing)
{
    LogCapture log;
    EXPECT_FALSE(m_manager.ExportAuthCfgInfo(FilePath())) << "no settings stored yet";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath())));

    StoreSettings();
    Migrix::CDataEncryptionMgr::SetDefaultAESParams({});
    EXPECT_FALSE(m_manager.ExportAuthCfgInfo(FilePath())) << "the file's parameters are not provisioned";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(FilePath())));
    EXPECT_TRUE(log.Contains("AES parameters are unset or invalid"));
    EXPECT_TRUE(log.Contains("its keys cannot be encrypted"));
    Migrix::CDataEncryptionMgr::SetDefaultAESParams(kFileDefaults);

    const tagRegCfgInfo before = StoredSettings();
    EXPECT_FALSE(m_manager.ImportAuthCfgInfo(FilePath("missing.xml")));
    QFile broken(QString::fromStdString(FilePath("broken.xml")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Identify><version value=\"1.0\"></Identify>");
    broken.close();
    EXPECT_FALSE(m_manager.ImportAuthCfgInfo(FilePath("broken.xml")));
    EXPECT_TRUE(log.Contains("broken.xml cannot be read"));
    EXPECT_TRUE(SameSettings(before, StoredSettings()));
}

TEST_F(AuthenticationManagerTest, ParsingKeepsWhatTheDocumentDoesNotSay)
{
    IdentifyData data;
    data.version = "kept";
    data.info.keyLength = 7;
    m_manager.ParseIdentifyInfoXml(nullptr, data);
    QDomDocument empty;
    m_manager.ParseIdentifyInfoXml(&empty, data);
    EXPECT_EQ("kept", data.version);
    EXPECT_EQ(7, data.info.keyLength);
    EXPECT_FALSE(m_manager.BuildIdentifyInfoXml(data, nullptr));

    EXPECT_TRUE(m_manager.isDigit(""));
    EXPECT_TRUE(m_manager.isDigit("0123456789"));
    EXPECT_FALSE(m_manager.isDigit("12a"));
    EXPECT_FALSE(m_manager.isDigit("-1"));
}

}  // namespace authentication_manager_test
}  // namespace corvane::test
