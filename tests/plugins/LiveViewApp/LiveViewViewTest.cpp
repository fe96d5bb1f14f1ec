#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "Dataloom/RemoteConfigWindow.h"
#include <QTimer>
#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewApp/VideoGrid.h"
#include "LiveViewAppSite.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IView.h"
#include "support/LogCapture.h"

namespace live_view_view_test {

using LiveViewApp::CLiveViewView;
using liveviewapp_site::kConnectDelayMs;
using ::testing::ElementsAre;

constexpr unsigned int kNone = 0xFFFFFFFF;

class LiveViewViewTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        OpenPage();
    }

    // The page is built, as the client builds it at its start, and shown.
    void OpenPage()
    {
        m_view = static_cast<CLiveViewView*>(Plugin().GetLiveViewPage()->GetOperatorView());
        ASSERT_NE(m_view, nullptr);
        m_view->resize(1000, 700);
        m_view->show();
        Deliver();
    }

    // The page's view in the view model: the one custom view.
    corvane::ViewStruct StoredView() const
    {
        std::vector<corvane::ViewStruct> custom;
        EXPECT_TRUE(m_pViewDelegate->GetAllCustomViews(custom));
        EXPECT_EQ(custom.size(), 1u) << "the page keeps one view";
        return custom.empty() ? corvane::ViewStruct() : custom.front();
    }

    // The first count slots of the page's view.
    std::vector<unsigned int> StoredCameras(int count) const
    {
        const std::vector<unsigned int> kept = StoredView().CameraIDs;
        return std::vector<unsigned int>(kept.begin(), kept.begin() + count);
    }

    void DoubleClickCamera(const std::string& name)
    {
        QTreeView* tree = m_view->CameraView();
        const QModelIndex row = CameraRow(*tree->model(), name);
        ASSERT_TRUE(row.isValid());
        tree->scrollTo(row);
        const QPoint centre = tree->visualRect(row).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
    }

    // The cameras the windows of the layout play, past the connect delay.
    std::vector<unsigned int> Playing()
    {
        Advance(kConnectDelayMs);
        std::vector<unsigned int> cameras;
        for (int index = 0; index < m_view->WindowCount(); ++index)
            cameras.push_back(m_view->PlayingCamera(index));
        return cameras;
    }

    std::vector<std::string> StartedStreams() const
    {
        std::vector<std::string> streams;
        for (const simsite::SdkCall& call : Site().GetCalls("StartPreview"))
            streams.push_back(call.arguments.at(0) + ":" + call.arguments.at(1));
        return streams;
    }

    static std::string Stream(unsigned int camera, int streamType)
    {
        return std::to_string(camera) + ":" + std::to_string(streamType);
    }

    std::vector<bool> Selected() const
    {
        std::vector<bool> selected;
        for (int index = 0; index < m_view->WindowCount(); ++index)
            selected.push_back(m_view->Window(index)->IsSelected());
        return selected;
    }

    // A drop of camera rows on a window, as the window hands it on.
    void Drop(int index, const std::vector<std::string>& names)
    {
        QModelIndexList rows;
        for (const std::string& name : names)
            rows << CameraRow(*m_view->CameraModel(), name);
        std::unique_ptr<QMimeData> data(m_view->CameraModel()->mimeData(rows));
        ASSERT_NE(data, nullptr);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        emit m_view->Window(index)->SignalDropEvent(&event);
    }

    CLiveViewView* m_view = nullptr;
};

TEST_F(LiveViewViewTest, ChoosingALayoutShowsThatManyWindowsOverTheGrid)
{
    const auto* grid = m_view->findChild<LiveViewApp::CVideoGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(m_view->WindowCount(), 4) << "the page opens with four windows";
    for (int count : {1, 4, 9, 16, 64, 9}) {
        SCOPED_TRACE(count);
        auto* button = m_view->findChild<QAbstractButton*>(QStringLiteral("m_pBtnLayout%1").arg(count));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(button->isChecked());
        ASSERT_EQ(m_view->WindowCount(), count);
        int shown = 0;
        for (const CStreamPlayWindow* window :
             grid->findChildren<CStreamPlayWindow*>(QString(), Qt::FindDirectChildrenOnly))
            shown += window->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, count);
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(m_view->Window(index)->geometry(),
                      LiveViewApp::CVideoGrid::WindowGeometry(index, count, grid->size()));
    }
    EXPECT_FALSE(m_view->SetWindowCount(25));
    EXPECT_EQ(m_view->WindowCount(), 9);
    EXPECT_TRUE(m_view->findChild<QAbstractButton*>(QStringLiteral("m_pBtnLayout9"))->isChecked());
}

