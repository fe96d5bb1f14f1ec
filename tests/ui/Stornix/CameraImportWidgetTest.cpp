#include "ui/Stornix/CameraImportWidget.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "RecorderPageTest.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/FilterLineEdit.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/RunningLoops.h"
#include "logical/System/User.h"
#include "support/ShownNotices.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/IPChannelTable.h"

namespace camera_import_widget_test {

using Corvane::CCameraImportWidget;
using CorvaGUIToolkit::CDialogScript;
using simsite::CSite;
using Table = tagNVX_IPPARACFG_V40;

constexpr int kChannelNoRole = Qt::UserRole + 1;

class CameraImportWidgetTest : public corvane::test::RecorderPageTest
{
protected:
    void TearDown() override
    {
        m_page.reset();
        RecorderPageTest::TearDown();
    }

    // A page whose loads wait on this thread's queue until Deliver().
    void OpenPage(std::chrono::milliseconds waitBound = std::chrono::minutes(10))
    {
        m_page = std::make_unique<CCameraImportWidget>(nullptr, CCameraImportWidget::Options{waitBound, false});
        Deliver();
        ASSERT_FALSE(m_page->IsLoading());
    }

    QStandardItemModel* Model() const
    {
        return qobject_cast<QStandardItemModel*>(
            qobject_cast<QSortFilterProxyModel*>(View()->model())->sourceModel());
    }
    CorvaGUIToolkit::CTableView* View() const { return m_page->findChild<CorvaGUIToolkit::CTableView*>("m_pTreeView"); }
    QPushButton* Button(const char* name) const { return m_page->findChild<QPushButton*>(name); }
    int Rows() const { return Model() ? Model()->rowCount() : 0; }
    QString Cell(int row, int column) const { return Model()->item(row, column)->text(); }
    int ChannelNo(int row) const { return Model()->item(row, 0)->data(kChannelNoRole).toInt(); }

    void SelectRows(std::initializer_list<int> rows) const
    {
        View()->selectionModel()->clearSelection();
        for (int row : rows) {
            View()->selectionModel()->select(View()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        View()->setCurrentIndex(View()->model()->index(*rows.begin(), 0));
    }

    static std::unique_ptr<Table> Recorder() { return StornixTable::ReadTable(kRecorderLogin); }
    bool PageAgreesWithRecorder() const
    {
        const std::unique_ptr<Table> recorder = Recorder();
        return m_page->GetConfig() && recorder && std::memcmp(m_page->GetConfig(), recorder.get(), sizeof(Table)) == 0;
    }

    std::unique_ptr<CCameraImportWidget> m_page;
};

TEST_F(CameraImportWidgetTest, TheRecordersChannelsComeFromALoadOffTheGuiThreadsCallStack)
{
    m_page = std::make_unique<CCameraImportWidget>(nullptr, CCameraImportWidget::Options{std::chrono::minutes(10), false});
    EXPECT_TRUE(m_page->IsLoading());
    EXPECT_EQ(Rows(), 0) << "no row before the load is back";
    EXPECT_FALSE(Button("m_pAddBtn")->isEnabled()) << "nothing is changed over a copy still being read";
    Deliver();
    ASSERT_EQ(Rows(), 3);
    struct Expected
    {
        int channelNo;
        const char* ip;
        const char* deviceChannel;
    };
    const Expected expected[] = {{1, "192.168.10.101", "1"}, {2, "192.168.10.102", "1"}, {3, "192.168.10.105", "2"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(ChannelNo(row), expected[row].channelNo);
        EXPECT_FALSE(Cell(row, 1).isEmpty()) << "the recorder's channel name";
        EXPECT_EQ(Cell(row, 2), expected[row].deviceChannel);
        EXPECT_EQ(Cell(row, 3), expected[row].ip);
        EXPECT_EQ(Cell(row, 4), "8000");
    }
    EXPECT_EQ(Site()->GetCalls("NVX_GetDVRConfig").size(), 4u) << "the table and three names";
    EXPECT_TRUE(Button("m_pRefreshBtn")->isEnabled());
    EXPECT_TRUE(Button("btnImportFromTessel")->isHidden()) << "the import is for an empty table";
    EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
}

TEST_F(CameraImportWidgetTest, TheWorkerThreadHandsTheSameRowsOver)
{
    m_page = std::make_unique<CCameraImportWidget>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->IsLoading(); }, 30000));
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, AFailedReadIsToldAndLeavesNoCopyToEdit)
{
    Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    OpenPage();
    EXPECT_EQ(m_page->GetConfig(), nullptr);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Get Stornix Configuration information failed."));
    EXPECT_FALSE(Button("btnImportFromTessel")->isHidden());
    EXPECT_FALSE(Button("m_pRefreshBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pAddBtn")->isEnabled());
}

TEST_F(CameraImportWidgetTest, TheFilterKeepsTheRowsWhoseIpHoldsTheTrimmedText)
{
    OpenPage();
    struct Case
    {
        const char* name;
        const char* text;
        int rows;
    };
    const Case cases[] = {{"common part", "192.168.10.10", 3},
                          {"one address, blanks around", "  10.105 ", 1},
                          {"letters ignore case", "X", 0},
                          {"empty shows all", "", 3}};
    auto* edit = m_page->findChild<CorvaGUIToolkit::CFilterLineEdit*>("m_pSearchEdit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emit edit->SignalFilterChanged(QString::fromLatin1(c.text));
        EXPECT_EQ(View()->model()->rowCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(View()->currentIndex().row(), 0) << "the first row left is current";
        }
    }
}

// The address column sorts by the whole address, every other by its text.
TEST_F(CameraImportWidgetTest, TheSortRoleFollowsTheColumn)
{
    OpenPage();
    auto* filter = qobject_cast<QSortFilterProxyModel*>(View()->model());
    ASSERT_NE(filter, nullptr);
    const std::pair<int, int> cases[] = {{3, 396}, {1, Qt::DisplayRole}, {3, 396}, {0, Qt::DisplayRole}};
    for (const auto& [column, role] : cases) {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "OnSortTable", Q_ARG(int, column)));
        EXPECT_EQ(filter->sortRole(), role) << "column " << column;
    }
}

