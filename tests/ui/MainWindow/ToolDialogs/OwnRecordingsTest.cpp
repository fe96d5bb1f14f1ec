// The client's own recordings, made by the live view and by playback, open in
// the local player and list in the clip browser, as older ".mjv" clips still do.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QDragEnterEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "Avlink/PlayClock.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Livecore/BasePreview.h"
#include "Livecore/Livecore.h"
#include "Livecore/PreviewObserver.h"
#include "Livecore/RenderClock.h"
#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/Site.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/ui/MainWindow/ToolDialogs/ExplorerFixture.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/MainWindow/ToolDialogs/VedioDisplay.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace corvane::test {
namespace own_recordings_test {

using namespace rewindcore_site;

// A live view of the recorder's channel, its source set in code.
class CChannelPreview : public Livecore::CBasePreview, public Livecore::CPreviewObserver
{
public:
    CChannelPreview()
    {
        Livecore::PreviewSource source;
        source.uCameraID = 1;
        source.strCameraName = "Gate";
        source.strChannelGUID = kChannelGUID;
        source.iChannelNo = 1;
        SetSource(source);
        RegisterObserver(this);
    }
    ~CChannelPreview() override
    {
        StopPreview();
        SyncUnregisterObserver(this);
    }
    void UpdatePreviewState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (param.state == State::kRecordFileFinished)
            m_strFile = param.strText;
    }
    std::string File() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_strFile;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_strFile;
};

class OwnRecordingsTest : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        ResetToRecorderSite();
        Livecore::SetSaveFolders(Livecore::SaveFolders{Folder("snapshots"), Folder("records"), false});
        Rewindcore::SetSaveFolders(Rewindcore::SaveFolders{Folder("snapshots"), Folder("clips"), false});
        Livecore::RenderClock::SetDriven(true);
        Avlink::PlayClock::SetDriven(true);
        CSystemStatusMonitor* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        monitor->SetSnapshotPath(Folder("snapshots"));
        monitor->SetMinFreeSpace(0);
        m_window.resize(320, 180);
        m_window.show();
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ReleaseInstance();
        Avlink::PlayClock::SetDriven(false);
        Livecore::RenderClock::SetDriven(false);
        Livecore::SetSaveFolders(std::nullopt);
        Rewindcore::SetSaveFolders(std::nullopt);
        Rewindcore::LibraryClock::Advance(0);
        Rewindcore::LibraryClock::SetDriven(false);
        simsite::CSite::Instance()->Reset();
        ExplorerFixture::TearDown();
    }

    std::string Folder(const char* name) const { return FolderPath(name).toStdString(); }

    // A second of the channel recorded from its live view.
    std::string LiveViewRecording()
    {
        CChannelPreview preview;
        EXPECT_TRUE(preview.StartPreview(reinterpret_cast<void*>(m_window.winId()), Livecore::CBasePreview::kMainStream));
        EXPECT_TRUE(Livecore::RenderClock::Advance(1000));
        EXPECT_TRUE(preview.StartRecord());
        EXPECT_TRUE(Livecore::RenderClock::Advance(1000));
        EXPECT_TRUE(preview.StopRecord());
        EXPECT_TRUE(Livecore::RenderClock::Advance(0));
        return preview.File();
    }

    // A second of the channel's recording clipped while it plays back.
    std::string PlaybackClip()
    {
        std::vector<std::unique_ptr<Rewindcore::CPlaybackFile>> files;
        std::vector<Rewindcore::CPlaybackFile*> pointers;
        for (const simsite::RecordSpan& span : Recordings()) {
            files.push_back(Rewindcore::MakeRecordFile(span.fileKind, span.fileName, span.begin, span.end, 0,
                                                       span.recordType, span.card));
            pointers.push_back(files.back().get());
        }
        CSiteCamera camera(GateRecord());
        CPlaybackLog log;
        Rewindcore::CPlaybackCamera playback;
        EXPECT_TRUE(playback.RegisterObserver(&log));
        EXPECT_TRUE(playback.SetParams(nullptr, &camera, pointers));
        Rewindcore::PlaybackParam from;
        from.tmStart = kT0 + 100;
        EXPECT_TRUE(playback.StartSequencePlayback(from));
        EXPECT_TRUE(Rewindcore::LibraryClock::Advance(kConnectDelayMs));
        EXPECT_TRUE(playback.StartClips());
        EXPECT_TRUE(Rewindcore::LibraryClock::Advance(1000));
        EXPECT_TRUE(playback.StopClips());
        EXPECT_TRUE(Rewindcore::LibraryClock::Advance(0));
        playback.StopPlayback(false, 0, 0);
        EXPECT_TRUE(Rewindcore::LibraryClock::Advance(0));
        const std::vector<Rewindcore::CPlaybackObserver::Param> told = log.Params();
        const auto saved = std::find_if(told.begin(), told.end(), [](const auto& param) {
            return param.state == Rewindcore::CPlaybackObserver::kStateClipSaved;
        });
        return saved != told.end() ? saved->struCurFile.strVideoFilePath : std::string();
    }

    // Dropped on a player as an operator drags it from a file manager: taken, and plays.
    static void PlaysWhenDropped(const std::string& path, const char* made)
    {
        CBasePlayWnd player(nullptr, true);
        player.show();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(&player, &enter);
        EXPECT_TRUE(enter.isAccepted()) << made;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &drop);
        ASSERT_TRUE(Avlink::PlayClock::Advance(0));
        QCoreApplication::processEvents();
        EXPECT_EQ(player.GetPlayFileName(), path) << made;
        EXPECT_TRUE(player.findChild<QToolButton*>("m_pBtnPause")->isVisibleTo(&player)) << made << " plays";
    }

    QWidget m_window;
};