TEST_F(LiveViewViewTest, DoubleClickedCamerasPlayInTheSelectedWindowAndTheNext)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    EXPECT_EQ(m_view->SelectedWindow(), 0);

    DoubleClickCamera("Door_Lobby Recorder");
    EXPECT_EQ(m_view->SelectedWindow(), 1) << "the selection moves on";
    DoubleClickCamera("Gate_Yard Recorder");
    EXPECT_THAT(Playing(), ElementsAre(door, gate, kNone, kNone));
    EXPECT_THAT(StartedStreams(), ElementsAre(Stream(door, 1), Stream(gate, 1))) << "the sub stream in four windows";
    EXPECT_THAT(Selected(), ElementsAre(false, false, true, false));
    EXPECT_TRUE(Plugin().GetLiveViewPage()->IsWorking());

    // A click chooses the window the next camera plays in; a camera that
    // plays again replaces the window's camera.
    QTest::mouseClick(m_view->Window(0), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_THAT(Selected(), ElementsAre(true, false, false, false));
    DoubleClickCamera("Gate_Yard Recorder");
    EXPECT_THAT(Playing(), ElementsAre(gate, gate, kNone, kNone));
    EXPECT_EQ(m_view->SelectedWindow(), 1);

    // After the last window the selection goes round to the first.
    ASSERT_TRUE(m_view->SetWindowCount(1));
    DoubleClickCamera("Door_Lobby Recorder");
    EXPECT_THAT(Playing(), ElementsAre(door));
    EXPECT_EQ(StartedStreams().back(), Stream(door, 0)) << "the main stream in one window";
    EXPECT_EQ(m_view->SelectedWindow(), 0);
}

TEST_F(LiveViewViewTest, CamerasDroppedOnAWindowFillTheWindowsFromThere)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int desk = CameraID("Desk_Lobby Recorder");
    Drop(3, {"Door_Lobby Recorder", "Desk_Lobby Recorder"});
    EXPECT_THAT(Playing(), ElementsAre(desk, kNone, kNone, door)) << "from the last window round to the first";
    EXPECT_THAT(StoredCameras(4), ElementsAre(desk, kNone, kNone, door));
}

TEST_F(LiveViewViewTest, DraggingAWindowOntoAnotherExchangesTheirCameras)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    ASSERT_TRUE(m_view->StartLiveView(door, 0));
    ASSERT_TRUE(m_view->StartLiveView(gate, 2));
    Playing();

    emit m_view->Window(0)->SignalExchangePlayWindow(0, 2);
    EXPECT_THAT(Playing(), ElementsAre(gate, kNone, door, kNone));
    emit m_view->Window(0)->SignalExchangePlayWindow(2, 3);
    EXPECT_THAT(Playing(), ElementsAre(gate, kNone, kNone, door)) << "onto an empty window it moves";
    EXPECT_EQ(m_view->SelectedWindow(), 3);
    EXPECT_THAT(StoredCameras(4), ElementsAre(gate, kNone, kNone, door));
}

TEST_F(LiveViewViewTest, WindowsLeavingTheLayoutAndStopAllEndTheirLiveView)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    ASSERT_TRUE(m_view->SetWindowCount(9));
    ASSERT_TRUE(m_view->StartLiveView(door, 1));
    ASSERT_TRUE(m_view->StartLiveView(gate, 7));
    Playing();

    ASSERT_TRUE(m_view->SetWindowCount(4));
    EXPECT_THAT(Playing(), ElementsAre(kNone, door, kNone, kNone));
    EXPECT_THAT(m_log.Types(), ElementsAre(200, 200, 201)) << "the eighth window stopped";
    EXPECT_FALSE(m_view->StartLiveView(door, 7)) << "no eighth window in four";

    QTest::mouseClick(m_view->findChild<QAbstractButton*>(QStringLiteral("m_pBtnStopAll")), Qt::LeftButton);
    EXPECT_THAT(Playing(), ElementsAre(kNone, kNone, kNone, kNone));
    EXPECT_FALSE(Plugin().GetLiveViewPage()->IsWorking());
    EXPECT_THAT(m_log.Types(), ElementsAre(200, 200, 201, 201)) << "each start and stop logs once";
    ASSERT_TRUE(m_view->SetWindowCount(9));
    EXPECT_EQ(m_view->PlayingCamera(7), kNone) << "a window back in the layout stays stopped";
    EXPECT_EQ(StoredCameras(9), std::vector<unsigned int>(9, kNone)) << "Stop All lets every camera go";
}

