#include "CorvaPlayWindow/controller/Playback/PlaybackDownloadEvent.h"

#include "CorvaPlayWindow/controller/Playback/DownloadStateType.h"

namespace CorvaPlayWindow {

namespace {

void RegisterPlaybackDownloadEvent()
{
    qRegisterMetaType<CPlaybackDownloadEvent>("CorvaPlayWindow::CPlaybackDownloadEvent");
}

}  // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent()
{
    RegisterPlaybackDownloadEvent();
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Rewindcore::CDownloaderObserver::Param& param)
    : CDownloadEventRecord(SwitchPlaybackDownloadStateType(param.state), param, param.strPictureFilePath),
      m_iDownloadFileIndex(param.iDownloadFileIndex), m_iDownloadPercent(param.iDownloadPercent),
      m_strPictureFileName(param.strPictureFileName)
{
    RegisterPlaybackDownloadEvent();
}

std::int32_t CPlaybackDownloadEvent::SwitchPlaybackDownloadStateType(Rewindcore::CDownloaderObserver::StateType state)
{
    return SwitchDownloadStateValue(state);
}

}  // namespace CorvaPlayWindow
