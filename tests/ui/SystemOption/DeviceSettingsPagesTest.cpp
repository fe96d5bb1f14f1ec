#include "ui/SystemOption/DeviceSettingsDlg.h"

#include <cstring>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "Dataloom/InformationMgr.h"
#include "Dataloom/RemoteConfigWindow.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "OptionPagesTest.h"
#include "SimulatedSite/Site.h"
#include "Migrix/DataEncryptionMgr.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/IdentifyUtil.h"
#include "support/Screenshot.h"
#include "ui/SystemOption/SystemOptionWidget/DDNSSettings.h"
#include "ui/SystemOption/SystemOptionWidget/NTPSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptNetSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptSysParam.h"

namespace corvane::test {

namespace {

constexpr int kDeviceLogin = 7;
constexpr char kDeviceGUID[] = "GUID-NET";

simsite::CSite& DeviceSite()
{
    return *simsite::CSite::Instance();
}

template <class Record>
Record StoredBlock(std::uint32_t command, int channel = -1)
{
    Record record{};
    const std::vector<std::uint8_t> bytes = *DeviceSite().Config().Read(kDeviceGUID, command, channel);
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return record;
}

template <class Record>
void StoreBlock(std::uint32_t command, const Record& record, int channel = -1)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    DeviceSite().Config().Write(kDeviceGUID, command, channel, {bytes, bytes + sizeof(Record)});
}

void PutBytes(void* record, std::size_t offset, const void* value, std::size_t size)
{
    std::memcpy(static_cast<char*>(record) + offset, value, size);
}

// The commands the page wrote, in order.
std::vector<std::string> Writes()
{
    std::vector<std::string> written;
    for (const simsite::SdkCall& call : DeviceSite().GetCalls("NVX_SetDVRConfig"))
        written.push_back(call.arguments[1]);
    for (std::size_t rtsp = 0; rtsp < DeviceSite().GetCalls("NVX_SetRtspConfig").size(); ++rtsp)
        written.push_back("rtsp");
    return written;
}

}  // namespace

class DeviceSettingsPagesTest : public OptionPagesTest
{
protected:
    void SetUp() override
    {
        OptionPagesTest::SetUp();
        DeviceSite().Reset();
        ASSERT_TRUE(DeviceSite().AddDevice(
            kDeviceLogin, simsite::DeviceInfo{kDeviceGUID, "Hall recorder", "192.0.2.40", 8000, 4}));
    }
    void TearDown() override
    {
        DeviceSite().Reset();
        OptionPagesTest::TearDown();
    }

    std::unique_ptr<Corvane::CDeviceSettingsDlg> Open(int login = kDeviceLogin)
    {
        auto dialog = std::make_unique<Corvane::CDeviceSettingsDlg>(login, kDeviceGUID, nullptr);
        DeviceSite().ClearJournal();
        return dialog;
    }
    static void ReplaceDeviceWithSerial(const std::string& serial)
    {
        DeviceSite().Reset();
        simsite::DeviceInfo device{kDeviceGUID, "Hall recorder", "192.0.2.40", 8000, 4};
        device.serialNo = serial;
        ASSERT_TRUE(DeviceSite().AddDevice(kDeviceLogin, device));
    }
    static void ShowPage(Corvane::CDeviceSettingsDlg& dialog, int row)
    {
        Field<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(row);
    }
    static QString Text(const QWidget& dialog, const char* name) { return Field<QLineEdit>(dialog, name)->text(); }
    static void Type(const QWidget& dialog, const char* name, const QString& text)
    {
        Field<QLineEdit>(dialog, name)->setText(text);
    }
    static Corvane::CSysOptNetSettings& Network(Corvane::CDeviceSettingsDlg& dialog)
    {
        return static_cast<Corvane::CSysOptNetSettings&>(*dialog.CurrentPage());
    }
};

