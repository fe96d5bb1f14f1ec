// What the controller does on the GUI thread with the preview's reports:
// the menu, the reconnect and failure notices, and finished record files.
#include "LiveViewControllerFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "Avlink/PlayLocalFile.h"
#include "Featrix/PlaybackCapability.h"
#include "libFoundry/TimeUtil.h"

namespace live_view_states_test {

using namespace live_view_test;
using State = Livecore::CPreviewObserver::State;

class LiveViewStatesTest : public LiveViewControllerTest
{
protected:
    void Tell(State state, unsigned int cameraID = kGateID)
    {
        Controller().OnUpdateLiveViewState(CLiveViewEvent(state, cameraID, std::string(), 0, 0));
    }

    QStringList Files(const char* folder) const
    {
        QStringList files;
        QDirIterator it(QString::fromStdString(Folder(folder)), QDir::Files);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    // A recording of the Gate camera stopped, its file not yet finished by
    // the controller: the file's path.
    QString RecordedFile()
    {
        Started();
        EXPECT_TRUE(Controller().StartManualRecord());
        Advance(5 * kFrameMs);
        Controller().StopManualRecord();
        EXPECT_TRUE(Livecore::RenderClock::Advance(0));
        const QStringList files = Files("records");
        EXPECT_EQ(files.size(), 1);
        return files.value(0);
    }

    // The names the file is to get, as the controller makes them from its
    // time span.
    static QString SpanOf(const QString& path)
    {
        Avlink::CPlayLocalFile player;
        std::time_t begin = 0;
        std::time_t end = 0;
        EXPECT_TRUE(player.StartPlay(path.toStdString(), nullptr, std::string()));
        EXPECT_TRUE(player.GetFileTime(begin, end));
        return QStringLiteral("_%1_%2").arg(QString::fromStdString(Foundry::TimeUtil::TimeT2StrShortDatetime(begin)),
                                            QString::fromStdString(Foundry::TimeUtil::TimeT2StrShortDatetime(end)));
    }

    static QString Inserted(const QString& path, const QString& span, const QString& copy = QString())
    {
        const int underscore = path.lastIndexOf(QLatin1Char('_'));
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        return path.left(underscore) + span + path.mid(underscore, dot - underscore) + copy + path.mid(dot);
    }

    static QString CoverOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('.'))) + ".jpg"; }
};

TEST_F(LiveViewStatesTest, AReconnectAfterALossIsToldOnceAndNotWithoutOne)
{
    Started();
    Tell(State::kReconnected);
    EXPECT_TRUE(Dataloom::CInformationMgr().GetEventList().isEmpty()) << "no failure came before";

    simsite::CSite& site = *simsite::CSite::Instance();
    ASSERT_TRUE(site.SetElementOnline("CAM-1", false));
    Advance(kFrameMs);
    Advance(3000);
    Advance(3000);
    const QStringList failures = Dataloom::CInformationMgr().GetEventList();
    ASSERT_EQ(failures.size(), 1) << "only the first loss of the burst is told";
    EXPECT_TRUE(failures.front().startsWith("Gate Get stream failed, begin reconnect."))
        << failures.front().toStdString();
    EXPECT_TRUE(Controller().IsConnectFailed());

    ASSERT_TRUE(site.SetElementOnline("CAM-1", true));
    Advance(3000);
    Advance(3000);
    const QStringList events = Dataloom::CInformationMgr().GetEventList();
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(events.back(), "GateReconnect successful.");
    EXPECT_FALSE(Controller().IsConnectFailed());
    EXPECT_EQ(m_log.Types(), std::vector<int>({200})) << "reconnecting logs nothing";
}

TEST_F(LiveViewStatesTest, AFinishedRecordFileGetsItsSpanACoverAndTwoEntries)
{
    const QString recorded = RecordedFile();
    const QString span = SpanOf(recorded);
    QSignalSpy finished(&Controller(), &CLiveViewController::SignalRecordFinishFileState);
    QCoreApplication::processEvents();

    const QString moved = Inserted(recorded, span);
    EXPECT_TRUE(QFileInfo::exists(moved)) << moved.toStdString();
    EXPECT_FALSE(QFileInfo::exists(recorded));
    EXPECT_TRUE(QFileInfo::exists(CoverOf(moved)));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 205, 206})) << "the recording is logged once";
    EXPECT_TRUE(VisibleNotices().contains(moved));
}

TEST_F(LiveViewStatesTest, AFinishedRecordFileNeverReplacesAFileAtItsNewName)
{
    const QString recorded = RecordedFile();
    const QString span = SpanOf(recorded);
    const QString taken = Inserted(recorded, span);
    {
        QFile other(taken);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("an earlier recording");
    }
    QCoreApplication::processEvents();

    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("an earlier recording")) << "the file there stays as it was";
    const QString moved = Inserted(recorded, span, "(1)");
    EXPECT_TRUE(QFileInfo::exists(moved)) << moved.toStdString();
    EXPECT_TRUE(QFileInfo::exists(CoverOf(moved)));
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 205, 206}));
}

