#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "Dataloom/DataItemRole.h"
#include "logical/Alarm/JpegPicture.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "AlarmEvent/AlarmPictureDownloads.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {
namespace local_log_widget_site_test {

constexpr int kRecorderLogin = 7;
constexpr int kAlarmHostLogin = 9;
constexpr int kLogPanelLogin = 88;
constexpr int kLogPanelID = 58;
const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The text on the devices' own clocks, which count as if they ran on UTC.
std::int64_t Wall(const char* text)
{
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), kFormat);
    time.setTimeSpec(Qt::UTC);
    return time.toSecsSinceEpoch();
}

simsite::DeviceLogEntry Entry(const char* time, int major, int minor, const char* description)
{
    simsite::DeviceLogEntry entry;
    entry.time = Wall(time);
    entry.majorType = major;
    entry.minorType = minor;
    entry.description = description;
    return entry;
}

// The resource site with a logged-in recorder, alarm host and panel, each
// keeping a log of 2026-03-05; the log page searches them from its tree.
class LocalLogWidgetSiteTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        AddDevice("REC-7", "Store Recorder", Device::EncodeDevice, kRecorderLogin);
        AddDevice("AH-9", "Office Alarm Host", Device::AlarmHost, kAlarmHostLogin);
        Site().Logs().SetLog("REC-7", {Entry("2026-03-05 08:00:00", 3, 0x50, "recorder first"),
                                       Entry("2026-03-05 09:00:00", 2, 0x21, "recorder second")});
        Site().Logs().SetLog("AH-9", {Entry("2026-03-05 10:00:00", 2, 0x01, "host entry")});

        simsite::DeviceInfo panel;
        panel.family = simsite::DeviceFamily::AlarmPanel;
        panel.id = kLogPanelID;
        panel.name = "Log Panel";
        panel.loginID = kLogPanelLogin;
        panel.panel.log = {{Wall("2026-03-05 11:00:00"), "panel first"}, {Wall("2026-03-05 12:00:00"), "panel second"}};
        ASSERT_TRUE(Site().AddDevice(panel));

        // The remote-log choice is there for a logged-in user.
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Manager()->InitManager();
        Foundry::CSingleton<CLocalDataManager>::Instance()->InitManager();
        ASSERT_NE(
            Manager()->GetUserConfig()->CreateUser("super", CUserConfig::PasswordDigest("pw"), UserRole::SuperUser),
            nullptr);
        ASSERT_TRUE(Manager()->GetUserConfig()->UserLogin("super", CUserConfig::PasswordDigest("pw")));
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr,
                                        Host().GetIAbstractFerrantManager(), nullptr);
        Deliver();
        Monitor()->SetMinAvailableMemory(0);
        m_pPage = std::make_unique<Corvane::CLocalLogWidget>(nullptr);
        m_pPage->resize(1001, 648);
        m_pPage->show();
        Find<QRadioButton>("m_pServer")->setChecked(true);
        Find<QDateTimeEdit>("pStartTime")->setDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        Find<QDateTimeEdit>("pEndTime")->setDateTime(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
    }

    void TearDown() override
    {
        m_pPage.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ReleaseInstance();
        Foundry::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        Manager()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        ResourceSiteTest::TearDown();
    }

    static CSystemStatusMonitor* Monitor()
    {
        return CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
    }
    static CSystemManager* Manager() { return Foundry::CSingleton<CSystemManager>::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static void AddDevice(const std::string& guid, const std::string& name, Device::DeviceCategory category, int login)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.category = category;
        ASSERT_TRUE(Site().AddDevice(login, device));
    }

    template <class Widget>
    Widget* Find(const char* name) const
    {
        return m_pPage->findChild<Widget*>(QString::fromLatin1(name));
    }

    // Picks the device by its name in the tree and presses "Search".
    void Search(const QString& device)
    {
        auto* tree = Find<QTreeView>("m_pServerView");
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, device, 1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << device.toStdString();
        tree->setCurrentIndex(found.front());
        QTest::mouseClick(Find<QPushButton>("pSearchBtn"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Column 7 (description) of the device rows, sorted.
    QStringList Descriptions() const
    {
        QStringList texts;
        const QAbstractItemModel* rows = Table()->GetTreeView()->GetBackupModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, 7).data().toString();
        texts.sort();
        return texts;
    }

    Corvane::CMutiPageWidgetEx* Table() const { return Find<Corvane::CMutiPageWidgetEx>("pDeviceLogWidget"); }

    bool Listed(const QString& device) const
    {
        const QAbstractItemModel* tree = Find<QTreeView>("m_pServerView")->model();
        return !tree->match(tree->index(0, 0), Qt::DisplayRole, device, 1, Qt::MatchExactly | Qt::MatchRecursive)
                    .isEmpty();
    }

    int SearchCalls(const char* function) const { return int(Site().GetCalls(function).size()); }

    std::unique_ptr<Corvane::CLocalLogWidget> m_pPage;

private:
    CSystemManagerDelegate m_system;
    CLocalDataManagerDelegate m_localData;
    Foundry::Encrypt::AESParams m_previousParams;
};

TEST_F(LocalLogWidgetSiteTest, EachDeviceIsSearchedThroughTheSearchOfItsCategory)
{
    Search("Store Recorder");
    EXPECT_EQ(Descriptions(), (QStringList{"recorder first", "recorder second"}));
    const int recorderCalls = SearchCalls("NVX_FindDVRLog_V30");
    EXPECT_GT(recorderCalls, 0);
    EXPECT_EQ(SearchCalls("NVX_FindAlarmHostLog"), 0);
    EXPECT_EQ(Find<QStackedWidget>("stackedWidget")->currentIndex(), Corvane::CLocalLogWidget::DevicePage);

    Search("Office Alarm Host");
    EXPECT_EQ(Descriptions(), QStringList{"host entry"}) << "the rows of the last search only";
    EXPECT_GT(SearchCalls("NVX_FindAlarmHostLog"), 0);
    EXPECT_EQ(SearchCalls("NVX_FindDVRLog_V30"), recorderCalls);
    EXPECT_TRUE(ShownNotices().isEmpty());
}

TEST_F(LocalLogWidgetSiteTest, APanelShowsTimeAndDescriptionOnlyUntilAnotherDeviceIsSearched)
{
    Search("Log Panel");
    EXPECT_EQ(Descriptions(), (QStringList{"panel first", "panel second"}));
    for (int column = 1; column <= 6; ++column)
        EXPECT_TRUE(Table()->GetTreeView()->isColumnHidden(column)) << column;
    EXPECT_FALSE(Find<QToolButton>("pPicStoreBtn")->isVisible());
    EXPECT_FALSE(Find<QToolButton>("pFilterBtn")->isVisible());
    EXPECT_TRUE(Find<QToolButton>("pBackupBtn")->isVisible());

    Search("Store Recorder");
    EXPECT_EQ(Descriptions(), (QStringList{"recorder first", "recorder second"}));
    for (int column = 1; column <= 6; ++column)
        EXPECT_FALSE(Table()->GetTreeView()->isColumnHidden(column)) << column;
    EXPECT_TRUE(Find<QToolButton>("pPicStoreBtn")->isVisible());
    EXPECT_TRUE(Find<QToolButton>("pFilterBtn")->isVisible());
}

// A device the operator adds or deletes on the device page of the same run
// is in the list, or out of it, the next time the page is shown.
TEST_F(LocalLogWidgetSiteTest, TheDeviceListFollowsTheDevicesAddedAndDeletedMeanwhile)
{
    simsite::DeviceInfo warehouse;
    warehouse.guid = "REC-12";
    warehouse.name = "Warehouse Recorder";
    warehouse.added = false;
    ASSERT_TRUE(Site().AddDevice(warehouse));
    const int id = Site().FindDeviceByGUID("REC-12")->id;
    EXPECT_FALSE(Listed("Warehouse Recorder")) << "a device only on the network";
    const struct
    {
        const char* what;
        bool added;
    } steps[] = {{"added", true}, {"deleted", false}};
    for (const auto& step : steps) {
        m_pPage->hide();
        ASSERT_TRUE(Site().SetDeviceAdded(simsite::DeviceFamily::Marb, id, step.added));
        m_pPage->show();
        EXPECT_EQ(Listed("Warehouse Recorder"), step.added) << step.what;
        EXPECT_TRUE(Listed("Store Recorder")) << step.what << ": the others stay";
    }
}

TEST_F(LocalLogWidgetSiteTest, NoDeviceChosenIsRefused)
{
    QTest::mouseClick(Find<QPushButton>("pSearchBtn"), Qt::LeftButton);
    EXPECT_EQ(ShownNotices(), QStringList{"Please select a device."});
    EXPECT_EQ(SearchCalls("NVX_FindDVRLog"), 0);
}

TEST_F(LocalLogWidgetSiteTest, OnlyTheSearchableKindsAreListed)
{
    auto* tree = Find<QTreeView>("m_pServerView");
    QStringList categories;
    for (int row = 0; row < tree->model()->rowCount(); ++row)
        categories << tree->model()->index(row, 0).data(709).toString();
    categories.removeDuplicates();
    categories.sort();
    EXPECT_EQ(categories, (QStringList{"0", "1", "101", "104"}))
        << "recorders, the decoder, the alarm host and the panels; no access controller or cloud device";
}

// A recorder that keeps searching: the memory shortage, or the operator's
// cancel in the wait, stops it and ends the wait with nothing shown.
TEST_F(LocalLogWidgetSiteTest, AMemoryShortageOrACancelStopsTheSearchAndEndsTheWait)
{
    const struct
    {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"memory shortage", [] { Monitor()->ReportMemoryNotEnough(); }},
        {"cancel",
         [] {
             QWidget* wait = QApplication::activeModalWidget();
             QTest::mouseClick(wait->findChild<QPushButton*>("CBaseDialogCloseBtn"), Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site().Logs().SetSearchingAnswers("REC-7", 1000000);
        bool waited = false;
        QTimer::singleShot(0, [&] {
            waited = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()) != nullptr;
            c.stop();
        });
        Search("Store Recorder");
        EXPECT_TRUE(waited);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Descriptions().isEmpty());
        EXPECT_EQ(Site().Logs().OpenSearchCount(), 0u) << "the device's search is closed";
        EXPECT_TRUE(ShownNotices().isEmpty());
    }
}

}  // namespace local_log_widget_site_test
}  // namespace corvane::test