TEST_F(DeviceSettingsPagesTest, EveryPagesNameShowsWholeInTheList)
{
    const std::unique_ptr<Corvane::CDeviceSettingsDlg> dialog = Open();
    dialog->show();
    const auto* list = Field<QListWidget>(*dialog, "m_pListWidget");
    ASSERT_EQ(list->count(), 3);
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(row, 0)).width(), list->viewport()->width())
            << list->item(row)->text().toStdString() << " is not cut";
    }
}

TEST_F(DeviceSettingsPagesTest, TheNetworkPageShowsTheRecordsAtTheirOffsets)
{
    NVX_NETCFG_V30 network = StoredBlock<NVX_NETCFG_V30>(1000);
    // A DNS server filling its field is read to the field's end, not into the next one.
    PutBytes(&network, 1196, "1234567890123456XXXX", 20);
    StoreBlock(1000, network);
    const auto dialog = Open();
    const struct
    {
        const char* field;
        const char* text;
    } cases[] = {
        {"m_plineEdit_IPAddress", "192.0.2.40"}, {"m_plineEdit_Mask", "255.255.255.0"},
        {"m_plineEdit_Gateway", "192.0.2.1"},   {"m_plineEdit_DNS1", "192.0.2.1"},
        {"m_plineEdit_DNS2", "1234567890123456"}, {"m_plineEdit_DevicePort", "8000"},
        {"lineEditHttpPort", "80"},             {"lineEditRtspPort", "554"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(*dialog, c.field), QString::fromLatin1(c.text)) << c.field;
    EXPECT_EQ(Field<QLabel>(*dialog, "m_pNICTypeLabel")->text(), QStringLiteral("10M/100M/1000M Auto"));
    EXPECT_TRUE(dialog->CurrentPage()->m_bLoaded);
    EXPECT_TRUE(NoticeTexts().isEmpty());
}

TEST_F(DeviceSettingsPagesTest, AShortOrFailedReadLeavesThePageUnloaded)
{
    const struct
    {
        const char* name;
        int login;
        const char* function;
        simsite::Outcome outcome;
        std::size_t reads;
    } cases[] = {
        {"no login", -1, nullptr, {}, 0},
        {"the network record refused", kDeviceLogin, "NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED), 1},
        {"a short network record", kDeviceLogin, "NVX_GetDVRConfig", simsite::Outcome::Length(100), 1},
        {"the RTSP record refused", kDeviceLogin, "NVX_GetRtspConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED), 3},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        DeviceSite().ClearJournal();
        if (c.function)
            DeviceSite().ScriptOutcome(c.function, c.outcome);
        Corvane::CDeviceSettingsDlg dialog(c.login, kDeviceGUID, nullptr);
        EXPECT_FALSE(dialog.CurrentPage()->m_bLoaded) << c.name;
        EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral("Failed to Load Network.")}) << c.name;
        EXPECT_EQ(DeviceSite().GetCalls("NVX_GetDVRConfig").size(), c.reads) << c.name;
    }
}

TEST_F(DeviceSettingsPagesTest, AnAddressTooLongForItsFieldIsRefusedNeverCut)
{
    const struct
    {
        const char* name;
        const char* address;
        bool accepted;
    } cases[] = {
        {"an IPv6 address of 39 characters", "2001:0db8:85a3:0000:0000:8a2e:0370:7334", false},
        {"IPv4", "192.0.2.41", true},
        {"a short IPv6 address", "2001:db8::41", true},
        {"no address", "0.0.0.0", true},
    };
    for (const auto& c : cases) {
        const auto dialog = Open();
        Type(*dialog, "m_plineEdit_IPAddress", QString::fromLatin1(c.address));
        EXPECT_EQ(dialog->CurrentPage()->CheckInputValid(), c.accepted) << c.name;
        Corvane::CBaseSysOpt::SavedResult result;
        if (c.accepted)
            dialog->CurrentPage()->Save(result);
        const NVX_NETCFG_V30 stored = StoredBlock<NVX_NETCFG_V30>(1000);
        const std::string kept(reinterpret_cast<const char*>(&stored) + 4, strnlen(reinterpret_cast<const char*>(&stored) + 4, 16));
        EXPECT_EQ(kept, c.accepted ? std::string(c.address) : std::string("192.0.2.40")) << c.name;
    }
}

TEST_F(DeviceSettingsPagesTest, EachTabShowsTheDevicesOwnValues)
{
    const auto dialog = Open();
    Screenshot(QStringLiteral("DeviceSettingsNetworkGeneral"), dialog.get());
    const struct
    {
        const char* tab;
        const char* field;
        const char* text;
    } cases[] = {
        {"DeviceSettingsNetworkDDNS", "m_plineEdit_ServerName", ""},
        {"DeviceSettingsNetworkNTP", "m_plineEdit_Server", "ntp.site.local"},
    };
    for (int tab = 0; tab < int(std::size(cases)); ++tab) {
        Field<QTabWidget>(*dialog, "m_pNetConfigTable")->setCurrentIndex(tab + 1);
        EXPECT_EQ(Text(*dialog, cases[tab].field), QString::fromLatin1(cases[tab].text)) << cases[tab].tab;
        Screenshot(QString::fromLatin1(cases[tab].tab), dialog.get());
    }
}

TEST_F(DeviceSettingsPagesTest, OnlyTheChangedRecordsAreWrittenAndAPortChangeAsksForARestart)
{
    const struct
    {
        const char* name;
        const char* field;
        const char* text;
        std::vector<std::string> writes;
        bool restart;
    } cases[] = {
        {"nothing changed", nullptr, nullptr, {}, false},
        {"a DNS server", "m_plineEdit_DNS1", "192.0.2.53", {"1001"}, false},
        {"the HTTP port", "lineEditHttpPort", "8080", {"1001"}, true},
        {"the RTSP port", "lineEditRtspPort", "8554", {"rtsp"}, true},
    };
    for (const auto& c : cases) {
        const auto dialog = Open();
        if (c.field)
            Type(*dialog, c.field, QString::fromLatin1(c.text));
        ASSERT_TRUE(dialog->CurrentPage()->CheckInputValid()) << c.name;
        Corvane::CBaseSysOpt::SavedResult result;
        EXPECT_TRUE(dialog->CurrentPage()->Save(result)) << c.name;
        EXPECT_EQ(result.iResult, 1) << c.name;
        EXPECT_EQ(result.bRestartNeeded, c.restart) << c.name;
        EXPECT_EQ(Writes(), c.writes) << c.name;
        EXPECT_FALSE(dialog->CurrentPage()->IsChanged()) << c.name << ": the written record is the new baseline";
    }
}

TEST_F(DeviceSettingsPagesTest, AFailedDDNSWriteNamesItAndTheNextSaveWritesWhatStillDiffers)
{
    const auto dialog = Open();
    Type(*dialog, "m_plineEdit_DNS1", QStringLiteral("192.0.2.53"));
    Field<QCheckBox>(*dialog, "m_pcheckBox_EnableDDNS")->setChecked(true);
    Field<QComboBox>(*dialog, "m_pcomboBox_Protocol")->setCurrentIndex(0);
    Type(*dialog, "m_plineEdit_ServerName", QStringLiteral("ddns.site.local"));
    DeviceSite().Config().SetFault(kDeviceGUID, 1011, {NVX_ERR_NOT_CONNECTED, 0});
    Corvane::CBaseSysOpt::SavedResult failed;
    EXPECT_FALSE(Network(*dialog).Save(failed));
    EXPECT_EQ(failed.iResult, -1);
    EXPECT_TRUE(dialog->CurrentPage()->m_strErrorInfo.startsWith(QStringLiteral("DDNS network configuration save failed! ")));
    EXPECT_EQ(Writes(), (std::vector<std::string>{"1001", "1011"}));
    DeviceSite().Config().ClearFault(kDeviceGUID, 1011);
    DeviceSite().ClearJournal();
    Corvane::CBaseSysOpt::SavedResult saved;
    EXPECT_TRUE(Network(*dialog).Save(saved));
    EXPECT_EQ(Writes(), std::vector<std::string>{"1011"});
    const NVX_DDNSPARA_V30 stored = StoredBlock<NVX_DDNSPARA_V30>(1010);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&stored)[0], 1) << "DDNS on";
}