TEST_F(LiveViewStatesTest, WithoutAMenuRecordFilesAndNoticesStillFollow)
{
    Controller(false);
    const QString recorded = RecordedFile();
    QSignalSpy finished(&Controller(), &CLiveViewController::SignalRecordFinishFileState);
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_log.Types(), std::vector<int>({200, 205, 206}));
    EXPECT_FALSE(QFileInfo::exists(recorded));
}

TEST_F(LiveViewStatesTest, TheChannelKindDecidesTheMenu)
{
    struct Case
    {
        const char* what;
        std::int32_t channelType;
        std::uint32_t transcoderStream;
        std::vector<int> enabled;
        std::vector<int> disabled;
        const char* stateName;
    };
    const std::int32_t zero = CPublicClientController::kZeroChannelType;
    const Case cases[] = {
        {"a plain channel", 2, 0xFFFFFFFF, {10, 11, 12, 13, 16, 17, 20}, {19}, "Camera State"},
        {"a zero channel", zero, 0xFFFFFFFF, {11, 20}, {10, 12, 13, 16, 17, 19}, "Camera State"},
        {"a transcoded channel", 2, 5, {16, 17}, {10, 11, 13, 19, 20, 14}, "Transcoder State"},
        // As the start left them: window PTZ, zoom and playback on, no talk
        // with a device the client does not hold.
        {"a transcoded zero channel", zero, 5, {10, 11, 12, 13, 16, 17, 20}, {14, 15, 19}, "Camera State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_controller.reset();
        m_menu->SetStreamStateActionName("Camera State");
        Camera(kGateID).Record().ChannelType = c.channelType;
        Camera(kGateID).transcoderStream = c.transcoderStream;
        Tell(State::kStarted);
        for (int kind : c.enabled)
            EXPECT_TRUE(ActionEnabled(kind)) << kind;
        for (int kind : c.disabled)
            EXPECT_FALSE(ActionEnabled(kind)) << kind;
        EXPECT_EQ(m_menu->GetAction(CLiveViewMenuMgr::ActionCameraState)->text(), c.stateName);
    }
}

TEST_F(LiveViewStatesTest, ACloudCameraHidesTheDeviceActions)
{
    for (corvane::Device::DeviceCategory category : {corvane::Device::EncodeDevice, corvane::Device::CloudDevice}) {
        const bool cloud = category == corvane::Device::CloudDevice;
        SCOPED_TRACE(cloud ? "cloud" : "encoder");
        Camera(kGateID).Record().DeviceCategory = category;
        Tell(State::kStarted);
        EXPECT_EQ(ActionVisible(20), !cloud) << "a cloud device's time is not synchronised";
        EXPECT_EQ(ActionVisible(17), !cloud);
        EXPECT_TRUE(ActionVisible(18));
        EXPECT_TRUE(ActionVisible(12));
    }
}

TEST_F(LiveViewStatesTest, AStopTurnsTheLiveActionsOff)
{
    Started();
    Controller().StopLiveView();
    Advance(kFrameMs);
    for (int kind : {3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30, 32})
        EXPECT_FALSE(ActionEnabled(kind)) << kind;
}

}  // namespace live_view_states_test

namespace live_view_states_test {

// The notice follows the failure flag the library thread gave the report,
// not whatever the controller's own flag holds by the time it is handled.
TEST_F(LiveViewStatesTest, TheReconnectNoticeReadsTheFlagCarriedWithTheReport)
{
    Started();
    struct Case
    {
        const char* what;
        bool carried;
        int notices;
    };
    const Case cases[] = {{"a reconnect after a failure", true, 1}, {"a reconnect without one", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dataloom::CInformationMgr().ClearEventList();
        CLiveViewEvent report(State::kReconnected, kGateID, std::string(), 0, 0);
        report.m_bConnectFailed = c.carried;
        Controller().OnUpdateLiveViewState(report);
        EXPECT_EQ(Dataloom::CInformationMgr().GetEventList().size(), c.notices);
    }
}

TEST_F(LiveViewStatesTest, TrackingIsOfferedWhereTheChannelHasItAndAskedOnce)
{
    struct Case
    {
        const char* what;
        const char* serial;
        const char* document;  // null: the device offers no event ability
        bool offered;
    };
    const Case cases[] = {
        {"a channel that tracks", "SN-TRACK", "<EventAbility><Track><isSupport>true</isSupport></Track></EventAbility>",
         true},
        {"a channel without tracking", "SN-NOTRACK", "<EventAbility/>", false},
        {"a device without event abilities", "SN-NONE", nullptr, false},
    };
    Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        Featrix::SetCapabilitySource([&](int, int channel, const std::string& kind, std::string& document) {
            if (kind != "EventAbility" || channel != 1 || !c.document)
                return false;
            ++asked;
            document = c.document;
            return true;
        });
        Camera(kGateID).Record().SN = c.serial;
        m_menu->SetActionVisiable(CLiveViewMenuMgr::ActionTrack, !c.offered);
        Controller().OnMenuShow();
        EXPECT_EQ(ActionVisible(12), c.offered);
        Controller().OnMenuShow();
        EXPECT_EQ(ActionVisible(12), c.offered);
        EXPECT_LE(asked, 1) << "the second menu reads the cache";
    }
    Featrix::SetCapabilitySource(nullptr);
}

}  // namespace live_view_states_test
