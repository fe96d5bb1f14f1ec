#include "ui/Stornix/AddChannelDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TemporaryDataManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dovra/DovraDiscovery.h"
#include "NuvexSDK/RecorderRecords.h"
#include "AddChannelDialogFields.h"
#include "StornixSiteTest.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "support/ShownTip.h"
#include "ui/Stornix/IPChannelTable.h"

namespace add_channel_dialog_test {

using corvane::test::Child;
using corvane::test::ShownNotices;
using corvane::test::StornixSiteTest;
using corvane::test::Type;
using CorvaGUIToolkit::CDialogScript;

constexpr char kPassword[] = "Camera123";
constexpr char kPasswordKey[] = "Device/Password";
constexpr char kStockRoom[] = "a1000000-0000-4000-8000-000000000105";

class AddChannelDialogTest : public StornixSiteTest
{
protected:
    void SetUp() override
    {
        StornixSiteTest::SetUp();
        CDialogScript::Clear();
        m_pRecorder = StornixTable::ReadTable(kRecorderLogin);
        ASSERT_TRUE(m_pRecorder);
    }
    void TearDown() override
    {
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Clear();
        StornixSiteTest::TearDown();
    }

    std::unique_ptr<CAddChannelDialog> MakeDialog()
    {
        auto dialog = std::make_unique<CAddChannelDialog>(nullptr, false);
        dialog->m_pIpParaCfg = m_pRecorder.get();
        return dialog;
    }
    static void Choose(QWidget& dialog, const char* radio) { Child<QRadioButton>(dialog, radio)->click(); }
    static void Confirm(CAddChannelDialog& dialog) { dialog.GetConfirmBtn()->click(); }
    // The manual page's rows the operator can see: those shown in the current mode.
    static std::vector<std::string> ShownRows(QWidget& dialog)
    {
        std::vector<std::string> shown;
        for (const char* field : {"m_pIpLEdit", "m_pEndIpLEdit", "m_pPortLEdit", "m_pLineEditDevName",
                                  "m_pLineEditSerial", "m_pUserNameLEdit", "m_pPasswordLEdit"}) {
            if (!Child(dialog, field)->isHidden())
                shown.push_back(field);
        }
        return shown;
    }
    static QString Label(QWidget& dialog, const char* name) { return Child<QLabel>(dialog, name)->text(); }
    static std::string Tip()
    {
        const QLabel* tip = corvane::test::ShownTip();
        return tip ? tip->text().toStdString() : std::string();
    }
    // Answers the channel picker by ticking the rows (0-based) and pressing "Add".
    static void PickRows(std::vector<int> rows)
    {
        CDialogScript::Push({QStringLiteral("CShowChanList"), std::nullopt, [rows](CorvaGUIToolkit::CBaseDialog& d) {
                                 auto* view = d.findChild<QTreeView*>(QStringLiteral("m_pChannelTable"));
                                 for (int row : rows)
                                     view->model()->setData(view->model()->index(row, 0), Qt::Checked,
                                                            Qt::CheckStateRole);
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(d).GetConfirmBtn()->click();
                             }});
    }
    static std::vector<std::string> Chosen(const CAddChannelDialog& dialog)
    {
        std::vector<std::string> chosen;
        for (const tagAddDevChannelInfo& c : dialog.m_listAddChannel) {
            chosen.push_back(std::string(c.address) + ":" + std::to_string(c.port) + " ch" +
                             std::to_string(c.deviceChannel) + " mode" + std::to_string(c.addMode));
        }
        return chosen;
    }
    static QVariant StoredPassword()
    {
        return CorvaGUIToolkit::CTemporaryDataManager::Instance()->GetValue(QString::fromLatin1(kPasswordKey));
    }

