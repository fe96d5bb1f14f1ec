#pragma once

// One state report of a preview, copied out of the preview library's thread
// so that it can travel by value through a queued signal to the GUI thread.
#include <cstdint>
#include <string>

#include <QEvent>
#include <QMetaType>

#include "Livecore/PreviewObserver.h"

// The client's identifier of cameras and devices in signal signatures;
// 0xFFFFFFFF means none.
using ID = std::uint32_t;

namespace CorvaPlayWindow {

class CLiveViewEvent : public QEvent
{
public:
    static constexpr QEvent::Type kEventType = QEvent::User;

    CLiveViewEvent();
    explicit CLiveViewEvent(const Livecore::CPreviewObserver::Param& param);
    CLiveViewEvent(Livecore::CPreviewObserver::State state, std::uint32_t cameraID, const std::string& text,
                   std::int32_t errorModule, std::int32_t errorCode);
    CLiveViewEvent(const CLiveViewEvent& other);
    CLiveViewEvent& operator=(const CLiveViewEvent& other);
    ~CLiveViewEvent() override;

    std::int32_t GetErrorModule() const { return m_iErrorModule; }
    std::int32_t GetErrorCode() const { return m_iErrorCode; }

    Livecore::CPreviewObserver::State m_enumState = Livecore::CPreviewObserver::kStopped;
    std::uint32_t m_uiCameraID = 0xFFFFFFFF;
    // State 4: the path of the finished record file.
    std::string m_strText;
    std::int32_t m_iErrorModule = 0;
    std::int32_t m_iErrorCode = 0;
    // State 6: a connection failure was reported before this reconnect, as
    // the library thread knew when it reported the reconnect.
    bool m_bConnectFailed = false;
};

}  // namespace CorvaPlayWindow

// The name the controller's and the window's signal and slot signatures use.
using CLiveViewEvent = CorvaPlayWindow::CLiveViewEvent;

Q_DECLARE_METATYPE(CorvaPlayWindow::CLiveViewEvent)
