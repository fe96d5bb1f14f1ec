#include "ui/ResourceManage/SMSManage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/TableView.h"
#include "logical/RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/StreamMediaServer.h"
#include "support/Screenshot.h"
#include "ui/ResourceManage/SMSMDeviceMgrModel.h"

namespace corvane::test {
namespace sms_manage_test {

using CorvaGUIToolkit::CDialogScript;

const QString kAddDialog = QStringLiteral("CAddStreamMediaServerDialog");
const QString kConfigDialog = QStringLiteral("CSMSConfigDlg");
const QString kWarning = QStringLiteral("CorvaGUIToolkit::CWarningDlg");
const QString kChase = QStringLiteral("CorvaGUIToolkit::CChaseDialog");

// The client's stream-media-server manager over a fresh entity database, the
// site's servers on the network (192.0.2.40 accepts the client's
// certificate, 192.0.2.41 refuses it) and "super" logged in.
class SMSManageTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
        Site()->Reset();
        Site()->SetStreamMediaServer("192.0.2.40", 554, true);
        Site()->SetStreamMediaServer("192.0.2.41", 554, false);
        ASSERT_TRUE(Login("super"));
    }
    void TearDown() override
    {
        ClearServers();
        Site()->Reset();
        LoggedInUsersTest::TearDown();
    }

    static CSMSManager* Manager() { return Foundry::CSingleton<CSMSManager>::Instance(); }
    static simsite::CSite* Site() { return simsite::CSite::Instance(); }
    // The manager's notices reach the page's rows.
    static void Settle()
    {
        CRunningLoops::Flush();
        QCoreApplication::sendPostedEvents();
        CRunningLoops::Flush();
        QCoreApplication::sendPostedEvents();
    }
    static void AddServers(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Manager()->CreateStreamMediaServer("S" + std::to_string(i), "10.1.0." + std::to_string(i + 1),
                                                           554));
        Settle();
    }
    static QStringList Rows(const CSMSManage& page)
    {
        const QAbstractItemModel* model = page.findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR")->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + "|" + model->index(row, 1).data().toString();
        rows.sort();
        return rows;
    }
    static QAbstractButton* Button(const CSMSManage& page, const char* name) { return page.findChild<QAbstractButton*>(name); }
    // Answers the add dialog with a range, the wait dialog as it comes.
    static void ScriptRange(const QString& start, const QString& end)
    {
        CDialogScript::Push({kAddDialog, std::nullopt, [=](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 dialog.findChild<QRadioButton*>("m_pRadioBtnIPRegion")->click();
                                 dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(start);
                                 dialog.findChild<QLineEdit*>("m_pEndIpLEdit")->setText(end);
                                 static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                             }});
        CDialogScript::Push({kChase, std::nullopt, {}});
    }
    static std::vector<std::string> ServerLog(std::int32_t type)
    {
        std::vector<std::string> names;
        for (const OperationLogStruct& log : OperationLogs())
            if (log.LogType == type)
                names.push_back(log.DeviceName);
        return names;
    }
    static void ClearServers()
    {
        CSMSManager::ServerList servers;
        Manager()->GetAllStreamMediaServers(servers);
        for (const auto& server : servers)
            Manager()->DeleteStreamMediaServer(server->GetID());
        Settle();
    }
    static QStringList Notices() { return OpenNotices(); }
};

TEST_F(SMSManageTest, ARangeAddsOneServerPerAddressAndListsTheRefused)
{
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("taken", "10.0.0.7", 554));
    CSMSManage page;
    Settle();
    ScriptRange("10.0.0.5", "10.0.0.7");
    page.OnBtnAddClicked();
    Settle();
    EXPECT_EQ(Rows(page), (QStringList{"10.0.0.5|10.0.0.5", "10.0.0.6|10.0.0.6", "taken|10.0.0.7"}));
    const QStringList notices = Notices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().startsWith("\n10.0.0.7:")) << notices.front().toStdString();
    EXPECT_EQ(page.findChild<QLabel*>("label")->text(), QStringLiteral("Management device (3)"));
}

// A range is two addresses of one block of 256, the end not before the
// start; anything else lists nothing.
TEST(SMSManageRangeTest, ARangeListsEveryAddressOfItsBlockFromStartToEnd)
{
    const struct
    {
        const char* shows;
        QString start;
        QString end;
        QStringList addresses;  // empty: no range
    } cases[] = {
        {"three addresses", "10.0.0.5", "10.0.0.7", {"10.0.0.5", "10.0.0.6", "10.0.0.7"}},
        {"one address", "10.0.0.5", "10.0.0.5", {"10.0.0.5"}},
        {"leading zeros read as decimals", "010.000.000.008", "10.0.0.9", {"10.0.0.8", "10.0.0.9"}},
        {"three parts", "10.0.0", "10.0.0.7", {}},
        {"five parts", "10.0.0.5", "10.0.0.7.1", {}},
        {"no address at all", "", "", {}},
        {"a part past 255", "10.0.0.5", "10.0.0.256", {}},
        {"across blocks", "10.0.0.5", "10.0.1.7", {}},
        {"the end before the start", "10.0.0.7", "10.0.0.5", {}},
    };
    for (const auto& c : cases) {
        QStringList addresses{"left over"};
        EXPECT_EQ(CSMSManage::RangeAddresses(c.start, c.end, addresses), !c.addresses.isEmpty()) << c.shows;
        EXPECT_EQ(addresses, c.addresses) << c.shows;
    }
}

