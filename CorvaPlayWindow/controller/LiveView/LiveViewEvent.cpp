#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

namespace CorvaPlayWindow {

namespace {

void RegisterLiveViewEventType()
{
    qRegisterMetaType<CLiveViewEvent>("CorvaPlayWindow::CLiveViewEvent");
}

}  // namespace

CLiveViewEvent::CLiveViewEvent() : QEvent(kEventType)
{
    RegisterLiveViewEventType();
}

CLiveViewEvent::CLiveViewEvent(const Livecore::CPreviewObserver::Param& param)
    : CLiveViewEvent(param.state, param.uCameraID, param.strText, param.iErrorModule, param.iErrorCode)
{
}

CLiveViewEvent::CLiveViewEvent(Livecore::CPreviewObserver::State state, std::uint32_t cameraID, const std::string& text,
                               std::int32_t errorModule, std::int32_t errorCode)
    : QEvent(kEventType), m_enumState(state), m_uiCameraID(cameraID), m_strText(text), m_iErrorModule(errorModule),
      m_iErrorCode(errorCode)
{
    RegisterLiveViewEventType();
}

CLiveViewEvent::CLiveViewEvent(const CLiveViewEvent& other) = default;
CLiveViewEvent& CLiveViewEvent::operator=(const CLiveViewEvent& other) = default;
CLiveViewEvent::~CLiveViewEvent() = default;

}  // namespace CorvaPlayWindow
