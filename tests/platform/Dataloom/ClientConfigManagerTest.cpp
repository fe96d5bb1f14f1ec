#include "Dataloom/ClientConfigManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace client_config_manager_test {

using Dataloom::CClientConfigManager;

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomDocument ReadDocument(const QString& path)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(ReadFile(path))) << qPrintable(path);
    return document;
}

QString ValueInFile(const QString& path, const QString& keyName)
{
    return ReadDocument(path).documentElement().firstChildElement(keyName).firstChildElement("Value").text();
}

class ClientConfigManagerTest : public DataDirTest
{
protected:
    QString SetupPath() const { return DataDir() + "Setup.xml"; }
    QStringList FilesInDataDir() const { return QDir(DataDir()).entryList(QDir::Files, QDir::Name); }

    CClientConfigManager m_manager;
};

TEST_F(ClientConfigManagerTest, LoadTakesWhatItCanReadAndKeepsTheDefaultsForTheRest)
{
    struct Case
    {
        const char* what;
        const char* content;  // null: no file
        bool loaded;
        int language;
        int versionType;
        int webServerPort;
        bool miniDumpWithHeap;
        bool keyboardAndJoystick;
        const char* skin;  // null: no entry
    };
    const Case cases[] = {
        {"every value set", R"(<?xml version="1.0"?>
<Config Version="2.7.0.1">
  <Language><Value>1</Value></Language>
  <VersionType><Value>1</Value></VersionType>
  <Skin><Value>Dark</Value></Skin>
  <WebServerPort><Value> 8080 </Value></WebServerPort>
  <MiniDumpWithHeap><Value>TRUE</Value></MiniDumpWithHeap>
  <EnableNetAndJoystickCheck><Value>true</Value></EnableNetAndJoystickCheck>
</Config>)",
         true, 1, 1, 8080, true, true, "Dark"},
        {"no file", nullptr, false, 0, 0, 80, false, false, nullptr},
        {"not well-formed", "<Config><Language><Value>1</Value></Config>", false, 0, 0, 80, false, false, nullptr},
        {"empty file", "", false, 0, 0, 80, false, false, nullptr},
        {"values that are no numbers or out of range",
         "<Config><Language><Value>Klingon</Value></Language><WebServerPort><Value>99999</Value></WebServerPort>"
         "<VersionType><Value>x</Value></VersionType><MiniDumpWithHeap><Value>yes</Value></MiniDumpWithHeap></Config>",
         true, 0, 0, 80, false, false, nullptr},
        {"a key without Value holds nothing", "<Config><Skin/><WebServerPort>81</WebServerPort></Config>", true, 0, 0,
         80, false, false, nullptr},
        {"the first of two equal keys counts",
         "<Config><Skin><Value>First</Value></Skin><Skin><Value>Second</Value></Skin></Config>", true, 0, 0, 80, false,
         false, "First"},
        {"other root and unknown elements",
         "<Setup><Unknown><Value>1</Value></Unknown><Skin><Value>Blue</Value></Skin>"
         "</Setup>",
         true, 0, 0, 80, false, false, "Blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(SetupPath());
        if (c.content)
            WriteFile(SetupPath(), c.content);
        LogCapture log;

        EXPECT_EQ(m_manager.LoadConfigXml(SetupPath()), c.loaded);

        EXPECT_EQ(m_manager.GetClientLanguage(), c.language);
        EXPECT_EQ(m_manager.GetVersionType(), c.versionType);
        EXPECT_EQ(m_manager.GetWebServerPort(), c.webServerPort);
        EXPECT_EQ(m_manager.IsMiniDumpWithHeap(), c.miniDumpWithHeap);
        EXPECT_EQ(m_manager.IsEnableNetandJoystickCheck(), c.keyboardAndJoystick);
        const auto skin = m_manager.GetClientConfig(CClientConfigManager::SkinName);
        ASSERT_EQ(skin.has_value(), c.skin != nullptr);
        if (skin) {
            EXPECT_EQ(skin->Value, QString(c.skin));
            EXPECT_EQ(skin->Name, "Skin");
            EXPECT_EQ(skin->Key, CClientConfigManager::SkinName);
        }
        EXPECT_EQ(log.Contains("WARN Dataloom The client configuration keeps its defaults."), !c.loaded);
        if (c.content)
            EXPECT_EQ(ReadFile(SetupPath()), QByteArray(c.content)) << "loading never writes";
        else
            EXPECT_FALSE(QFile::exists(SetupPath())) << "loading never creates the file";
    }
}

