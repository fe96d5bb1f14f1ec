#include "ui/ResourceManage/DeviceLoginWait.h"

#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/DeviceLoginWaitManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"

namespace device_login_wait {

int WaitForDeviceLogin(QWidget* parent, const std::string& deviceGUID, const QString& failureText)
{
    Dataloom::CDeviceLoginWaitManager waiter(parent);
    int loginID = -1;
    if (waiter.NoWaitLogin(deviceGUID)) {
        CorvaGUIToolkit::CWaitWatcher().Run(
            parent, QString::fromLatin1(Corvane::kWaitAnimationPath),
            QObject::tr("Processing..."), [&waiter, &loginID] { loginID = waiter.EmptyWaiteFunction(); });
    } else {
        loginID = waiter.GetSingleLoginResult(deviceGUID);
    }
    if (loginID != -1)
        return loginID;
    const CPublicClientController* controller = Corvane::PublicController();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        controller ? controller->GetErrorInfo() : QString(), QString(), failureText, parent);
    return -1;
}

}  // namespace device_login_wait