// The range worker told no range at all adds nothing and says so.
TEST_F(SMSManageTest, ARangeThatIsNoRangeIsToldAndAddsNothing)
{
    CSMSManage page;
    Settle();
    page.show();
    page.WaitForAddDeviceFinished();
    Settle();
    EXPECT_EQ(Notices(), QStringList{"IP Address is not correct."});
    Screenshot(QStringLiteral("sms-manage-no-range"), &page);
    EXPECT_TRUE(Rows(page).isEmpty());
}

TEST_F(SMSManageTest, AtMostSixteenServersAndARangePastThemAddsNothing)
{
    struct Case
    {
        const char* shows;
        int listed;
        QString end;
        int rowsAfter;
        QString notice;
    };
    const Case cases[] = {
        {"fifteen and a range of two", 15, "10.2.0.2", 15, "Devices number will achieve maximum."},
        {"fifteen and a range of one", 15, "10.2.0.1", 16, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        AddServers(c.listed);
        CSMSManage page;
        ScriptRange("10.2.0.1", c.end);
        page.OnBtnAddClicked();
        Settle();
        EXPECT_EQ(Rows(page).size(), c.rowsAfter);
        EXPECT_EQ(Notices(), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        Dataloom::CInformationMgr().CloseAllNotices();
        ClearServers();
    }
    AddServers(16);
    CSMSManage page;
    page.OnBtnAddClicked();
    EXPECT_EQ(Notices(), QStringList{"Devices number already achieved maximum."});
    EXPECT_TRUE(CDialogScript::Journal().empty() || CDialogScript::Journal().back().ClassName != kAddDialog);
}

TEST_F(SMSManageTest, ARefusedCertificateShowsItsWarningUntilTheServerAcceptsIt)
{
    CSMSManage page;
    const QAbstractItemModel* rows = page.findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR")->model();
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("West", "192.0.2.40", 554));
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("East", "192.0.2.41", 554));
    Settle();
    const auto tipOf = [rows](const char* name) {
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == name)
                return rows->index(row, 0).data(466).toString();
        return QStringLiteral("no row");
    };
    EXPECT_TRUE(tipOf("West").isEmpty());
    EXPECT_TRUE(tipOf("East").contains("The security certification of stream server is not the same with the client"));
    Screenshot(QStringLiteral("stream-media-server-page"), &page);

    Site()->SetStreamMediaServer("192.0.2.41", 554, true);
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data().toString() == "East")
            page.OnSignalRefresh(rows->index(row, 2));
    Settle();
    EXPECT_TRUE(tipOf("East").isEmpty());
}

TEST_F(SMSManageTest, WithoutServerRightsNothingChangesOnAnyPath)
{
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("West", "192.0.2.40", 554));
    ASSERT_TRUE(Login("guard"));
    CSMSManage page;
    Settle();
    auto* table = page.findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR");
    table->setCurrentIndex(table->model()->index(0, 0));
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(Button(page, "m_pBtnAdd")->isEnabled());
    EXPECT_FALSE(Button(page, "m_pBtnModify")->isEnabled());
    EXPECT_FALSE(Button(page, "m_pBtnDel")->isEnabled());
    EXPECT_TRUE(Button(page, "m_pBtnRemoteCfg")->isEnabled());
    const std::size_t shown = CDialogScript::Journal().size();
    page.OnBtnAddClicked();
    page.OnModifyBtn();
    page.OnRemoveBtn();
    page.OnConfigBtn();
    EXPECT_EQ(CDialogScript::Journal().size(), shown) << "no dialog opens without right 302";
    EXPECT_EQ(Rows(page), QStringList{"West|192.0.2.40"});
}

TEST_F(SMSManageTest, RemovingListsWhatCouldNotBeDeletedAndLogsWhatWas)
{
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("West", "192.0.2.40", 554));
    ASSERT_TRUE(Manager()->CreateStreamMediaServer("East", "192.0.2.41", 554));
    CSMSManage page;
    Settle();
    auto* table = page.findChild<CorvaGUIToolkit::CTableView*>("m_pTableViewNVR");
    table->selectAll();
    // East goes elsewhere while the operator confirms.
    CDialogScript::Push({kWarning, QDialog::Accepted, [](CorvaGUIToolkit::CBaseDialog&) {
                             CSMSManager::ServerList servers;
                             Manager()->GetAllStreamMediaServers(servers);
                             for (const auto& server : servers)
                                 if (server->GetName() == "East")
                                     Manager()->DeleteStreamMediaServer(server->GetID());
                         }});
    CDialogScript::Push({kChase, std::nullopt, {}});
    page.OnRemoveBtn();
    Settle();
    EXPECT_TRUE(Rows(page).isEmpty());
    const QStringList notices = Notices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().startsWith("delete device failed!\nFailed list:\n")) << notices.front().toStdString();
    EXPECT_EQ(ServerLog(10), std::vector<std::string>{"West"});
    EXPECT_NE(notices.front().indexOf("East:"), -1) << "the server that could not be deleted is named";
}

}  // namespace sms_manage_test
}  // namespace corvane::test