TEST_F(ClientConfigManagerTest, KeyNamesAreFixedAndEveryOtherNumberHasAGenericName)
{
    const std::pair<int, const char*> names[] = {
        {0, "Language"},
        {1, "VersionType"},
        {3, "ClientVersion"},
        {7, "Skin"},
        {8, "LayoutPlugin"},
        {9, "NetAndJoystickCheck"},
        {10, "WebServerPort"},
        {13, "MiniDumpWithHeap"},
        {32, "EnableNetAndJoystickCheck"},
        {51, "SkyletOpenSDKApp1"},
        {58, "SkyletOpenSDKApp6"},
        {64, "ConfigKey64"},
        {2, "Languages"},
        {4, "ConfigKey4"},
        {-1, ""},
    };
    for (const auto& [key, name] : names)
        EXPECT_EQ(CClientConfigManager::GetKeyName(CClientConfigManager::ConfigKey(key)), QString(name)) << key;

    WriteFile(SetupPath(),
              "<Config><ConfigKey64><Value>true</Value></ConfigKey64>"
              "<ConfigKey064><Value>no</Value></ConfigKey064><ConfigKey-1><Value>no</Value></ConfigKey-1>"
              "</Config>");
    ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));
    ASSERT_TRUE(m_manager.GetClientConfig(CClientConfigManager::ConfigKey(64)));
    EXPECT_EQ(m_manager.GetClientConfig(CClientConfigManager::ConfigKey(64))->Value, "true");
    EXPECT_FALSE(m_manager.GetClientConfig(CClientConfigManager::ConfigKey(-1)));
}

TEST_F(ClientConfigManagerTest, SaveChangesOnlyTheKeyAndKeepsEverythingElseOfTheFile)
{
    WriteFile(SetupPath(), R"(<?xml version="1.0" encoding="UTF-8"?>
<Config Version="2.7.0.1" Owner="installer">
  <!-- shipped with 2.7 -->
  <WebServerPort Editable="false"><Value>80</Value><Range>1-65535</Range></WebServerPort>
  <Skin><Value>Dark</Value></Skin>
  <Other a="1"/>
</Config>)");
    ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));

    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::WebServerPort, "8090", false));
    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::Language, "2", true));

    EXPECT_EQ(m_manager.GetWebServerPort(), 8090);
    EXPECT_EQ(m_manager.GetClientLanguage(), 2);
    const QDomElement root = ReadDocument(SetupPath()).documentElement();
    EXPECT_EQ(root.tagName(), "Config");
    EXPECT_EQ(root.attribute("Version"), "2.7.0.1");
    EXPECT_EQ(root.attribute("Owner"), "installer");
    const QDomElement port = root.firstChildElement("WebServerPort");
    EXPECT_EQ(port.attribute("Editable"), "false");
    EXPECT_EQ(port.firstChildElement("Value").text(), "8090");
    EXPECT_EQ(port.firstChildElement("Range").text(), "1-65535");
    EXPECT_EQ(root.firstChildElement("Skin").firstChildElement("Value").text(), "Dark");
    EXPECT_FALSE(root.firstChildElement("Other").isNull());
    EXPECT_EQ(root.firstChildElement("Language").firstChildElement("Value").text(), "2") << "a missing key is added";
    EXPECT_TRUE(ReadFile(SetupPath()).contains("<!-- shipped with 2.7 -->"));
    EXPECT_EQ(FilesInDataDir(), QStringList{"Setup.xml"}) << "no file is left beside it";

    CClientConfigManager restarted;
    ASSERT_TRUE(restarted.LoadConfigXml(SetupPath()));
    EXPECT_EQ(restarted.GetWebServerPort(), 8090);
    EXPECT_EQ(restarted.GetClientLanguage(), 2);
}

TEST_F(ClientConfigManagerTest, SaveKeepsWhatAnotherWriterPutIntoTheFileSinceTheLoad)
{
    WriteFile(SetupPath(), "<Config><Language><Value>1</Value></Language></Config>");
    ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));
    WriteFile(SetupPath(), "<Config><Language><Value>1</Value></Language><Skin><Value>Blue</Value></Skin></Config>");

    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::LayoutName, "Grid", false));

    EXPECT_EQ(ValueInFile(SetupPath(), "Skin"), "Blue");
    EXPECT_EQ(ValueInFile(SetupPath(), "LayoutPlugin"), "Grid");
    ASSERT_TRUE(m_manager.GetClientConfig(CClientConfigManager::SkinName));
    EXPECT_EQ(m_manager.GetClientConfig(CClientConfigManager::SkinName)->Value, "Blue");
}