TEST_F(LiveViewViewTest, AWindowWhoseVideoTheOperatorClosesKeepsNoCamera)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    Drop(1, {"Door_Lobby Recorder", "Gate_Yard Recorder"});
    Playing();

    m_view->Window(2)->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionStopPreview, -1, 0);
    EXPECT_THAT(StoredCameras(4), ElementsAre(kNone, door, kNone, kNone));
    ASSERT_TRUE(m_view->SetWindowCount(1));
    ASSERT_TRUE(m_view->SetWindowCount(4));
    EXPECT_THAT(Playing(), ElementsAre(kNone, door, kNone, kNone)) << "the closed window stays empty";
}

// A stored layout the page does not offer (six windows) opens the page with
// its first layout and stays stored until the operator picks one.
TEST_F(LiveViewViewTest, AStoredLayoutThePageDoesNotOfferOpensFourWindows)
{
    const std::uint32_t viewID = StoredView().ID;
    corvane::IView* view = m_pViewDelegate->CreateViewCopy(viewID);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->SetSplitType(corvane::View::SplitType(2)));
    m_pViewDelegate->DestroyViewCopy(view);
    Restart();

    corvane::test::LogCapture log;
    OpenPage();
    EXPECT_EQ(m_view->WindowCount(), 4);
    EXPECT_TRUE(log.Contains("split type 2, which the page does not offer")) << log.Text();
    EXPECT_EQ(StoredView().SplitType, corvane::View::SplitType(2));
}

// Without a view manager the page still plays; nothing is kept.
TEST_F(LiveViewViewTest, WithoutAViewManagerThePageWorksAndKeepsNothing)
{
    Restart();
    m_pViewDelegate.reset();
    corvane::test::LogCapture log;
    OpenPage();
    EXPECT_TRUE(log.Contains("No view manager handed in")) << log.Text();
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    ASSERT_TRUE(m_view->StartLiveView(gate, 1));
    ASSERT_TRUE(m_view->SetWindowCount(1));
    ASSERT_TRUE(m_view->SetWindowCount(4));
    EXPECT_THAT(Playing(), ElementsAre(kNone, gate, kNone, kNone));
}

// Sixteen distinct cameras: the site's four and a recorder of twelve.
class LiveViewLayoutTest : public LiveViewViewTest
{
protected:
    void SetUp() override
    {
        LiveViewViewTest::SetUp();
        simsite::DeviceInfo wall;
        wall.guid = "REC-12";
        wall.name = "Wall Recorder";
        for (int channel = 1; channel <= 12; ++channel)
            wall.channels.push_back({"", channel, "W" + std::to_string(channel)});
        ASSERT_TRUE(Site().AddDevice(3, wall));
        ASSERT_TRUE(ImportMarb(wall.guid));
        Deliver();
        for (const char* name :
             {"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"})
            m_cameras.push_back(CameraID(name));
        for (int channel = 1; channel <= 12; ++channel)
            m_cameras.push_back(CameraID("W" + std::to_string(channel) + "_Wall Recorder"));
    }

    // The first count windows each play their own camera.
    std::vector<unsigned int> Fill(int count)
    {
        for (int index = 0; index < count; ++index)
            EXPECT_TRUE(m_view->StartLiveView(m_cameras[index], index));
        return Held(count);
    }

    // count windows of which the first filled hold their cameras, the rest none.
    std::vector<unsigned int> Held(int filled, int count = 64) const
    {
        std::vector<unsigned int> held(count, kNone);
        std::copy_n(m_cameras.begin(), std::min(filled, count), held.begin());
        return held;
    }

    std::vector<unsigned int> m_cameras;
};