TEST(DDNSSettingsTest, AServerTypePastTheRecordsEntriesAddressesNone)
{
    CDDNSSettings dialog;
    NVX_DDNSPARA_V30 record{};
    std::memset(&record, 'a', sizeof(record));
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    bytes[0] = 1;
    bytes[1] = 12;
    dialog.m_struDDNSPara = record;
    dialog.m_wDevType = 2301;
    dialog.ShowDDNS(12);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("m_plineEdit_ServerName")->text(), QString()) << "no entry 12 to show";
    // Shown as a whole, no item stands for the type: the first type's entry is the one edited.
    dialog.ShowDDNSInfo();
    EXPECT_EQ(dialog.findChild<QComboBox*>("m_pcomboBox_Protocol")->currentIndex(), -1);
    dialog.UpdateInfoFromUi();
    const auto* kept = reinterpret_cast<const std::uint8_t*>(&dialog.m_struDDNSPara);
    constexpr std::size_t kSecondEntry = 4 + 188;
    EXPECT_EQ(std::memcmp(kept + kSecondEntry, bytes + kSecondEntry, sizeof(record) - kSecondEntry), 0)
        << "only the first entry may change";
    EXPECT_EQ(kept[1], 0) << "the type stored is the one shown";
}

TEST(DDNSSettingsTest, TheServerTypesFieldsAndRules)
{
    const struct
    {
        const char* name;
        int type;
        const char* server;
        const char* user;
        const char* password;
        const char* confirmation;
        const char* domain;
        const char* error;
    } cases[] = {
        {"IP server needs only its address", 0, "ip.site.local", "", "", "", "", ""},
        {"IP server without address", 0, "", "", "", "", "", "Server address cannot be empty."},
        {"a quote in the address", 1, "a'b", "u", "p", "p", "d", "Server address cannot contain the following symbol (')."},
        {"PeanutHull without a user", 2, "", "", "p", "p", "", "User name cannot be empty."},
        {"passwords that differ", 1, "s", "u", "secret1", "secret2", "d", "The password you typed do not match."},
        {"Dyndns without a domain", 1, "s", "u", "p", "p", "", "Domain name cannot be empty."},
        {"Dynrel without a domain", 4, "s", "", "", "", "", "Domain name cannot be empty."},
    };
    for (const auto& c : cases) {
        CDDNSSettings dialog;
        NVX_DDNSPARA_V30 record{};
        reinterpret_cast<std::uint8_t*>(&record)[0] = 1;
        reinterpret_cast<std::uint8_t*>(&record)[1] = std::uint8_t(c.type);
        dialog.m_struDDNSPara = record;
        dialog.m_wDevType = 2301;
        dialog.ShowDDNSInfo();
        dialog.findChild<QLineEdit*>("m_plineEdit_ServerName")->setText(c.server);
        dialog.findChild<QLineEdit*>("m_plineEdit_UserName")->setText(c.user);
        dialog.findChild<QLineEdit*>("m_plineEdit_Password")->setText(c.password);
        dialog.findChild<QLineEdit*>("m_plineEdit_ConfirmPassword")->setText(c.confirmation);
        dialog.findChild<QLineEdit*>("m_plineEdit_Domain")->setText(c.domain);
        QString error;
        dialog.CheckInfo(error);
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.name;
    }
}