// A file declared in another encoding is read in it and written back as UTF-8
// under a UTF-8 declaration, so its values survive save after save.
TEST_F(ClientConfigManagerTest, ValuesOfAFileInAnotherEncodingSurviveEverySave)
{
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9");
    WriteFile(SetupPath(),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
              "<Config><Skin><Value>Caf\xe9</Value></Skin></Config>\n");
    ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));
    ASSERT_EQ(m_manager.GetClientConfig(CClientConfigManager::SkinName)->Value, cafe);

    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::LayoutName, QString::number(cycle), false));
        const QByteArray saved = ReadFile(SetupPath());
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("<Value>Caf\xc3\xa9</Value>")) << saved.toStdString();
        ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));
        EXPECT_EQ(m_manager.GetClientConfig(CClientConfigManager::SkinName)->Value, cafe);
        EXPECT_EQ(m_manager.GetClientConfig(CClientConfigManager::LayoutName)->Value, QString::number(cycle));
    }
}

TEST_F(ClientConfigManagerTest, AMissingFileIsCreatedByTheFirstSave)
{
    EXPECT_FALSE(m_manager.LoadConfigXml(SetupPath()));

    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::WebServerPort, "8088", false));

    EXPECT_EQ(ReadDocument(SetupPath()).documentElement().tagName(), "Config");
    EXPECT_EQ(ValueInFile(SetupPath(), "WebServerPort"), "8088");
    EXPECT_EQ(m_manager.GetWebServerPort(), 8088);
}

TEST_F(ClientConfigManagerTest, AnUnreadableFileIsKeptAsideByTheFirstSaveNeverLost)
{
    const QByteArray broken = "<Config><Language><Value>3</Value></Language><Skin>";
    WriteFile(SetupPath(), broken);
    EXPECT_FALSE(m_manager.LoadConfigXml(SetupPath()));
    LogCapture log;

    ASSERT_TRUE(m_manager.SaveConfigXml(CClientConfigManager::SkinName, "Dark", false));

    const QStringList files = FilesInDataDir();
    ASSERT_EQ(files.size(), 2) << qPrintable(files.join(' '));
    EXPECT_EQ(files[0], "Setup.xml");
    EXPECT_TRUE(files[1].startsWith("Setup.xml.damaged-")) << qPrintable(files[1]);
    EXPECT_EQ(ReadFile(DataDir() + files[1]), broken);
    EXPECT_EQ(ValueInFile(SetupPath(), "Skin"), "Dark");
    EXPECT_TRUE(ValueInFile(SetupPath(), "Language").isEmpty()) << "nothing unread is made up";
    EXPECT_TRUE(log.Contains("WARN Dataloom The unreadable '" + SetupPath().toStdString() + "' was kept as"));
}

TEST_F(ClientConfigManagerTest, RefusedSavesChangeNeitherTheFileNorTheValues)
{
    {
        SCOPED_TRACE("nothing loaded yet");
        LogCapture log;
        EXPECT_FALSE(m_manager.SaveConfigXml(CClientConfigManager::Language, "1", false));
        EXPECT_TRUE(
            log.Contains("ERROR Dataloom Client configuration key 0 not saved: no configuration file was loaded"));
    }
    WriteFile(SetupPath(), "<Config><Language><Value>1</Value></Language></Config>");
    ASSERT_TRUE(m_manager.LoadConfigXml(SetupPath()));
    {
        SCOPED_TRACE("a key without a name");
        EXPECT_FALSE(m_manager.SaveConfigXml(CClientConfigManager::ConfigKey(-5), "x", false));
        EXPECT_EQ(ReadFile(SetupPath()), "<Config><Language><Value>1</Value></Language></Config>");
    }
    {
        SCOPED_TRACE("a file that cannot be written");
        const QString path = DataDir() + "missing-folder/Setup.xml";
        CClientConfigManager elsewhere;
        EXPECT_FALSE(elsewhere.LoadConfigXml(path));
        EXPECT_FALSE(elsewhere.SaveConfigXml(CClientConfigManager::Language, "4", false));
        EXPECT_FALSE(elsewhere.GetClientConfig(CClientConfigManager::Language)) << "the value is not taken";
    }
}

}  // namespace client_config_manager_test
}  // namespace corvane::test
