#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "AlarmPreviewDlgFixture.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SplitTypeData.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

namespace alarm_preview_video_test {

using alarm_preview_test::AlarmRow;
using alarm_preview_test::kConnectDelayMs;
using alarm_preview_test::kNone;
using alarm_preview_test::kT0;
using Param = corvane::CPrioritizeDisplayLatestAlarmObserver::Param;
using Search = std::vector<std::string>;

class AlarmPreviewDlgVideoTest : public alarm_preview_test::CPreviewFixture
{
protected:
    // The cameras' channel GUIDs joined as an alarm's sub-channel IDs.
    QString SubChannels(const std::vector<const char*>& cameras) const
    {
        QStringList guids;
        for (const char* camera : cameras)
            guids << QString::fromStdString(ChannelGUID(Cam(camera)));
        return guids.join("##");
    }

    // The search of an instant playback of the camera from 30 seconds before
    // the alarm time to the end.
    Search PlaybackOf(const char* camera, std::int64_t alarmTime, std::int64_t end) const
    {
        return {ChannelGUID(Cam(camera)), std::to_string(alarmTime - 30), std::to_string(end)};
    }

    // The row of the camera in the camera tree.
    QModelIndex CameraRow(unsigned int cameraID) const
    {
        const QModelIndexList rows = m_cameraTree->match(m_cameraTree->index(0, 0), CorvaGUIToolkit::CameraIDRole,
                                                         cameraID, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }

    // The camera tree is about to lose the camera's row.
    void DeleteCamera(unsigned int cameraID)
    {
        const QModelIndex row = CameraRow(cameraID);
        ASSERT_TRUE(row.isValid()) << "camera " << cameraID;
        ASSERT_TRUE(QMetaObject::invokeMethod(&Dialog(), "OnGroupRowsAboutToBeRemoved",
                                              Q_ARG(QModelIndex, row.parent()), Q_ARG(int, row.row()),
                                              Q_ARG(int, row.row())));
    }

    // Show-current mode with the alarms handed out by the center in turn.
    void HandOut(std::initializer_list<unsigned int> alarms)
    {
        for (unsigned int alarm : alarms)
            Dialog().UpdateState(Param{0, alarm});
        Settle(kConnectDelayMs);
    }
};

TEST_F(AlarmPreviewDlgVideoTest, TheSplitFollowsTheNumberOfTheAlarmsCameras)
{
    const struct
    {
        std::vector<const char*> subChannels;
        int windows;
    } cases[] = {
        {{}, 1},
        {{"Desk"}, 2},
        {{"Desk", "Yard"}, 4},
        {{"Desk", "Yard", "Gate"}, 4},
    };
    for (const auto& c : cases) {
        m_dialog.reset();
        m_model->removeRows(0, m_model->rowCount());
        AlarmRow row;
        row.index = 1;
        row.alarmID = 40;
        row.linkCamera = Cam("Door");
        row.subChannels = SubChannels(c.subChannels);
        AddRow(row);
        simsite::CSite::Instance()->ClearJournal();
        Preview(1);
        EXPECT_EQ(ShownWindows(), c.windows) << c.subChannels.size() + 1 << " cameras";
        std::vector<Search> expected = {PlaybackOf("Door", row.time, m_now + 300)};
        for (const char* camera : c.subChannels)
            expected.push_back(PlaybackOf(camera, row.time, m_now + 300));
        EXPECT_EQ(Searches(), expected) << "each camera in its window, in the list's order";
    }
}

TEST_F(AlarmPreviewDlgVideoTest, ASubChannelWithoutCameraUsesNoWindow)
{
    AlarmRow row;
    row.index = 1;
    row.linkCamera = Cam("Door");
    row.subChannels = "NO-SUCH-CHANNEL##" + SubChannels({"Gate"});
    AddRow(row);
    Preview(1);
    EXPECT_EQ(ShownWindows(), 2);
    EXPECT_EQ(Searches(),
              std::vector<Search>({PlaybackOf("Door", kT0, m_now + 300), PlaybackOf("Gate", kT0, m_now + 300)}));
}

TEST_F(AlarmPreviewDlgVideoTest, ThePlaybackEndsWhereTheAlarmEnds)
{
    // Alarm 20 stopped on Door at kT0 + 500, and on Desk (another camera) at kT0 + 700.
    AlarmRow stopOnDoor;
    stopOnDoor.index = 100;
    stopOnDoor.kind = 1;
    stopOnDoor.alarmID = 20;
    stopOnDoor.linkCamera = Cam("Door");
    stopOnDoor.stopTime = kT0 + 500;
    stopOnDoor.previewable = false;
    AddRow(stopOnDoor);
    AlarmRow stopOnDesk = stopOnDoor;
    stopOnDesk.index = 101;
    stopOnDesk.alarmID = 21;
    stopOnDesk.linkCamera = Cam("Desk");
    stopOnDesk.stopTime = kT0 + 700;
    AddRow(stopOnDesk);

    const struct
    {
        const char* name;
        int kind;
        unsigned int alarmID;
        std::int64_t end;  // 0: no search, the end lies before the begin
    } cases[] = {
        {"a pulse: five seconds after it", 2, 20, kT0 + 5},
        {"a start with a stop on its camera: the stop", 0, 20, kT0 + 500},
        {"a start whose stop is on another camera: 300 seconds after it is shown", 0, 21, 0},
        {"a start without a stop", 0, 22, 0},
        {"no alarm ID: no end", 0, kNone, -1},
    };
    unsigned int index = 0;
    for (const auto& c : cases) {
        AlarmRow row;
        row.index = ++index;
        row.kind = c.kind;
        row.alarmID = c.alarmID;
        row.linkCamera = Cam("Door");
        AddRow(row);
        m_now = std::time_t(kT0) + 1000 + index;
        simsite::CSite::Instance()->ClearJournal();
        Preview(index);
        if (c.end == -1) {
            EXPECT_TRUE(Searches().empty()) << c.name;
            continue;
        }
        const std::int64_t end = c.end == 0 ? m_now + 300 : c.end;
        EXPECT_EQ(Searches(), std::vector<Search>({PlaybackOf("Door", kT0, end)})) << c.name;
    }
}

TEST_F(AlarmPreviewDlgVideoTest, AnAlarmTheRecorderKeptNoRecordingOfSaysSoAndStaysLive)
{
    // The recorder keeps recordings from kT0 - 600 to kT0 + 3000 only, as a
    // schedule with a pause leaves them.
    const struct
    {
        const char* name;
        unsigned int time;
        bool played;
    } cases[] = {
        {"an alarm inside the recordings", kT0 + 60, true},
        {"an alarm in the pause of the schedule", kT0 + 3300, false},
    };
    unsigned int index = 0;
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        AlarmRow row;
        row.index = ++index;
        row.time = c.time;
        row.alarmID = index;
        row.linkCamera = Cam("Roof");
        AddRow(row);
        Preview(index);
        Settle(kConnectDelayMs);
        Settle(kConnectDelayMs);
        EXPECT_EQ(Window(0)->IsInstantPlayback(), c.played) << c.name;
        const QString notices = VisibleNotices().join(QLatin1Char('|'));
        EXPECT_EQ(notices.contains(QStringLiteral("There is no recording at or after this time.")), !c.played)
            << c.name << ": " << notices.toStdString();
        EXPECT_FALSE(notices.contains(QStringLiteral("An argument is missing or out of its range.")))
            << c.name << ": " << notices.toStdString();
        // The search ran and found nothing: no search failed.
        EXPECT_FALSE(notices.contains(QStringLiteral("Failed to search file.")))
            << c.name << ": " << notices.toStdString();
    }
}

TEST_F(AlarmPreviewDlgVideoTest, AnAlarmHostsCameraIsShownLiveAndKeepsItsPreviewMode)
{
    corvane::ICamera* siren = m_client->GetICameraByID(Cam("Siren"));
    ASSERT_NE(siren, nullptr);
    ASSERT_EQ(siren->GetDeviceCategoty(), corvane::Device::AlarmHost);
    const corvane::Stream::PreviewMode mode = siren->GetPreviewMode();
    AlarmRow row;
    row.index = 1;
    row.linkCamera = Cam("Siren");
    AddRow(row);
    Preview(1);
    Settle(kConnectDelayMs);
    EXPECT_TRUE(Searches().empty()) << "no instant playback with the box unchecked";
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Siren"));
    EXPECT_EQ(m_client->GetICameraByID(Cam("Siren"))->GetPreviewMode(), mode);
}

TEST_F(AlarmPreviewDlgVideoTest, InShowCurrentModeEachAlarmTakesTheWindowUsedLongestAgo)
{
    AddAlarms(5, {Cam("Door"), Cam("Desk"), Cam("Yard"), Cam("Gate"), Cam("Siren")});
    Dialog().SetAlarmShowCur(true);
    // Four alarms handed out together, as one pass of the center does.
    HandOut({4, 3, 2, 1});
    const unsigned int before[] = {Cam("Gate"), Cam("Yard"), Cam("Desk"), Cam("Door")};
    for (int window = 0; window < 4; ++window)
        EXPECT_EQ(LiveCamera(Window(window)), before[window]) << "window " << window;

    HandOut({5});
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Siren")) << "the fifth takes the first window given";
    for (int window = 1; window < 4; ++window)
        EXPECT_EQ(LiveCamera(Window(window)), before[window]) << "window " << window;
    EXPECT_TRUE(Searches().empty()) << "live video in show-current mode";
}

TEST_F(AlarmPreviewDlgVideoTest, AnAlarmShownAgainKeepsItsWindowAndLeavesTheOthersAlone)
{
    AddAlarms(2, {Cam("Door"), Cam("Desk")});
    Dialog().SetAlarmShowCur(true);
    HandOut({1, 2});
    simsite::CSite::Instance()->ClearJournal();
    HandOut({1});
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("StartPreview").empty()) << "nothing restarted";
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Door"));
    EXPECT_EQ(LiveCamera(Window(1)), Cam("Desk"));

