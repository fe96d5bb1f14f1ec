// Live view of one camera: starts and stops with their rights and log
// entries, the stream each camera gets, the filter of repeated reports and
// the controller's end.
#include "LiveViewControllerFixture.h"

#include <QSignalSpy>

#include <thread>

#include "support/LogCapture.h"

namespace live_view_controller_test {

using namespace live_view_test;
using Livecore::CBasePreview;
using State = Livecore::CPreviewObserver::State;

TEST_F(LiveViewControllerTest, AStartAndAStopLogOnceEach)
{
    Started();
    EXPECT_TRUE(Controller().GetPreview()->IsPreview());
    EXPECT_EQ(m_log.Types(), std::vector<int>({200}));
    EXPECT_EQ(m_log.operations.front().ElementName, "Gate");

    Controller().StopLiveView();
    EXPECT_FALSE(Controller().GetPreview()->IsPreview());
    EXPECT_EQ(Controller().GetPreview()->GetPreviewCamera(), nullptr) << "the camera is unbound";
    Advance(kFrameMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201})) << "the stop report writes nothing more";

    Controller().StopLiveView();
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201})) << "stopping with nothing running logs nothing";
}

TEST_F(LiveViewControllerTest, AnUnknownCameraLeavesTheRunningPreviewAlone)
{
    Started();
    EXPECT_FALSE(Controller().StartLiveView(kUnknownID, CBasePreview::kMainStream));
    EXPECT_TRUE(Controller().GetPreview()->IsPreview());
    EXPECT_EQ(Controller().GetPreview()->GetPreviewCamera(), &Camera(kGateID));
    EXPECT_EQ(m_log.Types(), std::vector<int>({200}));
    EXPECT_EQ(m_users.asked.size(), 1u) << "no right is asked for a camera the host does not know";
}

TEST_F(LiveViewControllerTest, ASecondCameraStopsTheFirstBeforeItsRightIsChecked)
{
    Started();
    m_users.granted.erase(Type(1));
    EXPECT_FALSE(Controller().StartLiveView(kDeskID, CBasePreview::kMainStream));

    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201}));
    ASSERT_EQ(m_users.asked.size(), 2u);
    EXPECT_EQ(m_users.asked.back().right, Type(1));
    EXPECT_EQ(m_users.asked.back().logged, 2u) << "the first camera's stop was logged before the check";
    EXPECT_FALSE(Controller().GetPreview()->IsPreview()) << "the window is left without live view";
}

TEST_F(LiveViewControllerTest, ARefusedRightStartsAndLogsNothing)
{
    m_users.granted.clear();
    EXPECT_FALSE(Controller().StartLiveView(kGateID, CBasePreview::kMainStream));
    Advance(kConnectDelayMs);
    EXPECT_FALSE(Controller().GetPreview()->IsPreview());
    EXPECT_TRUE(m_log.operations.empty());
    EXPECT_TRUE(StartedStreams().empty());
}