TEST_F(CameraImportWidgetTest, ARemovalEndsWhenTheRecorderTellsAndTheRowGoes)
{
    OpenPage();
    SelectRows({1});
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    QTest::mouseClick(Button("m_pRemoveBtn"), Qt::LeftButton);
    ASSERT_EQ(Rows(), 2) << "the recorder's deletion notice removed the row";
    EXPECT_EQ(ChannelNo(0), 1);
    EXPECT_EQ(ChannelNo(1), 3);
    EXPECT_EQ(Cell(1, 0), "2") << "renumbered";
    EXPECT_FALSE(m_page->IsLoading()) << "the recorder ended the wait, not its bound";
    EXPECT_TRUE(StornixTable::IsSlotFree(*Recorder(), 1));
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, ARefusedRemovalIsToldAndThePageReadsTheRecorderAgain)
{
    OpenPage();
    SelectRows({0, 2});
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Site()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    QTest::mouseClick(Button("m_pRemoveBtn"), Qt::LeftButton);
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Delete channel failed."));
    EXPECT_FALSE(StornixTable::IsSlotFree(*m_page->GetConfig(), 0)) << "the cleared copy is not kept";
    Deliver();
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, AWaitTheRecorderNeverEndsEndsAfterItsBoundWithAReload)
{
    // Without the communication manager the recorder's notices reach nobody.
    CorvaGUIToolkit::CObjectSingleton<Corvane::CCommunicationManager>::ReleaseInstance();
    OpenPage(std::chrono::milliseconds(0));
    SelectRows({0});
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    QTest::mouseClick(Button("m_pRemoveBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(), 3) << "no notice changed the table";
    EXPECT_TRUE(m_page->IsLoading()) << "the page reads the recorder again";
    Deliver();
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, AddedChannelsTakeTheFirstFreeSlotAndTheirRowsComeFromTheRecorder)
{
    OpenPage();
    m_page->AddChannels({StornixTable::MakeDirectChannel("192.168.10.103", 8000, "admin", "Camera123", 1)});
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(ChannelNo(3), 4);
    EXPECT_EQ(Cell(3, 3), "192.168.10.103");
    EXPECT_TRUE(PageAgreesWithRecorder()) << "the page took the thread's table the recorder accepted";
}

// The recorder keeps an add's write waiting past the wait's bound: the page
// goes on at once instead of waiting for the write, takes no other change
// while it is out, and reads the recorder again once it has ended.
TEST_F(CameraImportWidgetTest, AnAddWhoseWriteOutlastsItsWaitLeavesTheGuiFree)
{
    OpenPage(std::chrono::milliseconds(0));
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool gaveUp = false;
    Site()->SetCallDelay([&](const std::string& function) {
        if (function != "NVX_SetDVRConfig")
            return;
        std::unique_lock<std::mutex> lock(mutex);
        // A guard only: a page that waits for the write never lets the test release it.
        gaveUp = !changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
    });
    m_page->AddChannels({StornixTable::MakeDirectChannel("192.168.10.103", 8000, "admin", "Camera123", 1)});
    Deliver();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        EXPECT_FALSE(gaveUp) << "the page went on while the recorder kept the write";
        released = true;
        changed.notify_all();
    }
    EXPECT_FALSE(Button("m_pAddBtn")->isEnabled()) << "no other change while the write is out";
    // A guard only: the thread's end reaches the page through its queue.
    QDeadlineTimer guard(20000);
    while (!Button("m_pAddBtn")->isEnabled() && !guard.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        Deliver();
    }
    Site()->SetCallDelay({});
    EXPECT_TRUE(Button("m_pAddBtn")->isEnabled());
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Cell(3, 3), "192.168.10.103");
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, DuplicatesAnsweredNoAreLeftOutAndNothingIsWrittenForNone)
{
    OpenPage();
    const std::size_t writes = Site()->GetCalls("NVX_SetDVRConfig").size();
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    m_page->AddChannels({StornixTable::MakeDirectChannel("192.168.10.101", 8000, "admin", "Camera123", 1)});
    EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig").size(), writes);
    EXPECT_EQ(Rows(), 3);
}