    // Window 1 still stands for Desk: deleting Desk stops it.
    DeleteCamera(Cam("Desk"));
    Settle(0);
    EXPECT_EQ(LiveCamera(Window(1)), kNone);
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Door"));
}

TEST_F(AlarmPreviewDlgVideoTest, AMissingCameraStopsItsWindowAndAsksForTheStorageServer)
{
    const struct
    {
        const char* name;
        int category;
        bool config;
    } cases[] = {{"an encoding device", 0, true}, {"a cloud device", 100, false}};
    unsigned int index = 0;
    for (const auto& c : cases) {
        AlarmRow row;
        row.index = ++index;
        row.linkCamera = 9999;
        row.category = c.category;
        row.source = QString("Source %1").arg(index);
        AddRow(row);
        Preview(index);
        EXPECT_TRUE(Searches().empty()) << c.name;
        EXPECT_EQ(Part<QLabel>("m_pInfoLable")->text(), row.source) << c.name;
        EXPECT_EQ(!Part<QPushButton>("m_pBtnConfig")->isHidden(), c.config) << c.name;
        EXPECT_EQ(ShowsConfigPrompt(), c.config) << c.name;
    }
}

TEST_F(AlarmPreviewDlgVideoTest, PagesOfFourShowEachAlarmInItsOwnWindowWithItsOwnPlayback)
{
    // Alarm 2 stopped at kT0 + 150; the others have not stopped. The cameras
    // are those of the logged-in recorder, so that their playbacks run.
    AlarmRow stop;
    stop.index = 90;
    stop.kind = 1;
    stop.alarmID = 2;
    stop.linkCamera = Cam("Attic");
    stop.stopTime = kT0 + 150;
    stop.previewable = false;
    AddRow(stop);
    const char* cameras[] = {"Roof", "Attic", "Stairs", "Lift", "Roof"};
    for (unsigned int i = 1; i <= 5; ++i) {
        AlarmRow row;
        row.index = i;
        row.time = kT0 + i * 60;
        row.alarmID = i;
        row.linkCamera = Cam(cameras[i - 1]);
        if (i == 1)
            row.subChannels = SubChannels({"Lift"});
        AddRow(row);
    }
    Preview(1);
    Dialog().OnCutBtnNumClicked(CorvaGUIToolkit::struSplitTypeData::Split4);
    simsite::CSite::Instance()->ClearJournal();
    Dialog().OnPreBtnClicked();
    EXPECT_EQ(ShownWindows(), 4) << "the page keeps four windows";
    EXPECT_EQ(
        Searches(),
        std::vector<Search>({PlaybackOf("Roof", kT0 + 60, m_now + 300), PlaybackOf("Attic", kT0 + 120, kT0 + 150),
                             PlaybackOf("Stairs", kT0 + 180, m_now + 300), PlaybackOf("Lift", kT0 + 240, m_now + 300)}))
        << "window k plays the k-th alarm's camera, once, with that alarm's times";
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    for (int window = 0; window < 4; ++window)
        ASSERT_TRUE(Window(window)->IsInstantPlayback()) << "window " << window;
    EXPECT_FALSE(Part<QPushButton>("m_pPreBtn")->isEnabled());
    EXPECT_TRUE(Part<QPushButton>("m_pNextBtn")->isEnabled());

    simsite::CSite::Instance()->ClearJournal();
    Dialog().OnNextBtnClicked();
    Settle(kConnectDelayMs);
    Settle(kConnectDelayMs);
    EXPECT_EQ(Searches(), std::vector<Search>({PlaybackOf("Roof", kT0 + 300, m_now + 300)}));
    EXPECT_TRUE(Window(0)->IsInstantPlayback());
    for (int window = 1; window < 4; ++window)
        EXPECT_FALSE(Window(window)->IsInstantPlayback()) << "window " << window << " has no alarm on this page";
    EXPECT_TRUE(Part<QPushButton>("m_pPreBtn")->isEnabled());
    EXPECT_FALSE(Part<QPushButton>("m_pNextBtn")->isEnabled());
}

