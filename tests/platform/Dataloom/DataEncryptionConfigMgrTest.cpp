#include "Dataloom/DataEncryptionConfigMgr.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace data_encryption_config_mgr_test {

using Dataloom::CDataEncryptionConfigMgr;

class DataEncryptionConfigMgrTest : public DataDirTest
{
protected:
    QString SettingsPath() const { return DataDir() + "DESetup.xml"; }

    void Write(const QByteArray& content)
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Read() const
    {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DataEncryptionConfigMgrTest, RegeneratedParametersAreFreshUsableAndReadBackAlike)
{
    Write(R"(<?xml version="1.0"?>
<DESetup Version="2.7.0.1"><AESKey><Value/></AESKey><Comment>template</Comment></DESetup>)");
    CDataEncryptionConfigMgr writer;
    LogCapture log;

    ASSERT_TRUE(writer.RegenerateConfig(SettingsPath()));

    const Foundry::Encrypt::AESParams params = writer.GetAESParams();
    EXPECT_EQ(params.key.size(), std::size_t(CDataEncryptionConfigMgr::kKeyBytes));
    EXPECT_EQ(params.iv.size(), std::size_t(CDataEncryptionConfigMgr::kIVBytes));
    EXPECT_FALSE(writer.GetDBSecret().empty());
    CDataEncryptionConfigMgr reader;
    ASSERT_TRUE(reader.LoadConfig(SettingsPath()));
    EXPECT_EQ(reader.GetAESParams().key, params.key);
    EXPECT_EQ(reader.GetAESParams().iv, params.iv);
    EXPECT_EQ(reader.GetDBSecret(), writer.GetDBSecret());

    QDomDocument document;
    ASSERT_TRUE(document.setContent(Read()));
    EXPECT_EQ(document.documentElement().attribute("Version"), "2.7.0.1");
    EXPECT_EQ(document.documentElement().firstChildElement("Comment").text(), "template") << "the rest is kept";
    EXPECT_EQ(QFile::permissions(SettingsPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
        << "only the owner may read the secrets";

    CDataEncryptionConfigMgr again;
    ASSERT_TRUE(again.RegenerateConfig(SettingsPath()));
    EXPECT_NE(again.GetAESParams().key, params.key);
    EXPECT_NE(again.GetAESParams().iv, params.iv);
    EXPECT_NE(again.GetDBSecret(), writer.GetDBSecret());

    const std::string text = log.Text();
    for (const std::string& secret :
         {params.key, params.iv, writer.GetDBSecret(), Foundry::Encrypt::Base64Encode(params.key)})
        EXPECT_EQ(text.find(secret), std::string::npos) << "no key or secret is logged";
}

TEST_F(DataEncryptionConfigMgrTest, AMissingFileIsCreatedAndAnUnreadableOneKeptAside)
{
    CDataEncryptionConfigMgr manager;
    ASSERT_TRUE(manager.RegenerateConfig(SettingsPath()));
    EXPECT_TRUE(CDataEncryptionConfigMgr().LoadConfig(SettingsPath()));

    Write("<DESetup><AESKey>");
    ASSERT_TRUE(manager.RegenerateConfig(SettingsPath()));
    EXPECT_TRUE(CDataEncryptionConfigMgr().LoadConfig(SettingsPath()));
    const QStringList kept = QDir(DataDir()).entryList({"DESetup.xml.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
}

// Whatever encoding the template declared, the regenerated settings are
// written as UTF-8 under a UTF-8 declaration and read back as written. Under
// UTF-7 a "+" in the Base64 text starts an escape, so each declaration is
// tried on several fresh keys.
TEST_F(DataEncryptionConfigMgrTest, RegeneratedSettingsReadBackAlikeWhateverTheTemplateDeclared)
{
    const QByteArray declarations[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-7\"?>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "<?xml version='1.0' encoding='windows-1252' standalone='yes'?>",
        "",
    };
    constexpr int kRounds = 8;
    for (const QByteArray& declaration : declarations) {
        SCOPED_TRACE(declaration.toStdString());
        for (int round = 0; round < kRounds; ++round) {
            Write(declaration + "\n<DESetup Version=\"2.7.0.1\"><AESKey><Value/></AESKey></DESetup>\n");
            CDataEncryptionConfigMgr writer;
            ASSERT_TRUE(writer.RegenerateConfig(SettingsPath()));
            EXPECT_TRUE(Read().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));

            CDataEncryptionConfigMgr reader;
            ASSERT_TRUE(reader.LoadConfig(SettingsPath()));
            EXPECT_EQ(reader.GetAESParams().key, writer.GetAESParams().key) << "round " << round;
            EXPECT_EQ(reader.GetAESParams().iv, writer.GetAESParams().iv) << "round " << round;
            EXPECT_EQ(reader.GetDBSecret(), writer.GetDBSecret()) << "round " << round;
        }
    }
}

TEST_F(DataEncryptionConfigMgrTest, SettingsWithoutUsableParametersLoadAsEmpty)
{
    const std::string key16 = Foundry::Encrypt::Base64Encode(std::string(16, 'k'));
    const std::string iv16 = Foundry::Encrypt::Base64Encode(std::string(16, 'v'));
    const std::string key15 = Foundry::Encrypt::Base64Encode(std::string(15, 'k'));
    auto settings = [](const std::string& key, const std::string& iv, const std::string& secret) {
        return QByteArray::fromStdString("<DESetup><AESKey><Value>" + key + "</Value></AESKey><AESIV><Value>" + iv +
                                         "</Value></AESIV><DBSecret><Value>" + secret +
                                         "</Value></DBSecret></DESetup>");
    };
    struct Case
    {
        const char* what;
        QByteArray content;  // empty: no file
        bool usable;
    };
    const Case cases[] = {
        {"AES-128 parameters and a secret", settings(key16, iv16, "s3cret"), true},
        {"a key of 15 bytes", settings(key15, iv16, "s3cret"), false},
        {"a vector of 15 bytes", settings(key16, key15, "s3cret"), false},
        {"no secret", settings(key16, iv16, ""), false},
        {"a key that is no Base64", settings("k*y", iv16, "s3cret"), false},
        {"the template, still empty", "<DESetup><AESKey><Value/></AESKey></DESetup>", false},
        {"not well-formed", "<DESetup>", false},
        {"no file", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(SettingsPath());
        if (!c.content.isEmpty())
            Write(c.content);
        CDataEncryptionConfigMgr manager;
        ASSERT_TRUE(manager.RegenerateConfig(DataDir() + "other.xml")) << "something loaded before";
        LogCapture log;

        EXPECT_EQ(manager.LoadConfig(SettingsPath()), c.usable);

        EXPECT_EQ(manager.GetAESParams().key.empty(), !c.usable);
        EXPECT_EQ(manager.GetAESParams().iv.empty(), !c.usable);
        EXPECT_EQ(manager.GetDBSecret().empty(), !c.usable);
        EXPECT_EQ(log.Contains("holds no usable encryption parameters and secret"), !c.usable);
        EXPECT_FALSE(log.Contains("s3cret"));
    }
}

}  // namespace data_encryption_config_mgr_test
}  // namespace corvane::test
