#pragma once

// What the controller's source files share: the process-wide client
// controller and the texts and notices they show about a camera, over its
// video window.
#include <string>

#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow::live_view {

inline constexpr std::uint32_t kNoCameraID = 0xFFFFFFFF;

// Null while the client controller is not alive: every right is then refused.
inline CPublicClientController* ClientController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

inline QString CameraName(const corvane::ICamera* camera)
{
    return camera ? QString::fromStdString(camera->GetCameraName()) : QString();
}

// A camera right checked with the client controller's own refusal notice.
inline bool HasCameraRight(UserPermission::Type right, const corvane::ICamera& camera, QWidget* parent)
{
    CPublicClientController* client = ClientController();
    return client && client->CheckCameraOperRight(right, camera.GetCameraID(), camera.GetCameraName(), parent,
                                                  Dataloom::NoPrivilegeNotice);
}

// A notice over the video window, listed among the events when asked.
inline void ShowWindowNotice(const QString& text, QWidget* window, bool addEvent)
{
    if (addEvent)
        Dataloom::CInformationMgr().ShowEventInformation(text);
    CLiveViewToast::Show(text, window);
}

// A failure about a camera, over its video window and among the events: the
// camera, what failed and the error's text.
inline void ShowCameraError(const QString& errorText, const corvane::ICamera* camera, const QString& message,
                            QWidget* window)
{
    ShowWindowNotice(Dataloom::CInformationMgr::ErrorNotice(errorText, CameraName(camera), message), window, true);
}

// The text of the calling thread's last error.
inline QString LastErrorText()
{
    CPublicClientController* client = ClientController();
    return client ? client->GetErrorInfo() : QString();
}

}  // namespace CorvaPlayWindow::live_view