TEST(NTPSettingsTest, TheRecordsDifferenceSelectsItsZone)
{
    const struct
    {
        const char* name;
        int hours;
        int minutes;
        const char* zone;
    } cases[] = {
        {"half an hour west", -4, 30, "(GMT-04:30) Caracas"},
        {"three quarters east", 5, 45, "(GMT+05:45) Kathmandu"},
        {"whole hours", 8, 0, "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"},
        {"a difference no zone has", 5, 15, "(GMT) Dublin, Edinburgh, London"},
        {"hours past every zone", 14, 0, ""},
    };
    for (const auto& c : cases) {
        CNTPSettings dialog;
        auto* bytes = reinterpret_cast<std::int8_t*>(&dialog.m_struNTPPara);
        bytes[67] = std::int8_t(c.hours);
        bytes[68] = std::int8_t(c.minutes);
        dialog.ShowNTPInfo();
        EXPECT_EQ(dialog.findChild<QComboBox*>("m_pcomboBox_Zone")->currentText(), QString::fromLatin1(c.zone)) << c.name;
        EXPECT_EQ(dialog.findChild<QSpinBox*>("m_pspinBox_Hour")->value(), std::min(c.hours, 13)) << c.name;
        EXPECT_EQ(dialog.findChild<QSpinBox*>("m_pspinBox_Minutes")->value(), c.minutes) << c.name;
    }
}