    std::unique_ptr<tagNVX_IPPARACFG_V40> m_pRecorder;
};

TEST_F(AddChannelDialogTest, EachModeShowsItsRowsAndAModeChangeEmptiesTheDeviceFields)
{
    auto dialog = MakeDialog();
    auto* stack = Child<QStackedWidget>(*dialog, "m_pStackedWidget");
    EXPECT_EQ(stack->currentIndex(), 1) << "it opens on the discovery page";
    EXPECT_EQ(dialog->size(), QSize(750, 650));

    struct Case
    {
        const char* what;
        const char* radio;
        std::vector<std::string> rows;
        const char* addressLabel;
        const char* port;  // the port field after the change: the server modes leave it as typed
    };
    const Case cases[] = {
        {"an address", "m_pRadioBtnIP", {"m_pIpLEdit", "m_pPortLEdit", "m_pUserNameLEdit", "m_pPasswordLEdit"},
         "Address:", "8000"},
        {"an IP server: no port, a serial number",
         "m_pRadioBtnIPServer",
         {"m_pIpLEdit", "m_pLineEditDevName", "m_pLineEditSerial", "m_pUserNameLEdit", "m_pPasswordLEdit"},
         "Server Address:", "9000"},
        {"a range: an end address",
         "m_pRadioBtnIPRegion",
         {"m_pIpLEdit", "m_pEndIpLEdit", "m_pPortLEdit", "m_pUserNameLEdit", "m_pPasswordLEdit"},
         "Start IP:", "8000"},
        {"Dynrel: the device's domain, no port",
         "m_pRadioBtnEasyDDNS",
         {"m_pIpLEdit", "m_pLineEditDevName", "m_pUserNameLEdit", "m_pPasswordLEdit"},
         "Server Address:", "9000"},
    };
    for (const Case& c : cases) {
        Type(*dialog, "m_pIpLEdit", "192.168.10.77");
        Type(*dialog, "m_pLineEditSerial", "SN-1");
        Type(*dialog, "m_pPortLEdit", "9000");
        Choose(*dialog, c.radio);
        EXPECT_EQ(stack->currentIndex(), 0) << c.what;
        EXPECT_EQ(ShownRows(*dialog), c.rows) << c.what;
        EXPECT_EQ(Label(*dialog, "m_pLabelIP"), c.addressLabel) << c.what;
        EXPECT_TRUE(Child(*dialog, "m_pLineEditSerial")->text().isEmpty()) << c.what;
        EXPECT_EQ(Child(*dialog, "m_pUserNameLEdit")->text(), "admin") << c.what << ": the account stays";
        EXPECT_EQ(Child(*dialog, "m_pPortLEdit")->text(), c.port) << c.what;
    }
    EXPECT_EQ(Child(*dialog, "m_pIpLEdit")->text(), "online.dynrel.net") << "version type 0: the online service";
    EXPECT_EQ(Label(*dialog, "m_pLabelDevName"), "Device Domain Name:");

    const int discovered = Child<QTreeView>(*dialog, "m_pDOVRATable")->model()->rowCount();
    Choose(*dialog, "m_pRadioBtnOnline");
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_EQ(Child<QTreeView>(*dialog, "m_pDOVRATable")->model()->rowCount(), discovered)
        << "the discovery table is not touched";
}

TEST_F(AddChannelDialogTest, TheManualFieldsAreCheckedInOrderAtTheirField)
{
    struct Case
    {
        const char* what;
        const char* radio;
        const char* address;
        const char* port;
        const char* user;
        const char* password;
        const char* name;
        const char* serial;
        const char* field;
        const char* tip;
    };
    const Case cases[] = {
        {"no address", "m_pRadioBtnIP", " ", "8000", "admin", "", "", "", "m_pIpLEdit", "Address cannot be empty."},
        {"an IP server by host name", "m_pRadioBtnIPServer", "ipserver.local", "", "admin", "", "cam", "",
         "m_pIpLEdit", "IP Address not correct."},
        {"port 1999", "m_pRadioBtnIP", "192.168.10.103", "1999", "admin", "", "", "", "m_pPortLEdit",
         "Port No. ranges from 2000 to 65535."},
        {"a port that is no 16-bit number", "m_pRadioBtnIPRegion", "192.168.10.103", "70000", "admin", "", "", "",
         "m_pPortLEdit", "Port No. ranges from 2000 to 65535."},
        {"no user", "m_pRadioBtnIP", "192.168.10.103", "8000", "  ", "", "", "", "m_pUserNameLEdit",
         "User name cannot be empty."},
        {"an apostrophe in the user name before the password is looked at", "m_pRadioBtnIP", "192.168.10.103",
         "8000", "ad'min", "pa'ss", "", "", "m_pUserNameLEdit", "User name cannot contain the following symbol (')."},
        {"an apostrophe in the password", "m_pRadioBtnIP", "192.168.10.103", "8000", "admin", "pa'ss", "", "",
         "m_pPasswordLEdit", "Password cannot contain the following symbol (')."},
        {"Dynrel without the device's domain", "m_pRadioBtnEasyDDNS", "192.168.10.250", "", "admin", "", " ", "",
         "m_pLineEditDevName", "Device Name cannot be empty."},
        {"an IP server without name and serial", "m_pRadioBtnIPServer", "192.168.10.250", "", "admin", "", "", "",
         "m_pLineEditSerial", "Device Name and Serial cannot be both empty."},
    };
    for (const Case& c : cases) {
        auto dialog = MakeDialog();
        dialog->show();
        Choose(*dialog, c.radio);
        Type(*dialog, "m_pIpLEdit", c.address);
        if (*c.port)
            Type(*dialog, "m_pPortLEdit", c.port);
        Type(*dialog, "m_pUserNameLEdit", c.user);
        Type(*dialog, "m_pPasswordLEdit", c.password);
        Type(*dialog, "m_pLineEditDevName", c.name);
        Type(*dialog, "m_pLineEditSerial", c.serial);
        Confirm(*dialog);
        EXPECT_EQ(Tip(), c.tip) << c.what;
        EXPECT_EQ(dialog->focusWidget(), Child(*dialog, c.field)) << c.what;
        EXPECT_TRUE(dialog->isVisible()) << c.what << ": the dialog stays open";
        EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty()) << c.what << ": nothing is asked of a device";
    }
}

