#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewApp/VideoGrid.h"
#include "LiveViewAppSite.h"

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
        m_view = static_cast<CLiveViewView*>(Plugin().GetLiveViewPage()->GetOperatorView());
        ASSERT_NE(m_view, nullptr);
        m_view->resize(1000, 700);
        m_view->show();
        Deliver();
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
}

}  // namespace live_view_view_test
