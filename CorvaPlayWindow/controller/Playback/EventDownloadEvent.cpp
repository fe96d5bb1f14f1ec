#include "CorvaPlayWindow/controller/Playback/EventDownloadEvent.h"

#include "CorvaPlayWindow/controller/Playback/DownloadStateType.h"

namespace CorvaPlayWindow {

namespace {

void RegisterEventDownloadEvent()
{
    qRegisterMetaType<CEventDownloadEvent>("CorvaPlayWindow::CEventDownloadEvent");
}

}  // namespace

CEventDownloadEvent::CEventDownloadEvent()
{
    RegisterEventDownloadEvent();
}

CEventDownloadEvent::CEventDownloadEvent(const Rewindcore::CEventDownloaderObserver::Param& param)
    : CDownloadEventRecord(SwitchPlaybackDownloadStateType(param.state), param, std::string()),
      m_iEventDownloadIndex(param.iEventDownloadIndex), m_iEventDownloadPercent(param.iEventDownloadPercent),
      m_iCurLinkCameraIndex(param.iCurLinkCameraIndex), m_iLinkCameraCount(param.iLinkCameraCount)
{
    RegisterEventDownloadEvent();
}

std::int32_t CEventDownloadEvent::SwitchPlaybackDownloadStateType(Rewindcore::CEventDownloaderObserver::StateType state)
{
    return SwitchDownloadStateValue(state);
}

}  // namespace CorvaPlayWindow