TEST_F(AddChannelDialogTest, EnterConfirmsLikeTheButton)
{
    auto dialog = MakeDialog();
    dialog->show();
    Choose(*dialog, "m_pRadioBtnIP");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(Tip(), "Address cannot be empty.");
    Type(*dialog, "m_pIpLEdit", "192.168.10.103");
    Type(*dialog, "m_pPasswordLEdit", kPassword);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Chosen(*dialog), std::vector<std::string>{"192.168.10.103:8000 ch1 mode0"});
}

TEST_F(AddChannelDialogTest, AnAddressOffersTheDeviceChannelsTheRecorderLacksAndLogsOut)
{
    struct Case
    {
        const char* what;
        const char* address;
        std::vector<int> picked;  // answered in the picker; none when it must not come up
        std::vector<std::string> chosen;
        const char* notice;  // when the dialog stays open
    };
    const Case cases[] = {
        {"one new channel is taken without the picker", "192.168.10.103", {}, {"192.168.10.103:8000 ch1 mode0"}, ""},
        {"an encoder's four channels go through the picker",
         "192.168.10.104",
         {1, 3},
         {"192.168.10.104:8000 ch2 mode0", "192.168.10.104:8000 ch4 mode0"},
         ""},
        {"a two-lens camera offers the lens the recorder lacks", "192.168.10.105", {}, {"192.168.10.105:8000 ch1 mode0"},
         ""},
        {"an unreachable camera is offered as one offline channel",
         "192.168.10.107",
         {},
         {"192.168.10.107:8000 ch1 mode0"},
         ""},
        {"a camera the recorder records", "192.168.10.101", {}, {}, "The selected channels are already existed."},
        {"another PC-based recorder", "192.168.10.106", {}, {}, "The device type is not supported."},
    };
    const corvane::test::LogCapture log;
    for (const Case& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        auto dialog = MakeDialog();
        Choose(*dialog, "m_pRadioBtnIP");
        Type(*dialog, "m_pIpLEdit", c.address);
        Type(*dialog, "m_pPasswordLEdit", kPassword);
        if (!c.picked.empty())
            PickRows(c.picked);
        Confirm(*dialog);
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what;
        EXPECT_EQ(Chosen(*dialog), c.chosen) << c.what;
        EXPECT_EQ(dialog->result() == QDialog::Accepted, !c.chosen.empty()) << c.what;
        if (*c.notice) {
            EXPECT_TRUE(ShownNotices().contains(c.notice)) << c.what;
        }
        for (const tagAddDevChannelInfo& chosen : dialog->m_listAddChannel) {
            EXPECT_STREQ(chosen.password, kPassword) << c.what;
            EXPECT_STREQ(chosen.userName, "admin") << c.what;
            EXPECT_EQ(chosen.serverPort, 0) << c.what;
        }
        EXPECT_EQ(Site()->OpenLogins(), 0) << c.what << ": the login is closed after reading";
    }
    EXPECT_FALSE(log.Contains(kPassword));
    EXPECT_FALSE(JournalText().contains(kPassword));
}

