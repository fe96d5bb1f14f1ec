#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>

#include <thread>

#include "CorvaPlayWindow/controller/Playback/EventDownloadEvent.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackDownloadEvent.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackRemoteEvent.h"

namespace playback_event_records_test {

using CorvaPlayWindow::CEventDownloadEvent;
using CorvaPlayWindow::CPlaybackDownloadEvent;
using CorvaPlayWindow::CPlaybackRemoteEvent;
using LibraryState = Rewindcore::CPlaybackObserver::StateType;

TEST(PlaybackEventRecordsTest, EveryLibraryPlaybackStateBecomesItsRecordState)
{
    const struct
    {
        int library;
        int record;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 2},
        {3, 3},
        {4, 4},
        {5, 5},
        {6, 6},
        {7, 7},
        {8, 8},
        {9, 9},
        {10, 10},
        {11, 11},
        {12, 12},
        {13, 13},
        {14, 26},
        {15, 27},
        {16, 25},
        {17, 15},
        {18, 16},
        {19, 17},
        {20, 17},
        {21, 18},
        {22, 19},
        {23, 20},
        {24, 21},
        {25, 22},
        {26, 24},
        {27, 28},
        {28, 14},
        {29, 31},
        // Outside the library's states, negative ones too: nothing.
        {30, 0},
        {31, 0},
        {1000, 0},
        {-1, 0},
        {-30, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record, CPlaybackRemoteEvent::SwitchPlaybackState(static_cast<LibraryState>(c.library)))
            << "library state " << c.library;
    }
}

TEST(PlaybackEventRecordsTest, NoLibraryStateGivesTheControllersOwnStates)
{
    for (int library = -5; library < 40; ++library) {
        const int record = CPlaybackRemoteEvent::SwitchPlaybackState(static_cast<LibraryState>(library));
        EXPECT_NE(23, record) << library;
        EXPECT_NE(29, record) << library;
        EXPECT_NE(30, record) << library;
    }
}

TEST(PlaybackEventRecordsTest, DownloadStatesZeroToSixPassAndAnyOtherIsNothing)
{
    const struct
    {
        int library;
        int record;
    } cases[] = {{0, 0}, {3, 3}, {6, 6}, {7, 0}, {100, 0}, {-1, 0}, {-6, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.record, CPlaybackDownloadEvent::SwitchPlaybackDownloadStateType(
                                static_cast<Rewindcore::CDownloaderObserver::StateType>(c.library)))
            << c.library;
        EXPECT_EQ(c.record, CEventDownloadEvent::SwitchPlaybackDownloadStateType(
                                static_cast<Rewindcore::CEventDownloaderObserver::StateType>(c.library)))
            << c.library;
    }
}

TEST(PlaybackEventRecordsTest, DefaultRecordsHoldNoFileAndNoTime)
{
    const CPlaybackRemoteEvent playback;
    EXPECT_EQ(QEvent::User, playback.type());
    EXPECT_EQ(CPlaybackRemoteEvent::PlaybackNone, playback.GetObservableState());
    EXPECT_FALSE(playback.IsReversePlay());
    EXPECT_EQ(0xFFFFFFFFu, playback.GetCameraStruct().CameraID);
    EXPECT_EQ(-1, playback.GetCurPlayFileIndex());
    EXPECT_EQ(-1, playback.GetCurVCAPlayFileIndex());
    EXPECT_EQ(-1, playback.GetVideoFileBeginTime());
    EXPECT_EQ(-1, playback.GetVideoFileEndTime());
    EXPECT_TRUE(playback.GetVideoFilePath().empty());
    EXPECT_FALSE(playback.IsVolumeEnable());

    const CPlaybackDownloadEvent download;
    EXPECT_EQ(QEvent::User, download.type());
    EXPECT_EQ(-1, download.GetDownloadFileIndex());
    EXPECT_EQ(-1, download.GetDownloadPercent());
    EXPECT_EQ(-1, download.GetVideoFileBeginTime());

    const CEventDownloadEvent eventDownload;
    EXPECT_EQ(-1, eventDownload.GetEventDownloadIndex());
    EXPECT_EQ(0, eventDownload.GetEventDownloadPercent());
    EXPECT_EQ(-1, eventDownload.GetVideoFileEndTime());
}

Rewindcore::CPlaybackObserver::Param SavedClip()
{
    Rewindcore::CPlaybackObserver::Param param;
    param.state = Rewindcore::CPlaybackObserver::kStateClipSavedAtEnd;
    param.bReverse = true;
    param.struCamera.CameraID = 11;
    param.struCamera.CameraName = "Gate";
    param.struCamera.StreamKey = "key";
    param.iCurFileIndex = 2;
    param.iCurVCAFileIndex = 1;
    param.struCurFile.strVideoFilePath = "/clips/Gate_1.frames";
    param.struCurFile.strPictureFilePath = "/clips/Gate_1.jpg";
    param.struCurFile.tmVideoBegin = 100;
    param.struCurFile.tmVideoEnd = 160;
    param.iErrorModule = 1;
    param.iErrorCode = 3005;
    return param;
}