TEST(NTPSettingsTest, TheRulesOfAnEnabledNTP)
{
    const struct
    {
        const char* name;
        const char* server;
        const char* port;
        const char* interval;
        const char* error;
    } cases[] = {
        {"all valid", "ntp.site.local", "123", "10080", ""},
        {"interval past a week", "ntp.site.local", "123", "10081", "Synchronization interval ranges from 1 to 10080."},
        {"port 0", "ntp.site.local", "0", "60", "Port range is 1 to 65535."},
        {"a quote in the server", "ntp'site", "123", "60", "Server name cannot contain the following symbol (')."},
        {"no interval", "ntp.site.local", "123", "", "Interval cannot be empty."},
    };
    for (const auto& c : cases) {
        CNTPSettings dialog;
        reinterpret_cast<std::uint8_t*>(&dialog.m_struNTPPara)[66] = 1;
        dialog.ShowNTPInfo();
        dialog.findChild<QLineEdit*>("m_plineEdit_Server")->setText(c.server);
        dialog.findChild<QLineEdit*>("m_plineEdit_Port")->setText(c.port);
        dialog.findChild<QLineEdit*>("m_plineEdit_Time")->setText(c.interval);
        QString error;
        dialog.CheckInfo(error);
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.name;
    }
}

TEST_F(DeviceSettingsPagesTest, AnUntouchedIntervalOfZeroIsNoChange)
{
    NVX_NTPPARA ntp = StoredBlock<NVX_NTPPARA>(224);
    std::memset(reinterpret_cast<char*>(&ntp) + 64, 0, 2);
    StoreBlock(224, ntp);
    const auto dialog = Open();
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Time"), QStringLiteral("1"));
    EXPECT_FALSE(dialog->CurrentPage()->IsChanged());
}