namespace corvane::test {
namespace local_log_widget_picture_test {

using local_log_widget_site_test::LocalLogWidgetSiteTest;

// A client row's operation cell as the client-log search builds it.
struct MediaCell
{
    uint cameraID = 0xFFFFFFFFu;
    uint pictureID = 0xFFFFFFFFu;
    uint videoID = 0xFFFFFFFFu;
    QString urls;
    uint storageServerID = 0xFFFFFFFFu;
    QString storageServerGUID;
    int category = 0;
};

class LocalLogWidgetPictureTest : public LocalLogWidgetSiteTest
{
protected:
    // The picture windows hear of their downloads through the notify loop.
    CRunningLoops m_loops;

    void SetUp() override
    {
        LocalLogWidgetSiteTest::SetUp();
        simsite::DeviceInfo server;
        server.guid = "SS-LOG";
        server.name = "Log Archive";
        server.category = Device::StorageServer;
        ASSERT_TRUE(Site().AddDevice(64, server));
        ASSERT_TRUE(AddRoofRecorder(65));
        Deliver();
        m_model.SetColumnCount(12);
    }

    void Click(const MediaCell& cell)
    {
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        item->SetData(cell.cameraID, CorvaGUIToolkit::CameraIDRole, 10);
        item->SetData(cell.pictureID, CorvaGUIToolkit::PictureFileIDRole, 10);
        item->SetData(cell.videoID, CorvaGUIToolkit::VideoFileIDRole, 10);
        item->SetData(cell.urls, CorvaGUIToolkit::PictureUrlRole, 10);
        item->SetData(cell.storageServerID, CorvaGUIToolkit::StorageServerIDRole, 10);
        item->SetData(cell.storageServerGUID, CorvaGUIToolkit::StorageServerGUIDRole, 10);
        item->SetData(cell.category, Dataloom::DeviceCategoryRole, 10);
        m_model.AppendItem(nullptr, std::move(item));
        const QModelIndex index = m_model.index(m_model.rowCount() - 1, 10);
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pPage.get(), "OnClickAction", Q_ARG(QModelIndex, index),
                                              Q_ARG(CorvaGUIToolkit::CItemDataRole, CorvaGUIToolkit::ActionIconRole)));
    }

