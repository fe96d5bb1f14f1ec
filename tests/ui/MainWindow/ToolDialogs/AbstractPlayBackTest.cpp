// The abstract video player over the resource site's camera tree: the
// search's input checks, the error callback from a library thread, and the
// look-up of a camera's channel on the storage server that records it.
#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/Screenshot.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace corvane::test {
namespace abstract_play_back_test {

constexpr int kRoofLogin = 9;
constexpr int kServerLogin = 70;
constexpr char kServer[] = "SS-1";
constexpr std::uint32_t kIPGroupRead = NVX_GET_IPPARACFG_V40;

// The resource site with the recorder "REC-9" (Roof, Attic, Stairs, Lift on
// channels 2 to 5) at 10.1.1.9, and the camera tree of the client controller
// that the group-model singleton hands the dialog.
class AbstractPlayBackTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(kRoofLogin, "10.1.1.9"));
        Controller()->InitController(nullptr, nullptr, nullptr, Host().GetIGroupManager());
        m_cameraTree = CameraTreeModel();
        Controller()->SetEncodeGroupMgrModel(m_cameraTree.get());
        CGroupMgr::ReleaseInstance();
        m_pDialog = std::make_unique<CAbstractPlayBack>(&m_window);
    }

    void TearDown() override
    {
        m_pDialog.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        CGroupMgr::ReleaseInstance();
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_cameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    CTreeViewWidget& Tree() const { return *m_pDialog->findChild<CTreeViewWidget*>("m_pGroupTreeViewWidget"); }
    QDateTimeEdit& Edit(const char* name) const { return *m_pDialog->findChild<QDateTimeEdit*>(name); }

    // The tree's row of the group, or of the camera with that ID.
    QModelIndex GroupRow(const QString& name) const
    {
        const QAbstractItemModel* model = Tree().GetModel();
        return model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
    }
    QModelIndex CameraRow(unsigned int cameraID) const
    {
        const QAbstractItemModel* model = Tree().GetModel();
        return model
            ->match(model->index(0, 0), CorvaGUIToolkit::CameraIDRole, cameraID, 1,
                    Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    }
    const ICamera* Roof() const { return m_cameraTree->FindCameraByCameraID(CameraID("Roof_Roof Recorder")); }

    static QStringList TakeNotices()
    {
        QCoreApplication::sendPostedEvents();
        QStringList texts;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "InformationNotice" && widget->isVisible())
                texts.append(widget->findChild<QLabel*>("m_pLblText")->text());
        }
        Dataloom::CInformationMgr().CloseAllNotices();
        return texts;
    }

    // A storage server whose IP channel 102 (group 1, entry 5) records Roof.
    static void AddServer(std::uint16_t recordedPort = 0)
    {
        simsite::DeviceInfo server;
        server.guid = kServer;
        server.name = "Roof Archive";
        server.category = Device::StorageServer;
        server.loginID = kServerLogin;
        server.startChannelNo = 33;
        simsite::RecordingInfo roof{102, "REC-9", 2};
        if (recordedPort != 0) {
            roof.address = "10.1.1.9";
            roof.port = recordedPort;
        }
        server.recordings = {{34, "REC-9", 5}, roof};
        ASSERT_TRUE(Site().AddDevice(server));
    }
    static std::vector<std::uint8_t> Group(int group) { return *Site().Config().Read(kServer, kIPGroupRead, group); }
    static void PutGroup(int group, const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_TRUE(Site().Config().Write(kServer, kIPGroupRead, group, bytes));
    }

    QWidget m_window;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_cameraTree;
    std::unique_ptr<CAbstractPlayBack> m_pDialog;
};

TEST_F(AbstractPlayBackTest, OpensOnTodayWithTheCameraTree)
{
    EXPECT_EQ(m_pDialog->GetTitle(), "Abstract Video Player");
    EXPECT_EQ(m_pDialog->size(), QSize(930, 615));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Edit("m_pEditStartDateTime").dateTime(), QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(Edit("m_pEditStopDateTime").dateTime(), QDateTime(today, QTime(23, 59, 59)));
    const auto* search = m_pDialog->findChild<QPushButton*>("m_pSearchBtn");
    EXPECT_EQ(search->text(), "Search");
    EXPECT_FALSE(search->icon().pixmap(20, 20).isNull());
    EXPECT_TRUE(search->isDefault());
    EXPECT_TRUE(GroupRow("Roof Recorder").isValid());
    EXPECT_TRUE(CameraRow(CameraID("Roof_Roof Recorder")).isValid());
    EXPECT_EQ(m_cameraTree->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    Tree().SetCurrentIndex(CameraRow(CameraID("Roof_Roof Recorder")));
    Screenshot("abstract-video-player", m_pDialog.get());
}

TEST_F(AbstractPlayBackTest, TheTimesShowWholeInTheClientsFont)
{
    const ClientLook look;
    CAbstractPlayBack dialog(&m_window);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(*dialog.GetSetUpUiWidget()), "");
    EXPECT_GE(dialog.findChild<QWidget*>("widget_2")->width(), 200);
}