TEST_F(AlarmPreviewDlgVideoTest, DeletingACameraStopsOnlyTheWindowsShowingItAndFreesThePtzPanel)
{
    AddAlarms(2, {Cam("Door"), Cam("Desk")});
    Dialog().SetAlarmShowCur(true);
    HandOut({1, 2});
    auto* panel = Dialog().findChild<CPTZControlWnd*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_pPTZControl, nullptr);
    ASSERT_EQ(panel->m_pPTZControl->GetCameraID(), Cam("Desk")) << "the panel follows the selected window";

    DeleteCamera(Cam("Yard"));
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Door"));
    EXPECT_EQ(LiveCamera(Window(1)), Cam("Desk"));
    EXPECT_EQ(panel->m_pPTZControl->GetCameraID(), Cam("Desk"));

    DeleteCamera(Cam("Desk"));
    EXPECT_EQ(LiveCamera(Window(1)), kNone);
    EXPECT_EQ(LiveCamera(Window(0)), Cam("Door"));
    EXPECT_EQ(panel->m_pPTZControl->m_pCamera, nullptr);
}

TEST_F(AlarmPreviewDlgVideoTest, TheHostPlugInsResolveThroughTheCameraTreeAndStartAtZero)
{
    Corvane::CAlarmLiveViewBasePlugin resolver;
    corvane::ICamera* door = resolver.ConverIdToPointer(Cam("Door"));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetCameraID(), Cam("Door"));
    EXPECT_EQ(resolver.ConverIdToPointer(9999), nullptr);
    m_client->SetEncodeGroupMgrModel(nullptr);
    EXPECT_EQ(resolver.ConverIdToPointer(Cam("Door")), nullptr) << "no camera tree yet";

    const Corvane::CAlarmLiveViewPlaybackBasePlugin times;
    EXPECT_EQ(times.GetPlaybackBeginTime(), 0);
    EXPECT_EQ(times.GetPlaybackEndTime(), 0);
    EXPECT_EQ(times.GetPlaybackReferenceTime(), 0);
}

}  // namespace alarm_preview_video_test
