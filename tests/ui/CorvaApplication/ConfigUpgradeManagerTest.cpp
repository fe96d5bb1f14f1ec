#include "ui/CorvaApplication/ConfigUpgradeManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <QFile>

#include "Dataloom/DataEncryptionConfigMgr.h"
#include "Migrix/DataEncryptionMgr.h"
#include "Rowkeep/SQLite3Conn.h"
#include "StartUpFilesTest.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/HandOverTake.h"
#include "libFoundry/Encrypt.h"
#include "support/DeepXml.h"
#include "support/EncryptionSettings.h"
#include "support/LogCapture.h"
#include "ui/CorvaApplication/ConfigDocument.h"

namespace corvane::test {
namespace config_upgrade_manager_test {

using Foundry::Encrypt::AESParams;

const QString kTemplateVersion = QStringLiteral("2.8.0.0");
const AESParams kEarlierParams{"0123456789abcdef", "fedcba9876543210"};
const AESParams kOtherClientParams{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0011223344556677"};

const QString kCopyFailed = QStringLiteral("Failed to copy benchmark xml, benchmark xml is not existed.");
const QString kDESetupFailed = QStringLiteral("Failed to copy or write DESetup.xml.");
const QString kReplaceFailed = QStringLiteral("Failed to replace xml, unable to copy xml.");

// The installation's cloud application value of a key: 36 bytes, 48 in Base64.
QByteArray CloudDefault(int index)
{
    return QByteArray(36, char('a' + index));
}

QString Encrypt(const AESParams& params, const QByteArray& plain)
{
    const AESParams previous = Foundry::Encrypt::SetAESParams(params);
    std::string encoded;
    EXPECT_TRUE(Foundry::Encrypt::Base64AndAESEncode(encoded, plain.toStdString()));
    Foundry::Encrypt::SetAESParams(previous);
    return QString::fromStdString(encoded);
}

// The plain value, or "<undecodable>".
QByteArray Decrypt(const AESParams& params, const QString& stored)
{
    const AESParams previous = Foundry::Encrypt::SetAESParams(params);
    std::string plain;
    const bool ok = Foundry::Encrypt::AESBase64Decode(plain, stored.toStdString());
    Foundry::Encrypt::SetAESParams(previous);
    return ok ? QByteArray::fromStdString(plain) : QByteArray("<undecodable>");
}

// The six cloud application keys.
QStringList CloudKeys()
{
    QStringList keys;
    for (int key : {51, 52, 53, 56, 57, 58})
        keys.append(Name(key));
    return keys;
}

class ConfigUpgradeManagerTest : public StartUpFilesTest
{
protected:
    // The database check's take of the hand-over, with this start's merge.
    corvane::CHandOverTake::Outcome TakeHandOver(QString* message = nullptr)
    {
        const corvane::CDBCheckImpl converter;
        corvane::CHandOverTake take(converter, [this](const QString& handedOver, const QString& merged, QString& why) {
            return Manager().MergeHandedOverConfig(handedOver, merged, why);
        });
        const corvane::CHandOverTake::Outcome outcome = take.Run();
        if (message != nullptr)
            *message = take.Message();
        return outcome;
    }

    void SetUp() override
    {
        StartUpFilesTest::SetUp();
        m_previousParams = Foundry::Encrypt::GetAESParams();
        for (const QString& name :
             {QStringLiteral("maintain/Setup.xml.benchmark"), QStringLiteral("maintain/DESetup.xml.benchmark")}) {
            QDir().mkpath(QFileInfo(ProgramFile(name)).absolutePath());
            ASSERT_TRUE(QFile::copy(ShippedFile(name), ProgramFile(name)));
        }
        WriteDeployment();
    }

    void TearDown() override
    {
        Corvane::CConfigUpgradeManager::ReleaseInstance();
        Migrix::CDataEncryptionMgr::UnInit();
        Migrix::CDataEncryptionMgr::SetDefaultAESParams({});
        Foundry::Encrypt::SetAESParams(m_previousParams);
        Rowkeep::CSQLite3Conn::SetStaticKey("");
        StartUpFilesTest::TearDown();
    }

    static Corvane::CConfigUpgradeManager& Manager() { return *Corvane::CConfigUpgradeManager::Instance(); }

    void WriteDeployment()
    {
        QByteArray xml = "<Deployment><EarlierAESParams key=\"" +
                         QByteArray::fromStdString(kEarlierParams.key).toBase64() + "\" iv=\"" +
                         QByteArray::fromStdString(kEarlierParams.iv).toBase64() + "\"/><SkyletOpenSDKApp>";
        const int keys[] = {51, 52, 53, 56, 57, 58};
        for (int i = 0; i < 6; ++i)
            xml += "<Value key=\"" + QByteArray::number(keys[i]) + "\">" + CloudDefault(i).toBase64() + "</Value>";
        WriteFile(ProgramFile(QStringLiteral("Deployment.xml")), xml + "</SkyletOpenSDKApp></Deployment>");
    }

    // The template, with the given version and values in place of the shipped ones.
    void WriteTemplate(const QString& version, const ConfigValues& values)
    {
        WriteConfig(ProgramFile(QStringLiteral("maintain/Setup.xml.benchmark")), version, values);
    }

    bool Start(QString* errorText = nullptr)
    {
        QString text;
        const bool ok = Manager().CheckAndUpgradeConfig(text);
        if (errorText)
            *errorText = text;
        return ok;
    }

    // The parameters of the live DESetup.xml; a first start makes them.
    AESParams LiveParams() const
    {
        Dataloom::CDataEncryptionConfigMgr settings;
        EXPECT_TRUE(settings.LoadConfig(DataFile(QStringLiteral("DESetup.xml"))));
        return settings.GetAESParams();
    }

    // A DESetup.xml with the given parameters.
    void WriteEncryptionSettings(const QString& path, const AESParams& params)
    {
        WriteFile(path, EncryptionSettings(params));
    }

    std::optional<QString> LiveValue(const QString& key) const { return Value(DataFile("Setup.xml"), key); }

    static std::optional<QString> Value(const QString& path, const QString& key)
    {
        Corvane::CConfigDocument document;
        if (!document.Load(path))
            return QStringLiteral("<no document>");
        return document.GetValue(key);
    }

    static QString Version(const QString& path)
    {
        Corvane::CConfigDocument document;
        return document.Load(path) ? document.GetVersion() : QStringLiteral("<no document>");
    }

    // A start that made DESetup.xml; its parameters are the live ones from then on.
    AESParams FirstStartParams()
    {
        EXPECT_TRUE(Start());
        QFile::remove(DataFile(QStringLiteral("Setup.xml")));
        return LiveParams();
    }

private:
    AESParams m_previousParams;
};

TEST_F(ConfigUpgradeManagerTest, FirstStartMakesBothFilesFromTheTemplatesWithFreshParameters)
{
    QString errorText;
    ASSERT_TRUE(Start(&errorText));
    EXPECT_TRUE(errorText.isEmpty());

    const AESParams live = LiveParams();
    EXPECT_EQ(live.key.size(), 32u);
    const QFileDevice::Permissions permissions = QFile::permissions(DataFile("DESetup.xml"));
    EXPECT_FALSE(permissions.testFlag(QFileDevice::ReadOther) || permissions.testFlag(QFileDevice::ReadGroup))
        << "the encryption settings are readable by others";
    EXPECT_EQ(Foundry::Encrypt::GetAESParams().key, live.key);

    const Migrix::CDataEncryptionMgr::InitState state = Migrix::CDataEncryptionMgr::GetInitState();
    EXPECT_TRUE(Migrix::CDataEncryptionMgr::IsInit());
    EXPECT_FALSE(state.configExisted);
    EXPECT_EQ(state.current.key, live.key);
    EXPECT_FALSE(state.hasMaintainConfig);
    EXPECT_FALSE(state.hasMaintainSetup);
    EXPECT_EQ(Migrix::CDataEncryptionMgr::GetDefaultAESParams().key, kEarlierParams.key);

    EXPECT_EQ(Version(DataFile("Setup.xml")), kTemplateVersion);
    EXPECT_EQ(LiveValue(Name(0)), QStringLiteral("0"));
    const QStringList cloudKeys = CloudKeys();
    for (int i = 0; i < cloudKeys.size(); ++i)
        EXPECT_EQ(Decrypt(live, LiveValue(cloudKeys[i]).value_or(QString())), CloudDefault(i))
            << cloudKeys[i].toStdString();

    // The second start finds both and changes nothing.
    const QByteArray setup = ReadFile(DataFile("Setup.xml"));
    Corvane::CConfigUpgradeManager::ReleaseInstance();
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadFile(DataFile("Setup.xml")), setup);
    EXPECT_EQ(LiveParams().key, live.key);
    EXPECT_TRUE(Migrix::CDataEncryptionMgr::GetInitState().configExisted);
}

TEST_F(ConfigUpgradeManagerTest, TheShippedTemplateHoldsEveryKeyTheClientStores)
{
    Corvane::CConfigDocument shipped;
    ASSERT_TRUE(shipped.Load(ShippedFile("maintain/Setup.xml.benchmark")));
    const QStringList keys = shipped.GetKeyNames();
    for (int key : {0, 1, 7, 8, 9, 10, 13, 32, 51, 52, 53, 56, 57, 58})
        EXPECT_TRUE(keys.contains(Name(key))) << "a merge would drop key " << key << ", " << Name(key).toStdString();
}

TEST_F(ConfigUpgradeManagerTest, WithoutDeploymentSettingsCloudValuesStayEmpty)
{
    QFile::remove(ProgramFile("Deployment.xml"));
    ASSERT_TRUE(Start());
    for (const QString& key : CloudKeys())
        EXPECT_EQ(LiveValue(key), QString()) << key.toStdString();
    EXPECT_TRUE(Migrix::CDataEncryptionMgr::GetDefaultAESParams().key.empty());
}

TEST_F(ConfigUpgradeManagerTest, MissingTemplatesFailWithTheirTexts)
{
    struct Case
    {
        const char* removed;
        QString errorText;
    };
    const Case cases[] = {
        {"maintain/Setup.xml.benchmark", kCopyFailed},
        {"maintain/DESetup.xml.benchmark", kDESetupFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        const QString removed = ProgramFile(c.removed);
        const QByteArray kept = ReadFile(removed);
        QFile::remove(removed);
        QString errorText;
        EXPECT_FALSE(Start(&errorText));
        EXPECT_EQ(errorText, c.errorText);
        EXPECT_FALSE(QFile::exists(DataFile("Setup.xml")));
        WriteFile(removed, kept);
        QFile::remove(DataFile("DESetup.xml"));
    }
}

TEST_F(ConfigUpgradeManagerTest, NewerTemplateTakesTheUserValuesIntoItsKeys)
{
    const AESParams live = FirstStartParams();
    const QString cloudValue = Encrypt(live, "user's cloud value");
    WriteConfig(DataFile("Setup.xml"), "2.7.5.0",
                {{Name(0), "19"},
                 {Name(8), "StepdeckPlugin"},
                 {Name(9), "true"},
                 {Name(51), cloudValue},
                 {"Obsolete", "gone"}});
    WriteTemplate(
        "2.9.0.0",
        {{Name(0), "0"}, {Name(8), ""}, {Name(9), "false"}, {Name(51), ""}, {Name(52), ""}, {"NewKey", "default"}});

    Corvane::CConfigUpgradeManager::ReleaseInstance();
    QString errorText;
    ASSERT_TRUE(Start(&errorText)) << errorText.toStdString();

    EXPECT_EQ(Version(DataFile("Setup.xml")), QStringLiteral("2.9.0.0"));
    EXPECT_EQ(LiveValue(Name(0)), QStringLiteral("19"));
    EXPECT_EQ(LiveValue(Name(8)), QStringLiteral("StepdeckPlugin"));
    EXPECT_EQ(LiveValue(Name(51)), cloudValue) << "values of 2.7.0.1 and later are copied unchanged";
    EXPECT_EQ(LiveValue(Name(52)), QString()) << "no cloud defaults for a configuration of 2.6.2.0 or later";
    EXPECT_EQ(LiveValue("NewKey"), QStringLiteral("default"));
    EXPECT_EQ(LiveValue("Obsolete"), std::nullopt);
    EXPECT_FALSE(QFile::exists(DataFile("maintain/Setup.xml")));
    EXPECT_FALSE(QFile::exists(DataFile("Setup.xml.upgrade")));
    EXPECT_EQ(Manager().GetUpgradeConfig(Dataloom::CClientConfigManager::ConfigKey(9)), QStringLiteral("true"));
    EXPECT_EQ(Manager().GetUpgradeConfig(Dataloom::CClientConfigManager::Language), QString());
}

TEST_F(ConfigUpgradeManagerTest, MergeReencodesWhatEarlierVersionsWroteWithTheDefaultParameters)
{
    struct Case
    {
        const char* oldVersion;
        bool reencoded;
        bool emptyOnesFilled;
    };
    const Case cases[] = {
        {"2.6.0.0", true, true},  {"", true, true},          {"2.6.2.0", true, false},
        {"2.7.0.0", true, false}, {"2.7.0.1", false, false},
    };
    const AESParams live = FirstStartParams();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldVersion);
        const QString stored = Encrypt(c.reencoded ? kEarlierParams : live, "old cloud value");
        WriteConfig(DataFile("Setup.xml"), QString::fromLatin1(c.oldVersion), {{Name(51), stored}, {Name(52), ""}});
        WriteTemplate("2.9.0.0", {{Name(51), ""}, {Name(52), ""}});

        Corvane::CConfigUpgradeManager::ReleaseInstance();
        const std::uint64_t generation = Foundry::Encrypt::AESParamsGeneration();
        ASSERT_TRUE(Start());
        // Once, as the client's own settings are loaded; never while the
        // values are carried, as the log thread may be encrypting meanwhile.
        EXPECT_EQ(Foundry::Encrypt::AESParamsGeneration(), generation + 1);
        EXPECT_EQ(Foundry::Encrypt::GetAESParams().key, live.key);
        const QString key51 = LiveValue(Name(51)).value_or(QString());
        EXPECT_EQ(Decrypt(live, key51), QByteArray("old cloud value"));
        EXPECT_EQ(key51 == stored, !c.reencoded);
        EXPECT_EQ(Decrypt(live, LiveValue(Name(52)).value_or(QString())) == CloudDefault(1), c.emptyOnesFilled);
    }
}

TEST_F(ConfigUpgradeManagerTest, AnUndecodableEarlierValueIsNotCarriedOver)
{
    FirstStartParams();
    LogCapture log;
    WriteConfig(DataFile("Setup.xml"), "2.6.5.0", {{Name(51), "bm90IGVuY3J5cHRlZA=="}});
    WriteTemplate("2.9.0.0", {{Name(51), ""}});
    Corvane::CConfigUpgradeManager::ReleaseInstance();
    ASSERT_TRUE(Start());
    EXPECT_EQ(LiveValue(Name(51)), QString());
    EXPECT_TRUE(log.Contains("The encrypted value of '" + Name(51).toStdString() + "' cannot be decoded"));
}

TEST_F(ConfigUpgradeManagerTest, SetupNewerThanOrEqualToTheTemplateIsLeftAlone)
{
    FirstStartParams();
    for (const char* version : {"3.0.0.0", "2.8.0.0", "2.8"}) {
        SCOPED_TRACE(version);
        WriteConfig(DataFile("Setup.xml"), version, {{Name(0), "5"}, {"Unknown", "kept"}});
        const QByteArray before = ReadFile(DataFile("Setup.xml"));
        Corvane::CConfigUpgradeManager::ReleaseInstance();
        ASSERT_TRUE(Start());
        EXPECT_EQ(ReadFile(DataFile("Setup.xml")), before);
    }
}

TEST_F(ConfigUpgradeManagerTest, AWorkFileThatCannotBeWrittenLeavesTheUserValuesInPlace)
{
    FirstStartParams();
    WriteConfig(DataFile("Setup.xml"), "2.7.5.0", {{Name(0), "19"}});
    const QByteArray before = ReadFile(DataFile("Setup.xml"));
    // A folder where the merge's work file would go.
    QDir().mkpath(DataFile("Setup.xml.upgrade"));

    Corvane::CConfigUpgradeManager::ReleaseInstance();
    QString errorText;
    EXPECT_FALSE(Start(&errorText));
    EXPECT_EQ(errorText, kCopyFailed);
    EXPECT_EQ(ReadFile(DataFile("Setup.xml")), before);
}

TEST_F(ConfigUpgradeManagerTest, ImportTakesTheUserValuesButNotThoseDescribingThisClient)
{
    const AESParams live = FirstStartParams();
    WriteConfig(DataFile("Setup.xml"), kTemplateVersion,
                {{Name(0), "3"},
                 {Name(1), "0"},
                 {Name(3), "2.8"},
                 {Name(7), "GreyRedSkin"},
                 {Name(8), ""},
                 {Name(6), "live six"},
                 {Name(2), "live two"},
                 {Name(10), "80"},
                 {Name(32), "false"}});
    WriteConfig(DataFile("maintain/handover/Setup.xml"), "2.7.5.0",
                {{Name(0), "7"},
                 {Name(1), "1"},
                 {Name(3), "2.7"},
                 {Name(7), "BlackRedSkin"},
                 {Name(8), "StepdeckPlugin"},
                 {Name(6), "other"},
                 {Name(2), "other"},
                 {Name(10), "8080"},
                 {"OnlyExported", "x"}});

    Corvane::CConfigUpgradeManager::ReleaseInstance();
    ASSERT_TRUE(Start());
    ASSERT_EQ(TakeHandOver(), corvane::CHandOverTake::Outcome::Taken);
    const std::pair<QString, const char*> expected[] = {
        {Name(0), "3"},        {Name(1), "0"},        {Name(3), "2.8"},   {Name(7), "GreyRedSkin"}, {Name(8), ""},
        {Name(6), "live six"}, {Name(2), "live two"}, {Name(10), "8080"}, {Name(32), "false"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(LiveValue(key), QString::fromLatin1(value)) << key.toStdString();
    EXPECT_EQ(LiveValue("OnlyExported"), std::nullopt);
    EXPECT_FALSE(QFile::exists(DataFile("maintain/handover")));
    EXPECT_EQ(LiveParams().key, live.key);
}

TEST_F(ConfigUpgradeManagerTest, ImportCarriesEncryptedValuesAccordingToTheHandedOverSettings)
{
    enum class Settings
    {
        None,
        SameAsLive,
        OtherClient,
    };
    struct Case
    {
        const char* what;
        Settings settings;
        bool copiedUnchanged;
    };
    const Case cases[] = {
        {"no handed-over settings: written with the default parameters", Settings::None, false},
        {"the same parameters as the live ones", Settings::SameAsLive, true},
        {"another client's parameters", Settings::OtherClient, false},
    };
    const AESParams live = FirstStartParams();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AESParams exportedWith = c.settings == Settings::None         ? kEarlierParams
                                       : c.settings == Settings::SameAsLive ? live
                                                                            : kOtherClientParams;
        if (c.settings != Settings::None)
            WriteEncryptionSettings(DataFile("maintain/handover/DESetup.xml"), exportedWith);
        // A cloud application value and the legacy camera database's password.
        const QString stored = Encrypt(exportedWith, "exported cloud value");
        const QString storedPassword = Encrypt(exportedWith, "exported password");
        WriteConfig(DataFile("Setup.xml"), kTemplateVersion,
                    {{Name(51), Encrypt(live, "live cloud value")}, {Name(95), Encrypt(live, "live password")}});
        WriteConfig(DataFile("maintain/handover/Setup.xml"), kTemplateVersion,
                    {{Name(51), stored}, {Name(95), storedPassword}});

        Corvane::CConfigUpgradeManager::ReleaseInstance();
        const std::uint64_t generation = Foundry::Encrypt::AESParamsGeneration();
        ASSERT_TRUE(Start());
        // Read with the settings handed over with it, from its hand-over.
        EXPECT_EQ(QFile::exists(DataFile("maintain/handover/DESetup.xml")), c.settings != Settings::None);
        ASSERT_EQ(TakeHandOver(), corvane::CHandOverTake::Outcome::Taken);
        // Once, as the client's own settings are loaded; never while the
        // values are carried, as the log thread may be encrypting meanwhile.
        EXPECT_EQ(Foundry::Encrypt::AESParamsGeneration(), generation + 1);
        EXPECT_EQ(Foundry::Encrypt::GetAESParams().key, live.key);
        const QString key51 = LiveValue(Name(51)).value_or(QString());
        EXPECT_EQ(Decrypt(live, key51), QByteArray("exported cloud value"));
        EXPECT_EQ(key51 == stored, c.copiedUnchanged);
        EXPECT_EQ(Decrypt(live, LiveValue(Name(95)).value_or(QString())), QByteArray("exported password"));
        EXPECT_EQ(Migrix::CDataEncryptionMgr::GetInitState().hasMaintainConfig, c.settings != Settings::None);
        EXPECT_TRUE(Migrix::CDataEncryptionMgr::GetInitState().hasMaintainSetup);

        // Taken with its hand-over, which is kept whole under its taken name.
        EXPECT_FALSE(QFile::exists(DataFile("maintain/handover")));
        Manager().ClearDESetupMaintain();
        EXPECT_FALSE(Migrix::CDataEncryptionMgr::IsInit());
    }
}

// A configuration the start cannot take sets its whole hand-over aside, the
// encryption settings that came with it too, and says why.
TEST_F(ConfigUpgradeManagerTest, AFailedImportIsKeptAsideAndTheLiveFileStays)
{
    struct Case
    {
        const char* what;
        QByteArray handedOver;
        const char* why;
    };
    const Case cases[] = {
        {"exported by a newer client",
         "<ClientConfig Version=\"9.0.0.0\"><Language><Value>7</Value></Language></ClientConfig>",
         "was written by a newer client"},
        {"not well-formed", "<ClientConfig Version=\"2.7.0.0\"><Language><Value>7</Value>", "does not load"},
    };
    FirstStartParams();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(DataFile("maintain")).removeRecursively();
        WriteConfig(DataFile("Setup.xml"), "2.7.5.0", {{Name(0), "3"}});
        WriteFile(DataFile("maintain/handover/Setup.xml"), c.handedOver);
        WriteEncryptionSettings(DataFile("maintain/handover/DESetup.xml"), kOtherClientParams);

        Corvane::CConfigUpgradeManager::ReleaseInstance();
        EXPECT_TRUE(Start());
        const QByteArray live = ReadFile(DataFile("Setup.xml"));
        QString message;
        EXPECT_EQ(TakeHandOver(&message), corvane::CHandOverTake::Outcome::Refused);
        EXPECT_TRUE(message.contains(c.why)) << message.toStdString();
        EXPECT_EQ(ReadFile(DataFile("Setup.xml")), live) << "nothing imported";
        EXPECT_EQ(LiveValue(Name(0)), QStringLiteral("3"));
        const QStringList refused = QDir(DataFile("maintain")).entryList({"handover.refused-*"}, QDir::Dirs);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(ReadFile(DataFile("maintain/" + refused[0] + "/Setup.xml")), c.handedOver);
        EXPECT_TRUE(QFile::exists(DataFile("maintain/" + refused[0] + "/DESetup.xml")));
        EXPECT_TRUE(message.contains(DataFile("maintain/" + refused[0]))) << message.toStdString();
    }
}

TEST_F(ConfigUpgradeManagerTest, AHandedOverConfigurationBecomesTheMissingLiveOneAndMeetsTheTemplate)
{
    FirstStartParams();
    WriteConfig(DataFile("maintain/handover/Setup.xml"), "2.7.5.0", {{Name(0), "7"}, {Name(7), "BlackRedSkin"}});
    ASSERT_FALSE(QFile::exists(DataFile("Setup.xml")));

    Corvane::CConfigUpgradeManager::ReleaseInstance();
    ASSERT_TRUE(Start());
    ASSERT_EQ(TakeHandOver(), corvane::CHandOverTake::Outcome::Taken);
    EXPECT_EQ(Version(DataFile("Setup.xml")), kTemplateVersion);
    EXPECT_EQ(LiveValue(Name(0)), QStringLiteral("7"));
    EXPECT_EQ(LiveValue(Name(7)), QStringLiteral("BlackRedSkin"));
    EXPECT_FALSE(QFile::exists(DataFile("maintain/handover")));
}

TEST_F(ConfigUpgradeManagerTest, ACorruptSetupIsKeptAsideAndMadeAnewFromTheTemplate)
{
    const AESParams live = FirstStartParams();
    const struct
    {
        const char* what;
        QByteArray corrupt;
    } cases[] = {
        {"cut short", "<ClientConfig Version=\"2.8.0.0\"><Language><Value>19</Val"},
        {"nested 30,000 levels deep", DeepXml("ClientConfig", "<Language><Value>19</Value></Language>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(DataFile("Setup.xml"), c.corrupt);

        LogCapture log;
        Corvane::CConfigUpgradeManager::ReleaseInstance();
        ASSERT_TRUE(Start());
        EXPECT_EQ(ReadFile(DataFile("Setup.xml.corrupt")), c.corrupt);
        EXPECT_EQ(Version(DataFile("Setup.xml")), kTemplateVersion);
        EXPECT_EQ(LiveValue(Name(0)), QStringLiteral("0"));
        EXPECT_EQ(Decrypt(live, LiveValue(Name(51)).value_or(QString())), CloudDefault(0));
        EXPECT_TRUE(log.Contains("does not load; it is kept aside and made anew"));
    }
}

// Each damaged file is kept under a name of its own: the first one kept may
// hold the keys the accounts were encrypted with.
TEST_F(ConfigUpgradeManagerTest, CorruptEncryptionSettingsAreKeptAsideAndMadeAnew)
{
    const AESParams before = FirstStartParams();
    EXPECT_TRUE(Manager().GetKeptEncryptionSettings().isEmpty()) << "nothing was damaged";
    const QByteArray firstThreeLines = ReadFile(DataFile("DESetup.xml")).split('\n').mid(0, 3).join('\n') + '\n';
    const QByteArray damaged[] = {firstThreeLines, "<DESetup><AESKey><Value>broken"};
    QStringList kept;
    for (const QByteArray& content : damaged) {
        SCOPED_TRACE(content.toStdString());
        WriteFile(DataFile("DESetup.xml"), content);

        Corvane::CConfigUpgradeManager::ReleaseInstance();
        ASSERT_TRUE(Start());
        const QString keptAs = Manager().GetKeptEncryptionSettings();
        ASSERT_TRUE(keptAs.startsWith(DataFile("DESetup.xml.damaged-"))) << keptAs.toStdString();
        EXPECT_EQ(ReadFile(keptAs), content);
        EXPECT_FALSE(kept.contains(keptAs));
        kept << keptAs;
        EXPECT_NE(LiveParams().key, before.key);
        EXPECT_FALSE(Migrix::CDataEncryptionMgr::GetInitState().configExisted);
    }
    EXPECT_EQ(ReadFile(kept[0]), firstThreeLines) << "the first one kept is still there";

    Corvane::CConfigUpgradeManager::ReleaseInstance();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Manager().GetKeptEncryptionSettings().isEmpty()) << "told for the start that found them only";
}

TEST_F(ConfigUpgradeManagerTest, TheStartKeysTheDatabasesOpenedAfterItWithoutLoggingTheSecret)
{
    Rowkeep::CSQLite3Conn::SetStaticKey("");
    LogCapture log;
    ASSERT_TRUE(Start());

    Dataloom::CDataEncryptionConfigMgr settings;
    ASSERT_TRUE(settings.LoadConfig(DataFile(QStringLiteral("DESetup.xml"))));
    const std::string secret = settings.GetDBSecret();
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(Migrix::CDataEncryptionMgr::GetInitState().dbSecret, secret);
    Rowkeep::CSQLite3Conn conn;
    conn.Open(DataPath(QStringLiteral("Local")), false, "");
    EXPECT_TRUE(conn.IsKeyed());
    EXPECT_TRUE(log.Contains("Database key set")) << log.Text();
    EXPECT_FALSE(log.Contains(secret)) << log.Text();
}

TEST_F(ConfigUpgradeManagerTest, AHandedOverWidgetLayoutReplacesTheLiveOne)
{
    WriteFile(DataFile("WidgetLayout/CustomWidgetLayout.xml"), "<Layout>old</Layout>");
    WriteFile(DataFile("maintain/handover/WidgetLayout/CustomWidgetLayout.xml"), "<Layout>new</Layout>");
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadFile(DataFile("WidgetLayout/CustomWidgetLayout.xml")), QByteArray("<Layout>old</Layout>"))
        << "taken with the rest of its hand-over";
    ASSERT_EQ(TakeHandOver(), corvane::CHandOverTake::Outcome::Taken);
    EXPECT_EQ(ReadFile(DataFile("WidgetLayout/CustomWidgetLayout.xml")), QByteArray("<Layout>new</Layout>"));
    EXPECT_FALSE(QFile::exists(DataFile("maintain/handover")));
}

TEST_F(ConfigUpgradeManagerTest, MaxVersionThanComparesLoadableFilesOnly)
{
    struct Case
    {
        const char* what;
        QByteArray first;
        QByteArray second;
        bool greater;
    };
    const Case cases[] = {
        {"greater", "<C Version=\"2.8.0.1\"/>", "<C Version=\"2.8.0.0\"/>", true},
        {"by number, not text", "<C Version=\"2.10\"/>", "<C Version=\"2.9.9\"/>", true},
        {"equal", "<C Version=\"2.8\"/>", "<C Version=\"2.8.0.0\"/>", false},
        {"lesser", "<C Version=\"2.7\"/>", "<C Version=\"2.8\"/>", false},
        {"second without version", "<C Version=\"0.0.1\"/>", "<C/>", true},
        {"first missing", QByteArray(), "<C Version=\"1\"/>", false},
        {"second not well-formed", "<C Version=\"9\"/>", "<C Version=\"1\">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(DataFile("first.xml"));
        if (!c.first.isNull())
            WriteFile(DataFile("first.xml"), c.first);
        WriteFile(DataFile("second.xml"), c.second);
        EXPECT_EQ(Manager().MaxVersionThan(DataFile("first.xml"), DataFile("second.xml")), c.greater);
    }
}

TEST_F(ConfigUpgradeManagerTest, CloudConfigurationKeepsSetValuesAndReportsAFileThatDoesNotLoad)
{
    const AESParams live = FirstStartParams();
    WriteConfig(DataFile("cloud.xml"), kTemplateVersion, {{Name(51), "already set"}, {Name(52), ""}, {"Other", ""}});
    ASSERT_TRUE(Manager().WriteSkyletOpenSDKAppConfig(DataFile("cloud.xml")));
    EXPECT_EQ(Value(DataFile("cloud.xml"), Name(51)), QStringLiteral("already set"));
    EXPECT_EQ(Decrypt(live, Value(DataFile("cloud.xml"), Name(52)).value_or(QString())), CloudDefault(1));
    EXPECT_EQ(Value(DataFile("cloud.xml"), "Other"), QString());

    LogCapture log;
    EXPECT_FALSE(Manager().WriteSkyletOpenSDKAppConfig(DataFile("missing.xml")));
    EXPECT_TRUE(log.Contains("ERROR Holt Failed to load xml: [" + DataPath("missing.xml") + "]"));
}

TEST_F(ConfigUpgradeManagerTest, TheShippedWindowLayoutsReplaceADifferentCopyInTheDataDirectory)
{
    FirstStartParams();
    const QString layouts = QStringLiteral("WidgetLayout/WidgetLayout.xml");
    const QByteArray shipped = ReadFile(ShippedFile(layouts));
    ASSERT_FALSE(shipped.isEmpty());
    const QByteArray older = "<Config><Layout type=\"1\" rows=\"1\" columns=\"1\"/></Config>";
    const struct
    {
        const char* what;
        bool ships;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
    } cases[] = {
        {"a fresh data directory gets them", true, std::nullopt, shipped},
        {"an older copy is replaced", true, older, shipped},
        {"the same copy stays", true, shipped, shipped},
        {"without a shipped file the copy stays", false, older, older},
        {"without a shipped file none is made", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ProgramFile(layouts));
        QFile::remove(DataFile(layouts));
        if (c.ships)
            WriteFile(ProgramFile(layouts), shipped);
        if (c.before)
            WriteFile(DataFile(layouts), *c.before);

        LogCapture log;
        Corvane::CConfigUpgradeManager::ReleaseInstance();
        ASSERT_TRUE(Start());
        EXPECT_EQ(QFile::exists(DataFile(layouts)), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(ReadFile(DataFile(layouts)), *c.after);
        }
        EXPECT_EQ(log.Contains("The shipped window layouts"), !c.ships);
    }
}

}  // namespace config_upgrade_manager_test
}  // namespace corvane::test