TEST_F(AbstractPlayBackTest, SearchChecksTheTimesAndTheCamera)
{
    const QDate day(2024, 5, 6);
    const struct
    {
        const char* name;
        QDateTime start;
        QDateTime stop;
        bool camera;
        QStringList notices;
    } cases[] = {
        {"equal times", {day, QTime(10, 0)}, {day, QTime(10, 0)}, true,
         {"The start time can't be later than or equal to end time."}},
        {"over midnight", {day, QTime(23, 0)}, {day.addDays(1), QTime(1, 0)}, true,
         {"The start time and end time should be on the same day."}},
        {"a group selected", {day, QTime(9, 0)}, {day, QTime(10, 0)}, false, {"Please select a camera."}},
        {"a camera selected", {day, QTime(9, 0)}, {day, QTime(10, 0)}, true,
         {"No abstract-playback library is loaded: the camera's recording cannot be searched or played."}},
    };
    for (const auto& c : cases) {
        Edit("m_pEditStartDateTime").setDateTime(c.start);
        Edit("m_pEditStopDateTime").setDateTime(c.stop);
        Tree().SetCurrentIndex(c.camera ? CameraRow(CameraID("Roof_Roof Recorder")) : GroupRow("Roof Recorder"));
        QTest::mouseClick(m_pDialog->findChild<QPushButton*>("m_pSearchBtn"), Qt::LeftButton);
        EXPECT_EQ(TakeNotices(), c.notices) << c.name;
    }
}

TEST_F(AbstractPlayBackTest, TheErrorCallbackTellsTheOperatorOnTheGuiThread)
{
    std::thread library([this] {
        CAbstractPlayBack::ErrorCodeCallback(nullptr, 7);
        CAbstractPlayBack::ErrorCodeCallback(m_pDialog.get(), 42);
    });
    library.join();
    EXPECT_EQ(TakeNotices(), QStringList{"Failed to seach abstract playback.Error code is AbstractPlayCtrl.so[42]"});
}

TEST_F(AbstractPlayBackTest, TheServerChannelOfACameraIsFoundByItsDeviceEntry)
{
    const struct
    {
        const char* name;
        std::uint16_t recordedPort;
        std::function<void()> change;
        int channel;
    } cases[] = {
        {"group 1, entry 5 of a server from channel 33", 0, [] {}, 33 + 64 + 5},
        {"recorded from another port", 8001, [] {}, 1},
        {"a disabled device ends its group's scan", 0,
         [] {
             // Entry 2 of group 1 names IP device 67 (entry 2 there), disabled.
             std::vector<std::uint8_t> bytes = Group(1);
             bytes[19028 + 496 * 2 + 5] = 67;
             bytes[84 + 296 * 2] = 0;
             PutGroup(1, bytes);
         },
         1},
        {"a device number beyond its group is skipped", 0,
         [] {
             std::vector<std::uint8_t> bytes = Group(1);
             bytes[19028 + 496 * 2 + 5] = 200;
             PutGroup(1, bytes);
         },
         33 + 64 + 5},
        {"group 0 cannot be read", 0,
         [] { Site().ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(23)); }, 1},
    };
    for (const auto& c : cases) {
        AddServer(c.recordedPort);
        c.change();
        EXPECT_EQ(m_pDialog->GetChannelNoInStorageServer(kServerLogin, Roof()), c.channel) << c.name;
        ASSERT_TRUE(Site().RemoveDevice(kServerLogin));
    }
    EXPECT_EQ(m_pDialog->GetChannelNoInStorageServer(kServerLogin, nullptr), 1);
}

// A stream entry names its device by one byte: no group past the fourth can hold it.
TEST_F(AbstractPlayBackTest, AnOversizedGroupCountReadsOnlyTheGroupsAByteCanName)
{
    AddServer();
    std::vector<std::uint8_t> first = Group(0);
    first[4] = first[5] = first[6] = first[7] = 0xFF;
    PutGroup(0, first);
    Site().ClearJournal();
    EXPECT_EQ(m_pDialog->GetChannelNoInStorageServer(kServerLogin, Roof()), 33 + 64 + 5);
    EXPECT_EQ(Site().GetCalls("NVX_GetDVRConfig").size(), 4u);
}

}  // namespace abstract_play_back_test
}  // namespace corvane::test