TEST_F(OwnRecordingsTest, ARecordingOfLiveViewOrPlaybackOpensInThePlayerAndListsInTheClipBrowser)
{
    const struct
    {
        const char* made;
        std::string path;
    } recordings[] = {
        {"the live view", LiveViewRecording()},
        {"playback", PlaybackClip()},
    };
    for (std::size_t i = 0; i < std::size(recordings); ++i) {
        const auto& recording = recordings[i];
        ASSERT_FALSE(recording.path.empty()) << recording.made;
        EXPECT_TRUE(QString::fromStdString(recording.path).endsWith(".mp4")) << recording.path;
        PlaysWhenDropped(recording.path, recording.made);
        const std::int64_t when = Day().addSecs(static_cast<int>(i)).toSecsSinceEpoch();
        ASSERT_NE(Files()->AddVideoFile(1, QFileInfo(QString::fromStdString(recording.path)).fileName().toStdString(),
                                        recording.path, std::string(), when, when, when + 1, 4),
                  0u)
            << recording.made;
    }

    // A clip an older data directory holds under the suffix recordings had then.
    const std::string older = Folder("older.mjv");
    ASSERT_TRUE(WriteVideoClip(older, 10, 100));
    const std::int64_t when = Day().addSecs(5).toSecsSinceEpoch();
    ASSERT_NE(Files()->AddVideoFile(1, "older.mjv", older, std::string(), when, when, when + 1, 4), 0u);

    CVedioExplorer browser(nullptr);
    browser.show();
    SearchCameraOne(browser);
    auto& display = *static_cast<CVedioDisplay*>(browser.GetDisplayCtrl());
    ASSERT_EQ(display.GetRecordCount(), 3);
    std::set<std::string> played;
    for (unsigned id : display.GetPicIDs()) {
        QTest::mouseDClick(List(browser).GetPicLabel(id), Qt::LeftButton);
        ASSERT_NE(display.GetPlayer(), nullptr);
        played.insert(display.GetPlayer()->GetPlayFileName());
    }
    EXPECT_EQ(played, (std::set<std::string>{recordings[0].path, recordings[1].path, older})) << "a double click plays each";
    delete display.GetPlayer();
}

}  // namespace own_recordings_test
}  // namespace corvane::test