TEST_F(AddChannelDialogTest, ServerChannelsCarryTheServerAndTheAddressItGave)
{
    struct Case
    {
        const char* what;
        const char* radio;
        const char* name;
        const char* serial;
        int mode;
        std::uint16_t serverPort;
        const char* address;
    };
    const Case cases[] = {
        {"an IP server by device name", "m_pRadioBtnIPServer", "warehouse-cam", "", kAddModeIPServer, 7071,
         "10.20.0.5"},
        {"an IP server by serial number", "m_pRadioBtnIPServer", "", "IPC-B12-0202", kAddModeIPServer, 7071,
         "10.20.0.6"},
        {"Dynrel by the device's domain", "m_pRadioBtnEasyDDNS", "dock-cam.dynrel.net", "", kAddModeDynrel, 80,
         "10.20.0.6"},
    };
    for (const Case& c : cases) {
        auto dialog = MakeDialog();
        Choose(*dialog, c.radio);
        Type(*dialog, "m_pIpLEdit", "192.168.10.250");
        Type(*dialog, "m_pLineEditDevName", c.name);
        if (c.mode == kAddModeIPServer)
            Type(*dialog, "m_pLineEditSerial", c.serial);
        Type(*dialog, "m_pPasswordLEdit", kPassword);
        Confirm(*dialog);
        ASSERT_EQ(dialog->m_listAddChannel.size(), 1) << c.what;
        const tagAddDevChannelInfo& chosen = dialog->m_listAddChannel.front();
        EXPECT_EQ(chosen.addMode, c.mode) << c.what;
        EXPECT_EQ(chosen.serverPort, c.serverPort) << c.what;
        EXPECT_STREQ(chosen.serverAddress, "192.168.10.250") << c.what;
        EXPECT_STREQ(chosen.address, c.address) << c.what;
        EXPECT_EQ(chosen.port, 8000) << c.what;
        EXPECT_EQ(chosen.deviceChannel, 1) << c.what;
        EXPECT_STREQ(chosen.deviceName, c.name) << c.what;
        EXPECT_STREQ(chosen.serialNumber, c.mode == kAddModeIPServer ? c.serial : "") << c.what;
    }
}