TEST_F(CameraImportWidgetTest, ARefusedAddIsToldAndThePageKeepsWhatTheRecorderHas)
{
    OpenPage();
    Site()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    m_page->AddChannels({StornixTable::MakeDirectChannel("192.168.10.103", 8000, "admin", "Camera123", 1)});
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Import failed!"));
    Deliver();
    EXPECT_EQ(Rows(), 3);
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, TheRemoteConfigurationLogsIntoTheChannelsDeviceAndOutAgain)
{
    OpenPage();
    SelectRows({0});
    ASSERT_TRUE(Button("m_pConfigBtn")->isEnabled());
    CDialogScript::Push(0, "Dataloom::CRemoteConfigWindow");
    QTest::mouseClick(Button("m_pConfigBtn"), Qt::LeftButton);
    const auto logins = Site()->GetCalls("NVX_Login_V30");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].arguments[0], "192.168.10.101");
    const auto logouts = Site()->GetCalls("NVX_Logout_V30");
    ASSERT_FALSE(logouts.empty()) << "the configuration's login ends with it";
    const auto& modes = Controller()->GetRemoteDisplayModes();
    ASSERT_EQ(modes.size(), 13u);
    EXPECT_EQ(modes.front(), std::make_pair(2, 0));
    EXPECT_EQ(modes.back(), std::make_pair(16, -1));

    Site()->ScriptOutcome("NVX_Login_V30", simsite::Outcome::Failure(NVX_ERR_PASSWORD));
    QTest::mouseClick(Button("m_pConfigBtn"), Qt::LeftButton);
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Login failed."));
}

TEST_F(CameraImportWidgetTest, AnOperatorWithoutTheGroupRightChangesNothing)
{
    ASSERT_TRUE(Login("guard"));
    OpenPage();
    SelectRows({0});
    for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
}

TEST_F(CameraImportWidgetTest, TheViewSwitchShowsTheThumbnailsWithoutTheFilter)
{
    OpenPage();
    auto* stack = m_page->findChild<QStackedWidget*>("m_pStackWidget");
    QPushButton* mode = Button("m_pShowModeBtn");
    mode->click();
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_TRUE(m_page->findChild<QWidget*>("m_pSearchEdit")->isHidden());
    EXPECT_EQ(mode->toolTip(), "List");
    EXPECT_FALSE(Button("m_pRemoveBtn")->isEnabled()) << "no picture is selected";
    mode->click();
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(mode->toolTip(), "Thumbnails");
}

TEST_F(CameraImportWidgetTest, TheLegacyImportWithTheNullReaderTellsWhyItEnds)
{
    OpenPage();
    struct Case
    {
        const char* path;
        const char* notice;
    };
    for (const Case& c : {Case{"a.db", "Database open failed"}, Case{"/tmp/legacy.mdb", "Database invaild."}}) {
        SCOPED_TRACE(c.path);
        m_page->ImportFromFile(QString::fromLatin1(c.path));
        EXPECT_TRUE(corvane::test::ShownNotices().contains(c.notice));
    }
    EXPECT_TRUE(PageAgreesWithRecorder()) << "nothing was written";
}

// The recorder's first two channels are also cameras of the client (IDs 1
// and 2), each of its own device: "Gate Camera" and the camera at .102.
class CameraImportWidgetRightsTest : public CameraImportWidgetTest
{
protected:
    static constexpr const char* kGateCamera = "a1000000-0000-4000-8000-000000000101";
    static constexpr const char* kSecondCamera = "a1000000-0000-4000-8000-000000000102";

