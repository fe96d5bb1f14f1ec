#include "ui/EventManagement/EventPreview.h"

#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Dataloom/PublicClientController.h"

namespace event_preview {

namespace {
constexpr int kStreamType = 100;  // no particular stream
}  // namespace

bool Start(CEventPlayWindow& window, unsigned int cameraID, const QString& cameraName, QWidget* page)
{
    if (window.IsLiveViewWorking()) {
        window.StopDrawEventArea();
        window.StopLiveView();
    }
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!client || !client->CheckCameraOperRight(UserPermission::LiveView, cameraID,
                                                 CorvaGUIToolkit::ConvertFromUnicode(cameraName), page,
                                                 Dataloom::NoPrivilegeNotice))
        return false;
    return window.StartLiveView(cameraID, static_cast<Livecore::CBasePreview::StreamType>(kStreamType));
}

}  // namespace event_preview