TEST_F(AddChannelDialogTest, ARangeLogsIntoEachAddressBehindTheWaitAndOffersTheNewChannels)
{
    auto dialog = MakeDialog();
    Choose(*dialog, "m_pRadioBtnIPRegion");
    Type(*dialog, "m_pIpLEdit", "192.168.10.101");
    Type(*dialog, "m_pEndIpLEdit", "10.0.0.104");
    Type(*dialog, "m_pPasswordLEdit", kPassword);
    PickRows({0, 2});
    Confirm(*dialog);
    EXPECT_EQ(Child(*dialog, "m_pEndIpLEdit")->text(), "192.168.10.104") << "the end takes the start's network";
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").size(), 4u);
    // .101 and .102 are recorded; .103 has one channel, the encoder .104 four.
    EXPECT_EQ(Chosen(*dialog),
              (std::vector<std::string>{"192.168.10.103:8000 ch1 mode0", "192.168.10.104:8000 ch2 mode0"}));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Site()->OpenLogins(), 0);
    const auto waits = CDialogScript::Journal();
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front().ClassName, "CorvaGUIToolkit::CChaseDialog");
}

TEST_F(AddChannelDialogTest, ARefusedRangeAsksNoDevice)
{
    struct Case
    {
        const char* what;
        const char* start;
        const char* end;
        const char* field;
        const char* tip;  // empty: refused without a message
    };
    const Case cases[] = {
        {"an end that is not after the start", "192.168.10.20", "192.168.10.20", "m_pEndIpLEdit",
         "IP Address is not correct."},
        {"a start that is no address", "camera.local", "192.168.10.20", "m_pIpLEdit", "IP Address is not correct."},
        {"an IPv4 start and an IPv6 end", "192.168.10.20", "fe80::20", "", ""},
    };
    for (const Case& c : cases) {
        auto dialog = MakeDialog();
        dialog->show();
        Choose(*dialog, "m_pRadioBtnIPRegion");
        Type(*dialog, "m_pIpLEdit", c.start);
        Type(*dialog, "m_pEndIpLEdit", c.end);
        if (QLabel* left = corvane::test::ShownTip())
            left->hide();  // the last case's tip
        Confirm(*dialog);
        EXPECT_EQ(Tip(), c.tip) << c.what;
        if (*c.field) {
            EXPECT_EQ(dialog->focusWidget(), Child(*dialog, c.field)) << c.what;
        }
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        EXPECT_TRUE(CDialogScript::Journal().empty()) << c.what << ": no wait";
        EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty()) << c.what;
    }
}

TEST_F(AddChannelDialogTest, CancellingTheWaitStopsBeforeTheNextAddressAndDropsWhatItGathered)
{
    const std::string held = "a1000000-0000-4000-8000-000000000103";
    Site()->SetLoginAnswer(held, {0, true});
    auto dialog = MakeDialog();
    Choose(*dialog, "m_pRadioBtnIPRegion");
    Type(*dialog, "m_pIpLEdit", "192.168.10.101");
    Type(*dialog, "m_pEndIpLEdit", "192.168.10.110");
    Type(*dialog, "m_pPasswordLEdit", kPassword);
    CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CChaseDialog"), std::nullopt,
                         [&](CorvaGUIToolkit::CBaseDialog& wait) {
                             ASSERT_TRUE(Site()->WaitForHeldLogins(held, 1, std::chrono::minutes(1)));
                             wait.GetCloseBtn()->click();  // while the third device is being read
                             Site()->ReleaseLogins(held);
                         }});
    Confirm(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->m_listAddChannel.isEmpty());
    EXPECT_TRUE(CDialogScript::Journal().size() == 1u) << "no picker after a cancel";
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").size(), 3u) << "the run stopped before the fourth address";
    EXPECT_EQ(Site()->OpenLogins(), 0);
    Deliver();
    EXPECT_TRUE(dialog->m_listAddChannel.isEmpty()) << "late results of the cancelled run are dropped";
}

