#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include <QEvent>
#include <QMetaType>

#include "Rewindcore/PlaybackObserver.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace CorvaPlayWindow {

// One change of a playback, copied out of the playback library's notice on
// the library's thread and carried by value through a queued signal to the
// GUI thread, where the controllers act on it. The QEvent type is always
// QEvent::User; the record's own state is a member.
class CPlaybackRemoteEvent : public QEvent
{
public:
    enum StateType : std::int32_t
    {
        PlaybackNone = 0,
        PlaybackAboutToStart = 1,
        PlaybackStarted = 2,
        PlaybackRestarting = 3,
        PlaybackSwitchFile = 4,
        PlaybackStopped = 5,
        PlaybackFinished = 6,
        PlaybackFailed = 7,
        PlaybackManualPause = 8,
        PlaybackAutoPause = 9,
        PlaybackCancelPause = 10,
        PlaybackSpeedChanged = 11,
        PlaybackFrame = 12,
        PlaybackNormal = 13,
        PlaybackDisplayRegionChanged = 14,
        ClipsStarted = 15,
        ClipsStopped = 16,
        ClipsSaved = 17,
        ClipsStartFailed = 18,
        ClipsWriteFailed = 19,
        SoundOpened = 20,
        SoundClosed = 21,
        VolumeChanged = 22,
        SoundEnableChanged = 23,
        PictureSizeChanged = 24,
        SnapshotTaken = 25,
        PlaybackPositionChanged = 26,
        PlaybackRotated = 27,
        StreamEncrypted = 28,
        TemperatureDisplayOff = 29,
        TemperatureDisplayOn = 30,
        SkyletStreamKeyWanted = 31,
    };

    CPlaybackRemoteEvent();
    explicit CPlaybackRemoteEvent(const Rewindcore::CPlaybackObserver::Param& param);
    // A change the controller reports itself (the sound becoming usable).
    explicit CPlaybackRemoteEvent(StateType state);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) = default;
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other) = default;

    // The record state of a library state; 0 for one outside the library's 0 to 29.
    static StateType SwitchPlaybackState(Rewindcore::CPlaybackObserver::StateType state);

    StateType GetObservableState() const { return m_eState; }
    bool IsReversePlay() const { return m_bReverse; }
    corvane::CameraStruct GetCameraStruct() const { return m_struCamera; }
    std::int32_t GetCurPlayFileIndex() const { return m_iCurFileIndex; }
    std::int32_t GetCurVCAPlayFileIndex() const { return m_iCurVCAFileIndex; }
    // The file a state is about: the saved clip (17), the snapshot (25), or
    // the record file playing.
    std::string GetVideoFilePath() const { return m_struCurFile.strVideoFilePath; }
    std::time_t GetVideoFileBeginTime() const { return m_struCurFile.tmVideoBegin; }
    std::time_t GetVideoFileEndTime() const { return m_struCurFile.tmVideoEnd; }
    std::string GetPictureFilePath() const { return m_struCurFile.strPictureFilePath; }
    void SetVolumeEnable(bool enable) { m_bVolumeEnable = enable; }
    bool IsVolumeEnable() const { return m_bVolumeEnable; }
    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

private:
    StateType m_eState = PlaybackNone;
    bool m_bReverse = false;
    corvane::CameraStruct m_struCamera;
    std::int32_t m_iCurFileIndex = -1;
    std::int32_t m_iCurVCAFileIndex = -1;
    Rewindcore::CPlaybackObserver::FileInfo m_struCurFile;
    bool m_bVolumeEnable = false;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::CPlaybackRemoteEvent)