    Corvane::CLocalLogAlarmPictureDialog* PictureDialog() const
    {
        return m_pPage->findChild<Corvane::CLocalLogAlarmPictureDialog*>();
    }

    CorvaGUIToolkit::CTreeViewModel m_model{nullptr};
};

TEST_F(LocalLogWidgetPictureTest, AnAlarmPictureComesFromWhereTheRowSaysAndOnlyTheFirstIsFetched)
{
    const std::string picture = JpegPicture(640, 360);
    Site().StorePicture("http://ss/log/1", std::vector<std::uint8_t>(picture.begin(), picture.end()));
    Site().StorePicture("http://ss/log/3", std::vector<std::uint8_t>(picture.begin(), picture.end()));
    MediaCell stored;
    stored.urls = "http://ss/log/1##http://ss/log/2";
    stored.storageServerGUID = "SS-LOG";
    Click(stored);
    Corvane::CLocalLogAlarmPictureDialog* dialog = PictureDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->m_pAlarmPictureWnd->GetAlarmImageUrl(), "http://ss/log/1");
    WaitForPicture(*dialog->m_pAlarmPictureWnd);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->m_pAlarmPictureWnd->GetShownImage().isNull()) << "the served picture shows";
    Screenshot("log-page-alarm-picture", dialog);

    MediaCell onDevice;
    onDevice.cameraID = CameraID("Roof_Roof Recorder");
    onDevice.urls = "/pic/device.jpg";
    onDevice.storageServerID = uint(-199);
    Click(onDevice);
    EXPECT_EQ(dialog->m_pAlarmPictureWnd->m_enumUrlType, corvane::AlarmPictureUrlType::PictureUrl);
    WaitForPicture(*dialog->m_pAlarmPictureWnd);

    // The same dialog, reused: a later storage-server row fetches from the server again.
    MediaCell later = stored;
    later.urls = "http://ss/log/3";
    Click(later);
    EXPECT_EQ(PictureDialog(), dialog);
    EXPECT_NE(dialog->m_pAlarmPictureWnd->m_enumUrlType, corvane::AlarmPictureUrlType::PictureUrl);
    EXPECT_EQ(dialog->m_pAlarmPictureWnd->GetAlarmImageUrl(), "http://ss/log/3");
    WaitForPicture(*dialog->m_pAlarmPictureWnd);
    // The device row's picture is on no device here: only its download is told to have failed.
    for (const QString& notice : ShownNotices())
        EXPECT_TRUE(notice.startsWith("Download alarm images failed.")) << notice.toStdString();
}