class AddChannelDiscoveryTest : public AddChannelDialogTest
{
protected:
    // Runs the dialog; work runs on the shown dialog once the library's reports are in.
    void Run(CAddChannelDialog& dialog, std::function<void(CAddChannelDialog&)> work)
    {
        CDialogScript::Push({QStringLiteral("CAddChannelDialog"), std::nullopt,
                             [work](CorvaGUIToolkit::CBaseDialog& d) {
                                 ASSERT_TRUE(dovra::WaitDelivered());
                                 Deliver();
                                 work(static_cast<CAddChannelDialog&>(d));
                             }});
        dialog.exec();
    }
    static QAbstractItemModel* Table(QWidget& dialog) { return Child<QTreeView>(dialog, "m_pDOVRATable")->model(); }
    // Ticks the table's rows of the serial number and channel.
    static void Tick(QWidget& dialog, const QString& serial, int channel)
    {
        QAbstractItemModel* table = Table(dialog);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->index(row, 3).data().toString() == serial && table->index(row, 5).data().toInt() == channel)
                table->setData(table->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
    }
};

TEST_F(AddChannelDiscoveryTest, TheTickedChannelsTheRecorderLacksAreChosenWithThePagesAccount)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, int>> ticked;
        bool ipv6First;
        std::vector<std::string> chosen;
        const char* notice;
    };
    const Case cases[] = {
        {"two new channels; the recorded one ticked too is passed over",
         {{"IPC-B12-0103", 1}, {"IPC-D22-0105", 1}, {"IPC-D22-0105", 2}},
         false,
         {"192.168.10.103:8000 ch1 mode0", "192.168.10.105:8000 ch1 mode0"},
         ""},
        {"IPv6 first, but the device reports none: its IPv4 address",
         {{"IPC-B12-0103", 1}},
         true,
         {"192.168.10.103:8000 ch1 mode0"},
         ""},
        {"only recorded channels ticked", {{"IPC-B12-0101", 1}}, false, {}, "The selected channels are already existed."},
        {"nothing ticked", {}, false, {}, "Please select channel first!"},
    };
    for (const Case& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        auto dialog = MakeDialog();
        Run(*dialog, [&](CAddChannelDialog& shown) {
            EXPECT_TRUE(Label(shown, "m_pLabelTotalDev").startsWith("Total Channels: ")) << c.what;
            for (const auto& [serial, channel] : c.ticked)
                Tick(shown, serial, channel);
            Child<QCheckBox>(shown, "checkBoxIPv6First")->setChecked(c.ipv6First);
            Type(shown, "m_pLineEditPsw", QStringLiteral(" %1 ").arg(kPassword));
            Confirm(shown);
        });
        EXPECT_EQ(Chosen(*dialog), c.chosen) << c.what;
        EXPECT_EQ(dialog->result() == QDialog::Accepted, !c.chosen.empty()) << c.what;
        for (const tagAddDevChannelInfo& chosen : dialog->m_listAddChannel)
            EXPECT_STREQ(chosen.password, kPassword) << c.what << ": trimmed";
        if (*c.notice) {
            EXPECT_TRUE(ShownNotices().contains(c.notice)) << c.what;
        }
    }
}

TEST_F(AddChannelDiscoveryTest, NetworkParametersNeedExactlyOneTickedChannel)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, int>> ticked;
        const char* notice;
    };
    const Case cases[] = {
        {"none", {}, "Please select a channel."},
        {"two", {{"IPC-B12-0103", 1}, {"IPC-D22-0105", 1}}, "Please select only one channel."},
    };
    for (const Case& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        auto dialog = MakeDialog();
        Run(*dialog, [&](CAddChannelDialog& shown) {
            for (const auto& [serial, channel] : c.ticked)
                Tick(shown, serial, channel);
            Child<QPushButton>(shown, "m_pBtnModifyNetInfo")->click();
        });
        EXPECT_TRUE(ShownNotices().contains(c.notice)) << c.what;
        EXPECT_EQ(CDialogScript::Journal().size(), 1u) << c.what << ": no network dialog";
        CDialogScript::Clear();
    }
}