// The windows of the first layout are filled, then the layouts follow.
struct LayoutCase
{
    const char* name;
    int filled;
    std::vector<int> layouts;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveViewLayoutChangeTest : public LiveViewLayoutTest, public ::testing::WithParamInterface<LayoutCase>
{
};

// Every window keeps its camera while the layout shrinks and grows: a window
// of the layout plays it, and the page's view keeps it for all windows.
TEST_P(LiveViewLayoutChangeTest, EveryWindowKeepsItsCamera)
{
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(m_view->SetWindowCount(c.filled));
    const std::vector<unsigned int> held = Fill(c.filled);
    EXPECT_EQ(Playing(), Held(c.filled, c.filled));
    for (int count : c.layouts) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(m_view->SetWindowCount(count));
        EXPECT_EQ(Playing(), Held(c.filled, count));
        EXPECT_EQ(StoredView().CameraIDs, held);
    }
    EXPECT_EQ(m_view->WindowCount(), c.layouts.back());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LiveViewLayoutChangeTest,
                         ::testing::Values(
                             // Fifteen hidden windows come back with their cameras.
                             LayoutCase{"SixteenToOneToSixteen", 16, {1, 16}},
                             // Five of the twelve hidden come back; seven stay hidden, kept.
                             LayoutCase{"SixteenToFourToNine", 16, {4, 9}},
                             // The new windows are empty; the first keeps its camera.
                             LayoutCase{"OneToSixteen", 1, {16}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The client ends with sixteen cameras kept and four windows shown, and starts
// again over the same data directory: the page opens with four windows, plays
// their cameras once shown, and the other twelve when the layout grows.
TEST_F(LiveViewLayoutTest, AfterARestartTheWindowsPlayTheirStoredCameras)
{
    ASSERT_TRUE(m_view->SetWindowCount(16));
    Fill(16);
    ASSERT_TRUE(m_view->SetWindowCount(4));
    Playing();
    Restart();

    m_view = static_cast<CLiveViewView*>(Plugin().GetLiveViewPage()->GetOperatorView());
    ASSERT_NE(m_view, nullptr);
    EXPECT_EQ(m_view->WindowCount(), 4) << "the stored layout";
    EXPECT_TRUE(m_view->findChild<QAbstractButton*>(QStringLiteral("m_pBtnLayout4"))->isChecked());
    EXPECT_EQ(Playing(), Held(0, 4)) << "a page not shown plays nothing";
    EXPECT_FALSE(Plugin().GetLiveViewPage()->IsWorking());

    OpenPage();
    EXPECT_EQ(Playing(), Held(4, 4));
    ASSERT_TRUE(m_view->SetWindowCount(16));
    EXPECT_EQ(Playing(), Held(16, 16));
}

}  // namespace live_view_view_test

namespace live_view_view_test {

TEST_F(LiveViewViewTest, CameraStateOpensTheDialogOfThePlayingCamera)
{
    DoubleClickCamera("Door_Lobby Recorder");
    Playing();
    EXPECT_EQ(m_view->findChild<CCameraStateWindow*>(), nullptr) << "made at the first use";
    m_view->Window(0)->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionCameraState, -1, 1);
    auto* dialog = m_view->findChild<CCameraStateWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_NE(dialog->GetCamera(), nullptr);
    EXPECT_EQ(dialog->GetCamera()->GetCameraID(), CameraID("Door_Lobby Recorder"));
    EXPECT_TRUE(dialog->GetRefreshTimer()->isActive());
    dialog->CloseCameraStateWindow();
}

// "Config" of a window's menu opens the remote configuration of the playing
// camera's device at that camera's channel.
TEST_F(LiveViewViewTest, ConfigOpensTheRemoteConfigurationOfThePlayingCamerasDevice)
{
    DoubleClickCamera("Desk_Lobby Recorder");
    Playing();
    std::string device;
    unsigned int channel = 0;
    CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("Dataloom::CRemoteConfigWindow"), QDialog::Rejected,
                                          [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              const auto& window = static_cast<Dataloom::CRemoteConfigWindow&>(dialog);
                                              device = window.GetDeviceGUID();
                                              channel = window.GetChannel();
                                          }});
    m_view->Window(0)->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionRemoteConfig, -1, 1);
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0) << "the window opened";
    EXPECT_EQ(device, "REC-1");
    EXPECT_EQ(channel, 2u);
}

TEST_F(LiveViewViewTest, TheVideoKeepsMoreThanHalfThePagesWidthAtEveryOfferedWindowSize)
{
    const struct
    {
        const char* name;
        QSize page;
    } cases[] = {
        {"the first-start window, 1024 by 768", {1016, 640}},
        {"1440 by 900", {1432, 772}},
    };
    const QWidget* grid = m_view->findChild<QWidget*>(QStringLiteral("m_pVideoGrid"));
    ASSERT_NE(grid, nullptr);
    for (const auto& c : cases) {
        m_view->resize(c.page);
        QCoreApplication::processEvents();
        EXPECT_GT(grid->width() * 2, c.page.width()) << c.name << ": the grid is " << grid->width() << " wide";
        EXPECT_GE(m_view->CameraView()->width(), 150) << c.name << ": the camera names stay readable";
        EXPECT_TRUE(m_view->PtzPanel()->isVisible()) << c.name;
    }
}

}  // namespace live_view_view_test
