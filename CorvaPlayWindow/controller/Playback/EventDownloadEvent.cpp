#include "CorvaPlayWindow/controller/Playback/EventDownloadEvent.h"

#include "CorvaPlayWindow/controller/Playback/DownloadStateType.h"

namespace CorvaPlayWindow {

namespace {

void RegisterEventDownloadEvent()
{
    qRegisterMetaType<CEventDownloadEvent>("CorvaPlayWindow::CEventDownloadEvent");
}

}  // namespace

CEventDownloadEvent::CEventDownloadEvent() : QEvent(QEvent::User)
{
    RegisterEventDownloadEvent();
}

CEventDownloadEvent::CEventDownloadEvent(const Rewindcore::CEventDownloaderObserver::Param& param)
    : QEvent(QEvent::User), m_iState(SwitchPlaybackDownloadStateType(param.state)), m_struCamera(param.struCamera),
      m_iEventDownloadIndex(param.iEventDownloadIndex), m_iEventDownloadPercent(param.iEventDownloadPercent),
      m_iCurLinkCameraIndex(param.iCurLinkCameraIndex), m_iLinkCameraCount(param.iLinkCameraCount),
      m_strVideoFilePath(param.strVideoFilePath), m_tmVideoBegin(param.tmVideoBegin), m_tmVideoEnd(param.tmVideoEnd),
      m_iErrorModule(param.iErrorModule), m_iErrorCode(param.iErrorCode)
{
    RegisterEventDownloadEvent();
}

std::int32_t CEventDownloadEvent::SwitchPlaybackDownloadStateType(Rewindcore::CEventDownloaderObserver::StateType state)
{
    return SwitchDownloadStateValue(state);
}

}  // namespace CorvaPlayWindow