TEST_F(LiveViewControllerTest, ZeroChannelsAndCloudCamerasGetTheirOwnStreams)
{
    struct Case
    {
        const char* what;
        std::int32_t channelType;
        corvane::Device::DeviceCategory category;
        StreamType asked;
        StreamType started;
    };
    const Case cases[] = {
        {"a plain camera as asked", 0, corvane::Device::EncodeDevice, CBasePreview::kSubStream,
         CBasePreview::kSubStream},
        {"a zero channel on the main stream", CPublicClientController::kZeroChannelType, corvane::Device::EncodeDevice,
         CBasePreview::kSubStream, CBasePreview::kMainStream},
        {"a cloud main stream", 0, corvane::Device::CloudDevice, CBasePreview::kMainStream,
         CBasePreview::kCloudMainStream},
        {"a cloud sub stream", 0, corvane::Device::CloudDevice, CBasePreview::kSubStream,
         CBasePreview::kCloudSubStream},
        {"a cloud camera's any stream", 0, corvane::Device::CloudDevice, CBasePreview::kNoStreamType,
         CBasePreview::kNoStreamType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simsite::CSite::Instance()->ClearJournal();
        Camera(kGateID).Record().ChannelType = c.channelType;
        Camera(kGateID).Record().DeviceCategory = c.category;
        ASSERT_TRUE(Controller().StartLiveView(kGateID, c.asked));
        EXPECT_EQ(StartedStreams(), std::vector<std::string>({"9:" + std::to_string(c.started)}));
        Controller().StopLiveView();
    }
}

// The reports of one preview as the library's thread gives them.
void Report(CLiveViewController& controller, const std::vector<State>& states)
{
    std::thread library([&] {
        for (State state : states) {
            Livecore::CPreviewObserver::Param param;
            param.state = state;
            param.uCameraID = kGateID;
            controller.UpdatePreviewState(param);
        }
    });
    library.join();
}

TEST_F(LiveViewControllerTest, OnlyTheFirstLossOfABurstReachesTheWindow)
{
    struct Case
    {
        const char* what;
        std::vector<State> told;
        std::vector<int> passed;
    };
    const Case cases[] = {
        {"three losses in a row", {State::kStreamLost, State::kStreamLost, State::kStreamLost}, {7}},
        {"a picture size re-arms the filter",
         {State::kStreamLost, State::kPictureSize, State::kStreamLost},
         {7, 12, 7}},
        {"a connection stop passes right after a loss",
         {State::kStreamLost, State::kConnectionStopped, State::kStreamLost},
         {7, 8}},
        {"a reconnect re-arms the filter", {State::kStreamLost, State::kReconnected, State::kStreamLost}, {7, 6, 7}},
        {"a stop re-arms the filter", {State::kConnectionStopped, State::kStopped, State::kStreamLost}, {8, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_controller.reset();
        QSignalSpy spy(&Controller(), &CLiveViewController::SignalUpdateLiveViewState);
        // The picture size clears the flag on the GUI thread, as it does
        // after each report of the library.
        for (State state : c.told) {
            Report(Controller(), {state});
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(ReportedStates(spy), c.passed);
    }
}

TEST_F(LiveViewControllerTest, AReportIsOnlyCopiedOnTheLibraryThread)
{
    Started();
    Livecore::CPreviewObserver::Param param;
    param.state = State::kRecordFileFinished;
    param.uCameraID = kGateID;
    param.strText = "/nowhere/Gate_1.frames";
    param.iErrorModule = 1;
    param.iErrorCode = 3106;
    QSignalSpy spy(&Controller(), &CLiveViewController::SignalUpdateLiveViewState);
    std::thread library([&] { Controller().UpdatePreviewState(param); });
    library.join();
    ASSERT_EQ(spy.size(), 1);
    const CLiveViewEvent event = spy.at(0).at(0).value<CLiveViewEvent>();
    EXPECT_EQ(event.type(), QEvent::User);
    EXPECT_EQ(event.m_enumState, State::kRecordFileFinished);
    EXPECT_EQ(event.m_uiCameraID, kGateID);
    EXPECT_EQ(event.m_strText, param.strText);
    EXPECT_EQ(event.GetErrorModule(), 1);
    EXPECT_EQ(event.GetErrorCode(), 3106);
    EXPECT_EQ(m_log.operations.size(), 1u) << "nothing is done on the library thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(VisibleNotices().isEmpty()) << "a record file that cannot be opened shows nothing";
}

TEST_F(LiveViewControllerTest, TheStreamKeyIsNeverLogged)
{
    const std::string key = "Kestrel-7781";
    Camera(kGateID).Record().StreamKey = key;
    corvane::test::LogCapture log;
    Started();
    ASSERT_TRUE(Controller().StartManualRecord());
    Advance(2 * kFrameMs);
    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline("CAM-1", false));
    Advance(3000);
    ASSERT_TRUE(simsite::CSite::Instance()->SetElementOnline("CAM-1", true));
    Advance(3000);
    Controller().StopLiveView();
    Advance(kFrameMs);
    EXPECT_FALSE(log.Text().empty());
    EXPECT_FALSE(log.Contains(key));
    for (const QString& event : Dataloom::CInformationMgr().GetEventList())
        EXPECT_FALSE(event.contains(QString::fromStdString(key)));
}

TEST_F(LiveViewControllerTest, TheEventPlayWindowsControllerStartsAndStopsWithoutAMenu)
{
    Controller(false);
    ASSERT_TRUE(Controller().StartLiveView(kGateID, CBasePreview::kMainStream));
    Advance(kConnectDelayMs);
    Controller().StopLiveView();
    Advance(kFrameMs);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201}));
}