TEST_F(AddChannelDiscoveryTest, WhileAnotherDialogDiscoversThePageStaysEmptyAndItsButtonsDoNothing)
{
    auto first = MakeDialog();
    auto second = MakeDialog();
    Run(*second, [](CAddChannelDialog& shown) {
        EXPECT_EQ(Table(shown)->rowCount(), 0);
        Child<QPushButton>(shown, "m_pBtnModifyNetInfo")->click();
        Child<QPushButton>(shown, "m_pBtnRefreshDOVRA")->click();
        EXPECT_EQ(Label(shown, "m_pLabelTotalDev"), "Total Channels:");
    });
    EXPECT_TRUE(ShownNotices().isEmpty()) << "not even the selection notice";
    EXPECT_GT(Table(*first)->rowCount(), 0) << "the first dialog's discovery runs on";
}

TEST_F(AddChannelDiscoveryTest, AChangeTheDeviceTookMovesItsRowsUnderTheNewAddress)
{
    auto dialog = MakeDialog();
    CDialogScript::Push({QStringLiteral("CModifyChanNetPara"), std::nullopt, [](CorvaGUIToolkit::CBaseDialog& d) {
                             Child(d, "m_pLineEditIpAddr")->setText("192.168.10.113");
                             Child(d, "m_pLineEditModifyPwd")->setText(kPassword);
                             Child<QPushButton>(d, "m_pBtnModifyNetInfo")->click();
                         }});
    Run(*dialog, [&](CAddChannelDialog& shown) {
        Tick(shown, "IPC-B12-0103", 1);
        Child<QPushButton>(shown, "m_pBtnModifyNetInfo")->click();
    });
    QAbstractItemModel* table = Table(*dialog);
    QString address;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->index(row, 3).data().toString() == "IPC-B12-0103")
            address = table->index(row, 1).data().toString();
    }
    EXPECT_EQ(address, "192.168.10.113") << "closed by its close button, the change the device took still shows";
}

TEST_F(AddChannelDialogTest, ThePasswordStaysInTheStoreOnlyWhileTheDialogExists)
{
    {
        auto dialog = MakeDialog();
        Choose(*dialog, "m_pRadioBtnIP");
        Type(*dialog, "m_pIpLEdit", "192.168.10.103");
        Type(*dialog, "m_pPasswordLEdit", kPassword);
        Confirm(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(StoredPassword().toString(), kPassword) << "kept while the host reads the dialog";
    }
    EXPECT_FALSE(StoredPassword().isValid()) << "gone with the dialog";
    CAddChannelDialog next(nullptr, false);
    EXPECT_TRUE(Child(next, "m_pPasswordLEdit")->text().isEmpty());
}

TEST_F(AddChannelDialogTest, ThePagesEntryHandsBackTheChosenChannelsOrNone)
{
    CDialogScript::Push({QStringLiteral("CAddChannelDialog"), std::nullopt, [](CorvaGUIToolkit::CBaseDialog& d) {
                             auto& dialog = static_cast<CAddChannelDialog&>(d);
                             EXPECT_EQ(dialog.GetTitle(), "Add Camera");
                             EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Add");
                             Choose(dialog, "m_pRadioBtnIP");
                             Type(dialog, "m_pIpLEdit", "192.168.10.103");
                             Type(dialog, "m_pPasswordLEdit", kPassword);
                             Confirm(dialog);
                         }});
    const std::optional<QList<tagAddDevChannelInfo>> chosen = ChooseChannelsToAdd(nullptr, m_pRecorder.get());
    ASSERT_TRUE(chosen.has_value());
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_STREQ(chosen->front().address, "192.168.10.103");
    EXPECT_FALSE(StoredPassword().isValid());

    CDialogScript::Push(QDialog::Rejected, QStringLiteral("CAddChannelDialog"));
    EXPECT_FALSE(ChooseChannelsToAdd(nullptr, m_pRecorder.get()).has_value());
}

TEST_F(AddChannelDialogTest, WithoutTheRecordersTableAnAddressIsNotGathered)
{
    auto dialog = MakeDialog();
    dialog->m_pIpParaCfg = nullptr;
    Choose(*dialog, "m_pRadioBtnIP");
    Type(*dialog, "m_pIpLEdit", "192.168.10.103");
    Confirm(*dialog);
    EXPECT_TRUE(ShownNotices().contains("Get Stornix Configuration information failed."));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty());
}

}  // namespace add_channel_dialog_test

