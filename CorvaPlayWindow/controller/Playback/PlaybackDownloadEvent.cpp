#include "CorvaPlayWindow/controller/Playback/PlaybackDownloadEvent.h"

#include "CorvaPlayWindow/controller/Playback/DownloadStateType.h"

namespace CorvaPlayWindow {

namespace {

void RegisterPlaybackDownloadEvent()
{
    qRegisterMetaType<CPlaybackDownloadEvent>("CorvaPlayWindow::CPlaybackDownloadEvent");
}

}  // namespace

CPlaybackDownloadEvent::CPlaybackDownloadEvent() : QEvent(QEvent::User)
{
    RegisterPlaybackDownloadEvent();
}

CPlaybackDownloadEvent::CPlaybackDownloadEvent(const Rewindcore::CDownloaderObserver::Param& param)
    : QEvent(QEvent::User), m_iState(SwitchPlaybackDownloadStateType(param.state)), m_struCamera(param.struCamera),
      m_iDownloadFileIndex(param.iDownloadFileIndex), m_iDownloadPercent(param.iDownloadPercent),
      m_strVideoFilePath(param.strVideoFilePath), m_tmVideoBegin(param.tmVideoBegin), m_tmVideoEnd(param.tmVideoEnd),
      m_strPictureFileName(param.strPictureFileName), m_strPictureFilePath(param.strPictureFilePath),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
    RegisterPlaybackDownloadEvent();
}

std::int32_t CPlaybackDownloadEvent::SwitchPlaybackDownloadStateType(Rewindcore::CDownloaderObserver::StateType state)
{
    return SwitchDownloadStateValue(state);
}

}  // namespace CorvaPlayWindow