TEST_F(LiveViewControllerTest, ACycleAndASingleLiveViewExcludeEachOther)
{
    Started();
    QSignalSpy cycleStates(&Controller(), &CLiveViewController::SignalUpdateCycleState);
    ASSERT_TRUE(Controller().StartCycle({kGateID, kUnknownID, kDeskID}, CBasePreview::kSubStream, 5));
    EXPECT_TRUE(Controller().IsCycle());
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201, 202})) << "the single live view is stopped first";
    EXPECT_TRUE(Controller().IsStreamInCycle(kDeskID));
    EXPECT_TRUE(Controller().SetStreamType(CBasePreview::kMainStream));
    EXPECT_TRUE(Controller().TemporaryPreview(kDeskID, CBasePreview::kMainStream));
    EXPECT_FALSE(Controller().InsertStream(kUnknownID, 0));
    EXPECT_FALSE(Controller().InsertStream(0xFFFFFFFF, 0));
    EXPECT_EQ(Controller().GetCycleOneCamera(), &Camera(kGateID));

    EXPECT_TRUE(Controller().PauseCycle());
    EXPECT_TRUE(Controller().PauseCycle()) << "the second pause resumes";
    Controller().StopLiveView();
    EXPECT_FALSE(Controller().IsCycle());
    Controller().StopCycle();
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201, 202, 203, 208, 207})) << "no live-view stop for a cycle";
    std::vector<int> states;
    for (const QList<QVariant>& signal : cycleStates)
        states.push_back(signal.at(0).value<CLiveViewController::CycleState>());
    EXPECT_EQ(states, std::vector<int>({1, 2, 1, 0}));
    EXPECT_FALSE(Controller().InsertStream(kGateID, 0)) << "only a running cycle takes cameras";
    EXPECT_FALSE(Controller().TemporaryPreview(kGateID, CBasePreview::kMainStream));
}

TEST_F(LiveViewControllerTest, NoReportReachesAControllerThatIsGone)
{
    Started();
    m_controller.reset();
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 201})) << "the running preview is stopped and logged";
    simsite::CSite::Instance()->SetElementOnline("CAM-1", false);
    Advance(4000);
    EXPECT_TRUE(VisibleNotices().isEmpty());
}

// Many windows starting and stopping at once, each window's reports coming
// from the library's threads while the GUI thread starts and stops others.
TEST_F(LiveViewControllerTest, AStartAndStopStormOfManyWindowsEndsClean)
{
    constexpr int kWindows = 64;
    std::vector<std::unique_ptr<CLiveViewController>> controllers;
    std::vector<std::unique_ptr<QWidget>> videos;
    for (int i = 0; i < kWindows; ++i) {
        videos.push_back(std::make_unique<QWidget>(&m_window));
        controllers.push_back(std::make_unique<CLiveViewController>(&m_window, videos.back().get(), nullptr, &m_host));
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < kWindows; ++i)
            ASSERT_TRUE(controllers[i]->StartLiveView(i % 2 ? kGateID : kDeskID, CBasePreview::kSubStream));
        Advance(kConnectDelayMs / 2);
        for (int i = round % 2; i < kWindows; i += 2)
            controllers[i]->StopLiveView();
        Advance(kConnectDelayMs);
        controllers[round].reset();
        controllers[round] = std::make_unique<CLiveViewController>(&m_window, videos[round].get(), nullptr, &m_host);
    }
    controllers.clear();
    Advance(kFrameMs);
    int starts = 0;
    int stops = 0;
    for (int type : m_log.Types()) {
        starts += type == 200;
        stops += type == 201;
    }
    EXPECT_EQ(starts, 4 * kWindows);
    EXPECT_EQ(stops, starts) << "every start is stopped and logged once";
}

}  // namespace live_view_controller_test