TEST_F(LocalLogWidgetPictureTest, ADeviceHeldPictureOfACameraGoneOrAnUnknownServerIsRefused)
{
    MediaCell gone;
    gone.cameraID = 987654;
    gone.urls = "/pic/x.jpg";
    gone.storageServerID = uint(-199);
    Click(gone);
    EXPECT_TRUE(ShownNotices().contains("Camera does not exist."));
    EXPECT_FALSE(PictureDialog()->isVisible());
    Dataloom::CInformationMgr().CloseAllNotices();

    MediaCell unknown;
    unknown.urls = "http://ss/none";
    unknown.storageServerGUID = "NO-SUCH-SERVER";
    Click(unknown);
    EXPECT_TRUE(ShownNotices().contains("Can not find related storage server."));
}

TEST_F(LocalLogWidgetPictureTest, AClipOpensThePlayerIn4CifAndARequestWithoutServerShowsNothing)
{
    MediaCell clip;
    clip.videoID = 4242;  // no such record: the new player opens empty
    Click(clip);
    auto* player = m_pPage->findChild<CBasePlayWnd*>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_EQ(player->GetPictureSize(), QSize(704, 576));
    EXPECT_TRUE(player->GetPlayFileName().empty());

    emit Controller()->SignalShowAlarmPicture("", "http://ss/log/9");
    EXPECT_TRUE(PictureDialog() == nullptr || !PictureDialog()->isVisible());
    emit Controller()->SignalShowAlarmPicture("SS-LOG", "http://ss/log/9");
    ASSERT_NE(PictureDialog(), nullptr);
    EXPECT_TRUE(PictureDialog()->isVisible());
    EXPECT_EQ(PictureDialog()->GetTitle(), "Alarm Picture");
    WaitForPicture(*PictureDialog()->m_pAlarmPictureWnd);
}

}  // namespace local_log_widget_picture_test
}  // namespace corvane::test
