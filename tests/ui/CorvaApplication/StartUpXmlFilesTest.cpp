// Every reader of the client's XML files, given a file that nests 30,000
// levels deep: the file is refused with a logged error, the reader keeps its
// defaults (and keeps the file aside where it writes over it), and nothing
// crashes.
#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "StartUpFilesTest.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/StorageServerProfile.h"
#include "logical/System/AuthenticationManager.h"
#include "support/DeepXml.h"
#include "support/LogCapture.h"
#include "ui/CorvaApplication/ConfigDocument.h"
#include "ui/CorvaApplication/DeploySettings.h"
#include "ui/MainWindow/ClientRestoreManager.h"

namespace corvane::test {
namespace start_up_xml_files_test {

using Dataloom::CClientConfigManager;

// Whether a file kept beside the path, named "<file>.damaged-...", holds the content.
bool KeptAside(const QString& path, const QByteArray& content)
{
    const QFileInfo file(path);
    QDirIterator kept(file.absolutePath(), {file.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    while (kept.hasNext()) {
        QFile aside(kept.next());
        if (aside.open(QIODevice::ReadOnly) && aside.readAll() == content)
            return true;
    }
    return false;
}

class StartUpXmlFilesTest : public StartUpFilesTest
{
};

TEST_F(StartUpXmlFilesTest, ADocumentNestedTooDeepCostsOnlyItsOwnSettings)
{
    struct Reader
    {
        const char* what;
        QString path;
        QByteArray root;
        QByteArray settings;  // what the reader would take from a file it accepted
        std::function<void(const QString& path, const QByteArray& content)> readAndCheck;
    };
    const Reader readers[] = {
        {"client configuration", DataFile("Setup.xml"), "Config",
         "<Language><Value>5</Value></Language><WebServerPort><Value>8088</Value></WebServerPort>",
         [](const QString& path, const QByteArray& content) {
             CClientConfigManager manager;
             EXPECT_FALSE(manager.LoadConfigXml(path));
             EXPECT_EQ(manager.GetClientLanguage(), 0);
             EXPECT_EQ(manager.GetWebServerPort(), CClientConfigManager::kDefaultWebServerPort);
             ASSERT_TRUE(manager.SaveConfigXml(CClientConfigManager::SkinName, "Dark", false));
             EXPECT_TRUE(KeptAside(path, content)) << "the first save keeps the file aside";
             EXPECT_TRUE(CClientConfigManager().LoadConfigXml(path));
         }},
        {"encryption settings", DataFile("DESetup.xml"), "DESetup",
         "<AESKey><Value>MDEyMzQ1Njc4OWFiY2RlZg==</Value></AESKey><AESIV><Value>MDEyMzQ1Njc4OWFiY2RlZg==</Value>"
         "</AESIV><DBSecret><Value>c2VjcmV0</Value></DBSecret>",
         [](const QString& path, const QByteArray& content) {
             Dataloom::CDataEncryptionConfigMgr settings;
             EXPECT_FALSE(settings.LoadConfig(path));
             EXPECT_TRUE(settings.GetAESParams().key.empty());
             ASSERT_TRUE(settings.RegenerateConfig(path));
             EXPECT_TRUE(KeptAside(path, content)) << "regenerating keeps the file aside";
             EXPECT_TRUE(Dataloom::CDataEncryptionConfigMgr().LoadConfig(path));
         }},
        {"branding", ProgramFile("CustomConfig.xml"), "Custom", "<Item Key=\"4\">Harbour Watch</Item>",
         [](const QString& path, const QByteArray&) {
             Dataloom::CCustomConfigMgr branding;
             EXPECT_FALSE(branding.LoadCustomConfig(path));
             EXPECT_FALSE(branding.GetCustomValue(Dataloom::CCustomConfigMgr::AppName).isValid());
         }},
        {"configuration handed over to the upgrade", DataFile("maintain/Setup.xml"), "ClientConfig",
         "<Language><Value>5</Value></Language>",
         [](const QString& path, const QByteArray&) {
             Corvane::CConfigDocument document;
             EXPECT_FALSE(document.Load(path));
             EXPECT_TRUE(document.GetKeyNames().isEmpty());
         }},
        {"storage server profile", DataFile("StorageServer/SetupSS.xml"), "Configs",
         "<LogSaveDay><Value>45</Value></LogSaveDay>",
         [](const QString&, const QByteArray&) { EXPECT_EQ(CStorageServerProfile().GetLogSaveDay(), 30); }},
        {"window layout", DataFile("ClientRestore.xml"), "ClientRestoreConfig",
         "<Views Screen=\"0\"><View FrameID=\"Frame\" PluginPID=\"plugin\"/></Views>",
         [](const QString&, const QByteArray&) {
             const Corvane::CClientRestoreManager restore;
             EXPECT_FALSE(restore.IsLoadSuccess());
             EXPECT_EQ(restore.GetReaderCount(), 0) << "the default layout opens";
         }},
        {"device-SDK keys", ProgramFile("EncpyKeys.xml"), "EncpyKeys",
         "<Solution index=\"0\" number=\"0\" key=\"00112233\"/>",
         [](const QString& path, const QByteArray&) { EXPECT_TRUE(EncpyLoader(path).GetKeyConfig().key.isEmpty()); }},
        {"device-SDK key solution", ProgramFile("config2.xml"), "Config", "<EP_SOLUTION>3</EP_SOLUTION>",
         [this](const QString& path, const QByteArray&) {
             EncpyLoader loader(ProgramFile("EncpyKeys.xml"));
             EXPECT_FALSE(loader.LoadKeyXml(path));
             EXPECT_EQ(loader.GetSolutionIndex(), 0);
         }},
        {"deployment settings", ProgramFile("Deployment.xml"), "Deployment",
         "<EarlierAESParams key=\"MDEyMzQ1Njc4OWFiY2RlZg==\" iv=\"MDEyMzQ1Njc4OWFiY2RlZg==\"/>",
         [](const QString& path, const QByteArray&) {
             const Corvane::CDeploySettings settings = Corvane::CDeploySettings::Load(path);
             EXPECT_TRUE(settings.GetEarlierAESParams().key.empty());
             EXPECT_TRUE(settings.GetSkyletOpenSDKAppValues().isEmpty());
         }},
        {"imported identification file", DataFile("Identify.xml"), "Identify", "<version value=\"1.0\"/>",
         [](const QString& path, const QByteArray&) {
             EXPECT_FALSE(CAuthenticationManager().ImportAuthCfgInfo(path.toStdString()));
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        const QByteArray content = DeepXml(reader.root, reader.settings);
        WriteFile(reader.path, content);
        LogCapture log;

        reader.readAndCheck(reader.path, content);

        EXPECT_TRUE(log.Contains("cannot be read: elements nest deeper than 256 levels (line 2, column")) << log.Text();
    }
}

}  // namespace start_up_xml_files_test
}  // namespace corvane::test