TEST(SysOptSysParamTest, TheVersionTextHasTwoOrThreeNumbers)
{
    const struct
    {
        const char* name;
        std::uint32_t version;
        std::uint32_t date;
        const char* text;
    } cases[] = {
        {"no top byte", (3u << 16) | 4u, (24u << 16) | (6u << 8) | 5u, "V3.4 build 240605"},
        {"a top byte", (5u << 24) | (4u << 16) | 3u, (9u << 16) | (12u << 8) | 31u, "V5.4.3 build 091231"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Corvane::CSysOptSysParam::VersionText(c.version, c.date), QString::fromLatin1(c.text)) << c.name;
}

TEST_F(DeviceSettingsPagesTest, AFailedRecordReplaceWriteKeepsTheChoiceAChange)
{
    const auto dialog = Open();
    ShowPage(*dialog, 1);
    Corvane::CBaseSysOpt& page = *dialog->CurrentPage();
    ASSERT_TRUE(page.m_bLoaded);
    EXPECT_TRUE(Text(*dialog, "m_pLineEditVersion").startsWith(QStringLiteral("V")));
    auto* replace = Field<QComboBox>(*dialog, "m_pComboBoxRecordReplace");
    EXPECT_EQ(replace->currentText(), QStringLiteral("No"));
    Corvane::CBaseSysOpt::SavedResult unchanged;
    EXPECT_TRUE(page.Save(unchanged));
    EXPECT_EQ(unchanged.iResult, 1);
    EXPECT_TRUE(Writes().empty()) << "nothing to write";

    replace->setCurrentIndex(1);
    DeviceSite().Config().SetFault(kDeviceGUID, 1101, {NVX_ERR_NOT_CONNECTED, 0});
    Corvane::CBaseSysOpt::SavedResult failed;
    EXPECT_FALSE(page.Save(failed));
    EXPECT_EQ(failed.iResult, -1);
    EXPECT_TRUE(page.IsChanged()) << "the device still holds No";
    DeviceSite().Config().ClearFault(kDeviceGUID, 1101);
    Corvane::CBaseSysOpt::SavedResult saved;
    EXPECT_TRUE(page.Save(saved));
    EXPECT_TRUE(saved.bRestartNeeded);
    EXPECT_FALSE(page.IsChanged());
    const NVX_DEVICECFG_V40 stored = StoredBlock<NVX_DEVICECFG_V40>(1100, 0);
    std::int32_t kept = 0;
    std::memcpy(&kept, reinterpret_cast<const char*>(&stored) + 40, sizeof(kept));
    EXPECT_EQ(kept, 1) << "written on the whole device, read back on channel 0";
    Screenshot(QStringLiteral("DeviceSettingsSystemParameters"), dialog.get());
}

// The serial number Remote Configuration shows for the device, shown whole
// even when it fills its field in the device record.
TEST_F(DeviceSettingsPagesTest, TheSystemPageShowsTheSerialNumberRemoteConfigurationShows)
{
    const struct
    {
        const char* name;
        std::string serial;
    } cases[] = {
        {"short", "NVR0810-2301-0001"},
        {"filling its field", std::string(47, '7') + "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaceDeviceWithSerial(c.serial);
        const QString serial = QString::fromStdString(c.serial);

        const auto dialog = Open();
        ShowPage(*dialog, 1);
        ASSERT_TRUE(dialog->CurrentPage()->m_bLoaded);
        const auto* shown = Field<QLineEdit>(*dialog, "m_pLineEditSN");
        EXPECT_EQ(shown->text(), serial);
        EXPECT_EQ(shown->toolTip(), serial);
        EXPECT_TRUE(shown->isReadOnly());

        Dataloom::CRemoteConfigWindow remote(kDeviceGUID, 0, nullptr);
        QStringList remoteTexts;
        for (const QLabel* label : remote.findChildren<QLabel*>())
            remoteTexts << label->text();
        EXPECT_TRUE(remoteTexts.contains(serial)) << remoteTexts.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(DeviceSettingsPagesTest, AnUnreadableDeviceRecordShowsNoSerialNumber)
{
    ReplaceDeviceWithSerial("NVR0810-2301-0001");
    const auto dialog = Open();
    ShowPage(*dialog, 1);
    ASSERT_EQ(Text(*dialog, "m_pLineEditSN"), QStringLiteral("NVR0810-2301-0001"));

    DeviceSite().Config().SetFault(kDeviceGUID, 1100, {NVX_ERR_NOT_CONNECTED, 0});
    EXPECT_FALSE(dialog->CurrentPage()->Load());
    EXPECT_TRUE(Text(*dialog, "m_pLineEditSN").isEmpty()) << "no serial of an earlier read is left";
}

TEST_F(DeviceSettingsPagesTest, UnreadableDisksLeaveTheSystemPageUnloaded)
{
    DeviceSite().Config().SetFault(kDeviceGUID, 1054, {NVX_ERR_NOT_CONNECTED, 0});
    const auto dialog = Open();
    ShowPage(*dialog, 1);
    EXPECT_FALSE(dialog->CurrentPage()->m_bLoaded);
    EXPECT_FALSE(Text(*dialog, "m_pLineEditVersion").isEmpty()) << "the version read before stays shown";
    EXPECT_TRUE(NoticeTexts().contains(QStringLiteral("Failed to Load System Parameters.")));
}

TEST_F(DeviceSettingsPagesTest, TheCertificateExportLeavesAWholeFileOrNone)
{
    const struct
    {
        const char* name;
        bool stored;
        const char* notice;
        std::vector<std::int32_t> logs;
    } cases[] = {
        {"no settings to export", false, "Export failed.", {}},
        {"the stored settings", true, "Export succeeded.", {4101}},
    };
    // The settings are kept in this test's data directory.
    const std::string previousDirectory = Foundry::FileUtil::GetCurExeDirUtf8();
    Foundry::FileUtil::InitCurExeDirUtf8(DataDir().toStdString());
    const Foundry::Encrypt::AESParams previousDefaults = Migrix::CDataEncryptionMgr::GetDefaultAESParams();
    Migrix::CDataEncryptionMgr::SetDefaultAESParams({"FILEFILEFILEFILE", "iviviviviviviviv"});
    for (const auto& c : cases) {
        if (c.stored) {
            tagRegCfgInfo settings{};
            std::strcpy(settings.encryptName, "AES");
            std::strcpy(settings.encryptMode, "OFB");
            std::strcpy(settings.digest, "sha384");
            std::strcpy(settings.saltKey, "SALTsaltSALTsalt");
            std::strcpy(settings.secretKey, "Secret+Key/16chr");
            settings.keyLength = 256;
            ASSERT_EQ(Foundry::IdentifyUtil::WriteIdenteifyInfo(&settings), Foundry::IdentifyUtil::kOk);
        }
        Dataloom::CInformationMgr().CloseAllNotices();
        const auto dialog = Open();
        ShowPage(*dialog, 2);
        const QString file = DataDir() + QStringLiteral("auth.xml");
        QFile::remove(file);
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooser->selectFile(file);
            static_cast<QDialog*>(chooser)->accept();
        });
        m_logStore.operation.clear();
        Field<QPushButton>(*dialog, "m_pBtnExport")->click();
        EXPECT_EQ(QFile::exists(file), c.stored) << c.name;
        EXPECT_EQ(OperationLogKinds(), c.logs) << c.name;
        EXPECT_EQ(NoticeTexts(), QStringList{QString::fromLatin1(c.notice)}) << c.name;
        Screenshot(QStringLiteral("DeviceSettingsServerAuthentication"), dialog.get());
    }
    Migrix::CDataEncryptionMgr::SetDefaultAESParams(previousDefaults);
    Foundry::FileUtil::InitCurExeDirUtf8(previousDirectory);
}

TEST_F(DeviceSettingsPagesTest, AnOperatorWithoutRightsOpensEveryPageAndChangesNothing)
{
    LogInOperator();
    const auto dialog = Open();
    EXPECT_FALSE(dialog->HasWritePermission());
    EXPECT_FALSE(Field<QPushButton>(*dialog, "m_pSaveBtn")->isEnabled());
    auto* tabs = Field<QTabWidget>(*dialog, "m_pNetConfigTable");
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_FALSE(tabs->widget(tab)->isEnabled()) << tab;
    ShowPage(*dialog, 1);
    EXPECT_TRUE(dialog->CurrentPage()->m_bLoaded) << "the page opens";
    EXPECT_FALSE(Field<QComboBox>(*dialog, "m_pComboBoxRecordReplace")->isEnabled());
    ShowPage(*dialog, 2);
    auto* exportBtn = Field<QPushButton>(*dialog, "m_pBtnExport");
    EXPECT_FALSE(exportBtn->isEnabled());
    EXPECT_FALSE(Field<QPushButton>(*dialog, "m_pBtnImport")->isEnabled());
    // Even asked directly, the page refuses before any file dialog opens.
    m_logStore.operation.clear();
    QMetaObject::invokeMethod(dialog->CurrentPage(), "OnBtnExport", Qt::DirectConnection);
    EXPECT_TRUE(OperationLogKinds().empty());
    EXPECT_TRUE(NoticeTexts().contains(QStringLiteral("You have no permission for this operation.")));
    Field<QPushButton>(*dialog, "m_pSaveBtn")->click();
    EXPECT_TRUE(Writes().empty());
}

}  // namespace corvane::test