    void SetUp() override
    {
        CameraImportWidgetTest::SetUp();
        Foundry::CSingleton<corvane::CEntityDBConn>::Instance()->Reopen();
        Tree()->InitManager();
        corvane::IAbstractMarbDeviceManager* marb = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
        for (const char* device : {kGateCamera, kSecondCamera})
            ASSERT_TRUE(Tree()->ImportMarbDevice2Group(marb, device, DevicePlugins::CMarbDeviceManager::kPluginID, false));
        corvane::test::CRunningLoops::Flush();
        Controller()->InitController(&m_system, &m_localData, nullptr, &m_groups);
        for (unsigned id : {1u, 2u}) {
            corvane::ICamera* camera = Controller()->GetICameraByID(id);
            ASSERT_NE(camera, nullptr) << id;
            ASSERT_EQ(camera->ToStruct().DeviceGUID, id == 1 ? kGateCamera : kSecondCamera) << id;
        }
    }

    void TearDown() override
    {
        m_page.reset();
        // The controller's camera copies go back to the tree before it closes.
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Tree()->UninitManager();
        corvane::test::CRunningLoops::Flush();
        CameraImportWidgetTest::TearDown();
    }

    // The guard may edit the recorder's channels and configure the one device.
    static void GrantGuardConfigOn(const char* deviceGUID)
    {
        corvane::Permission edit;
        edit.type = corvane::Permission::GroupManage;
        corvane::Permission config;
        config.type = corvane::Permission::DeviceParamConfig;
        config.SParam = DevicePlugins::CMarbDeviceManager::kPluginID;
        config.DeviceGUID = deviceGUID;
        ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({edit, config}));
        Users()->UserLogout();
        ASSERT_TRUE(Login("guard"));
    }

    static corvane::CGroupManager* Tree() { return Foundry::CSingleton<corvane::CGroupManager>::Instance(); }

private:
    corvane::CSystemManagerDelegate m_system;
    corvane::CLocalDataManagerDelegate m_localData;
    corvane::CGroupManagerDeletage m_groups;
};

TEST_F(CameraImportWidgetRightsTest, ConfigNeedsTheConfigurationRightOnTheChannelsOwnDevice)
{
    GrantGuardConfigOn(kGateCamera);
    OpenPage();
    struct Case
    {
        const char* name;
        int row;
        bool config;
    };
    const Case cases[] = {{"the gate camera's device is the guard's to configure", 0, true},
                          {"the second camera's device is not", 1, false},
                          {"a channel the client has no camera of", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectRows({c.row});
        EXPECT_TRUE(Button("m_pModifyBtn")->isEnabled()) << "the group right alone edits the channel";
        EXPECT_EQ(Button("m_pConfigBtn")->isEnabled(), c.config);
    }

    SelectRows({1});
    QTest::mouseClick(Button("m_pConfigBtn"), Qt::LeftButton);
    EXPECT_TRUE(Site()->GetCalls("NVX_Login_V30").empty()) << "no login to a device the guard may not configure";
    SelectRows({0});
    CDialogScript::Push(0, "Dataloom::CRemoteConfigWindow");
    QTest::mouseClick(Button("m_pConfigBtn"), Qt::LeftButton);
    const auto logins = Site()->GetCalls("NVX_Login_V30");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].arguments[0], "192.168.10.101");
}

// Types the address into the modify form and confirms it.
void ScriptModify(const QString& address)
{
    CDialogScript::Push({"CAddChannelDialog", std::nullopt, [address](CorvaGUIToolkit::CBaseDialog& dialog) {
                             dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(address);
                             static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
                         }});
}

TEST_F(CameraImportWidgetTest, AModifiedChannelsRowIsRebuiltInItsPlaceFromTheRecordersNotice)
{
    OpenPage();
    SelectRows({0});
    ScriptModify("192.168.10.103");
    QTest::mouseClick(Button("m_pModifyBtn"), Qt::LeftButton);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(ChannelNo(0), 1);
    EXPECT_EQ(Cell(0, 3), "192.168.10.103");
    EXPECT_EQ(Cell(1, 3), "192.168.10.102") << "the other rows stay";
    EXPECT_FALSE(m_page->IsLoading()) << "the recorder ended the wait";
    EXPECT_TRUE(PageAgreesWithRecorder());
}

TEST_F(CameraImportWidgetTest, AModifyIntoAnotherChannelOfTheSameKindWritesNothing)
{
    OpenPage();
    const std::unique_ptr<Table> before = Recorder();
    SelectRows({0});
    ScriptModify("192.168.10.102");
    QTest::mouseClick(Button("m_pModifyBtn"), Qt::LeftButton);
    EXPECT_TRUE(corvane::test::ShownNotices().contains("The channel of this device is already existed."));
    EXPECT_EQ(std::memcmp(Recorder().get(), before.get(), sizeof(Table)), 0);
    EXPECT_TRUE(PageAgreesWithRecorder());
    EXPECT_EQ(Cell(0, 3), "192.168.10.101");
}

}  // namespace camera_import_widget_test
