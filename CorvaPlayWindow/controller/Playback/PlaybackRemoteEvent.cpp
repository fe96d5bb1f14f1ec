#include "CorvaPlayWindow/controller/Playback/PlaybackRemoteEvent.h"

#include <array>

namespace CorvaPlayWindow {

namespace {

void RegisterPlaybackRemoteEvent()
{
    qRegisterMetaType<CPlaybackRemoteEvent>("CorvaPlayWindow::CPlaybackRemoteEvent");
}

}  // namespace

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(QEvent::User)
{
    RegisterPlaybackRemoteEvent();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Rewindcore::CPlaybackObserver::Param& param)
    : QEvent(QEvent::User), m_eState(SwitchPlaybackState(param.state)), m_bReverse(param.bReverse),
      m_struCamera(param.struCamera), m_iCurFileIndex(param.iCurFileIndex), m_iCurVCAFileIndex(param.iCurVCAFileIndex),
      m_struCurFile(param.struCurFile), m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
    RegisterPlaybackRemoteEvent();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(StateType state) : QEvent(QEvent::User), m_eState(state)
{
    RegisterPlaybackRemoteEvent();
}

CPlaybackRemoteEvent::StateType CPlaybackRemoteEvent::SwitchPlaybackState(
    Rewindcore::CPlaybackObserver::StateType state)
{
    // Indexed by the library's state; the library's own states 0 to 13 keep their values.
    static constexpr std::array<StateType, 30> kStates = {
        PlaybackNone,
        PlaybackAboutToStart,
        PlaybackStarted,
        PlaybackRestarting,
        PlaybackSwitchFile,
        PlaybackStopped,
        PlaybackFinished,
        PlaybackFailed,
        PlaybackManualPause,
        PlaybackAutoPause,
        PlaybackCancelPause,
        PlaybackSpeedChanged,
        PlaybackFrame,
        PlaybackNormal,
        PlaybackPositionChanged,       // 14
        PlaybackRotated,               // 15
        SnapshotTaken,                 // 16
        ClipsStarted,                  // 17
        ClipsStopped,                  // 18
        ClipsSaved,                    // 19
        ClipsSaved,                    // 20: saved at the end of the playback
        ClipsStartFailed,              // 21
        ClipsWriteFailed,              // 22
        SoundOpened,                   // 23
        SoundClosed,                   // 24
        VolumeChanged,                 // 25
        PictureSizeChanged,            // 26
        StreamEncrypted,               // 27
        PlaybackDisplayRegionChanged,  // 28
        SkyletStreamKeyWanted,         // 29
    };
    const auto index = static_cast<std::int64_t>(state);
    if (index < 0 || index >= static_cast<std::int64_t>(kStates.size()))
        return PlaybackNone;
    return kStates[static_cast<std::size_t>(index)];
}

}  // namespace CorvaPlayWindow