namespace add_channel_dialog_test {

// Every text of the dialog's shown form has the room it asks for.
void ExpectNothingClipped(CorvaGUIToolkit::CBaseDialog& dialog, const char* what)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (dialog.layout())
        dialog.layout()->activate();
    for (QWidget* widget : dialog.GetSetUpUiWidget()->findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool text = qobject_cast<QLabel*>(widget) || (button && !button->text().isEmpty());
        if (text && widget->isVisible()) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << what << ": " << widget->objectName().toStdString();
        }
    }
}

TEST_F(AddChannelDiscoveryTest, EveryAddModeReadsWhole)
{
    struct Case
    {
        const char* shot;
        const char* radio;
        const char* address;
        const char* name;
    };
    const Case cases[] = {
        {"recorder-add-address", "m_pRadioBtnIP", "192.168.10.103", ""},
        {"recorder-add-range", "m_pRadioBtnIPRegion", "192.168.10.101", ""},
        {"recorder-add-ip-server", "m_pRadioBtnIPServer", "192.168.10.250", "warehouse-cam"},
        {"recorder-add-dynrel", "m_pRadioBtnEasyDDNS", "", "dock-cam.dynrel.net"},
    };
    auto discovery = MakeDialog();
    discovery->SetTitle(QStringLiteral("Add Camera"));
    discovery->SetConfirmBtnText(QStringLiteral("Add"));
    Run(*discovery, [](CAddChannelDialog& shown) {
        Tick(shown, "IPC-B12-0103", 1);
        auto* view = Child<QTreeView>(shown, "m_pDOVRATable");
        view->scrollTo(view->model()->index(view->model()->rowCount() - 1, 0));  // the cameras after the recorder's rows
        ExpectNothingClipped(shown, "discovery");
        corvane::test::Screenshot(QStringLiteral("recorder-add-lan-discovery"), &shown);
    });
    for (const Case& c : cases) {
        auto dialog = MakeDialog();
        dialog->SetTitle(QStringLiteral("Add Camera"));
        dialog->SetConfirmBtnText(QStringLiteral("Add"));
        dialog->show();
        Choose(*dialog, c.radio);
        if (*c.address)
            Type(*dialog, "m_pIpLEdit", c.address);
        if (std::string(c.radio) == "m_pRadioBtnIPRegion")
            Type(*dialog, "m_pEndIpLEdit", "192.168.10.120");
        Type(*dialog, "m_pLineEditDevName", c.name);
        Type(*dialog, "m_pPasswordLEdit", kPassword);
        ExpectNothingClipped(*dialog, c.shot);
        corvane::test::Screenshot(QString::fromLatin1(c.shot), dialog.get());
    }
    CAddChannelDialog modify(nullptr, true);
    modify.SetTitle(QStringLiteral("Modify Channel"));
    modify.SetConfirmBtnText(QStringLiteral("Modify"));
    modify.m_pIpParaCfg = m_pRecorder.get();
    modify.SetModChannel(0);
    modify.show();
    Type(modify, "m_pUserNameLEdit", "admin");
    Type(modify, "m_pPasswordLEdit", kPassword);
    ExpectNothingClipped(modify, "modify");
    corvane::test::Screenshot(QStringLiteral("recorder-modify-channel"), &modify);
}

}  // namespace add_channel_dialog_test