void ExpectSavedClip(const CPlaybackRemoteEvent& event)
{
    EXPECT_EQ(CPlaybackRemoteEvent::ClipsSaved, event.GetObservableState());
    EXPECT_TRUE(event.IsReversePlay());
    EXPECT_EQ(11u, event.GetCameraStruct().CameraID);
    EXPECT_EQ("Gate", event.GetCameraStruct().CameraName);
    EXPECT_EQ("key", event.GetCameraStruct().StreamKey);
    EXPECT_EQ(2, event.GetCurPlayFileIndex());
    EXPECT_EQ(1, event.GetCurVCAPlayFileIndex());
    EXPECT_EQ("/clips/Gate_1.frames", event.GetVideoFilePath());
    EXPECT_EQ("/clips/Gate_1.jpg", event.GetPictureFilePath());
    EXPECT_EQ(100, event.GetVideoFileBeginTime());
    EXPECT_EQ(160, event.GetVideoFileEndTime());
    EXPECT_EQ(1, event.GetErrorModule());
    EXPECT_EQ(3005, event.GetErrorCode());
    EXPECT_FALSE(event.IsVolumeEnable()) << "only the controller's own records carry it";
}

TEST(PlaybackEventRecordsTest, ARecordFromTheLibraryCopiesItsNotice)
{
    ExpectSavedClip(CPlaybackRemoteEvent(SavedClip()));

    CPlaybackRemoteEvent sound(CPlaybackRemoteEvent::SoundEnableChanged);
    sound.SetVolumeEnable(true);
    EXPECT_EQ(CPlaybackRemoteEvent::SoundEnableChanged, sound.GetObservableState());
    EXPECT_TRUE(sound.IsVolumeEnable());
}

TEST(PlaybackEventRecordsTest, DownloadRecordsLeaveOutWhatTheLibraryDoesNotTell)
{
    Rewindcore::CDownloaderObserver::Param download;
    download.state = Rewindcore::CDownloaderObserver::kDownloadFileDone;
    download.iDownloadFileIndex = 4;
    download.iDownloadPercent = 50;
    download.strVideoFilePath = "/down/a.mp4";
    download.strPictureFileName = "a.jpg";
    download.strPictureFilePath = "/down/a.jpg";
    const CPlaybackDownloadEvent fileEvent(download);
    EXPECT_EQ(2, fileEvent.GetObservableState());
    EXPECT_EQ(4, fileEvent.GetDownloadFileIndex());
    EXPECT_EQ(50, fileEvent.GetDownloadPercent());
    EXPECT_EQ("/down/a.mp4", fileEvent.GetVideoFilePath());
    EXPECT_EQ("a.jpg", fileEvent.GetPictureFileName());
    EXPECT_TRUE(fileEvent.GetVideoFileName().empty());

    Rewindcore::CEventDownloaderObserver::Param linked;
    linked.state = static_cast<Rewindcore::CEventDownloaderObserver::StateType>(7);
    linked.iCurLinkCameraIndex = 1;
    linked.iLinkCameraCount = 3;
    linked.strVideoFilePath = "/down/b.mp4";
    const CEventDownloadEvent eventEvent(linked);
    EXPECT_EQ(0, eventEvent.GetObservableState());
    EXPECT_EQ(1, eventEvent.GetCurDownloadLinkCameraIndex());
    EXPECT_EQ(3, eventEvent.GetCurDownloadLinkCameraCount());
    EXPECT_EQ("/down/b.mp4", eventEvent.GetVideoFilePath());
    EXPECT_TRUE(eventEvent.GetPictureFilePath().empty());
}

TEST(PlaybackEventRecordsTest, EachRecordIsKnownToQtByItsFullName)
{
    const CPlaybackRemoteEvent playback;
    const CPlaybackDownloadEvent download;
    const CEventDownloadEvent eventDownload;
    for (const char* name : {"CorvaPlayWindow::CPlaybackRemoteEvent", "CorvaPlayWindow::CPlaybackDownloadEvent",
                             "CorvaPlayWindow::CEventDownloadEvent"})
        EXPECT_NE(QMetaType::UnknownType, QMetaType::type(name)) << name;
}

// Emits a record on another thread, as the library's observer does.
class CRecordSender : public QObject
{
    Q_OBJECT

signals:
    void SignalRecord(CorvaPlayWindow::CPlaybackRemoteEvent event);
};

TEST(PlaybackEventRecordsTest, ARecordCrossesToTheReceiversThreadAsAnEqualCopy)
{
    CRecordSender sender;
    QObject receiver;
    std::vector<CPlaybackRemoteEvent> received;
    std::thread::id receivedOn;
    QObject::connect(&sender, &CRecordSender::SignalRecord, &receiver, [&](const CPlaybackRemoteEvent& event) {
        received.push_back(event);
        receivedOn = std::this_thread::get_id();
    });
    std::thread library([&] { emit sender.SignalRecord(CPlaybackRemoteEvent(SavedClip())); });
    library.join();
    EXPECT_TRUE(received.empty()) << "queued, not called on the library's thread";

    QCoreApplication::processEvents();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(std::this_thread::get_id(), receivedOn);
    ExpectSavedClip(received.front());
}

}  // namespace playback_event_records_test

#include "PlaybackEventRecordsTest.moc"
