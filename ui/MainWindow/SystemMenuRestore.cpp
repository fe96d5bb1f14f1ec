// The System menu's restore of factory defaults on the PC-based recorder
// edition: the recorder behind the maker-device manager is reset and
// rebooted, and the client reverts its databases at the next start.
#include "ui/MainWindow/SystemMenu.h"

#include <vector>

#include <QSettings>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

namespace Corvane {

void CSystemMenu::OnRestoreDefaultPara()
{
    QWidget* window = CorvaGUIToolkit::GetIndependentWindow(this);
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller ||
        !controller->CheckOtherOperRight(UserPermission::CloseSoftware, window, Dataloom::NoPrivilegeNotice))
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("The default parameters will be restored after rebooting. Continue?"), window) !=
        QDialog::Accepted)
        return;
    corvane::IAbstractMarbDeviceManager* devices =
        Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIAbstractMarbDeviceManager();
    std::vector<corvane::AbstractMarbDeviceStruct> recorders;
    if (!devices || !devices->GetAllAbstractDeviceStructs(recorders) || recorders.empty())
        return;

    // The device layer answers 0 for done and -1 for failed; a reboot would
    // discard nothing when the restore failed, so it is not asked for.
    CDeviceCfgBusiness business;
    const int loginID = recorders.front().UserID;
    auto* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    if (business.ResetDevice(loginID) != 0 || business.RebootDevice(loginID) != 0) {
        notices->ShowInfoAtRightBottomANDAddEvent(tr("Failed to restore the default parameters!"), nullptr);
        return;
    }
    QSettings settings(QStringLiteral("CorvaneStornix"));
    settings.setValue(QStringLiteral("RestoreDefaultPara"), true);
    settings.sync();
    notices->ShowInformationAtScreenRightBottom(tr("Succeeded to restore the default parameters."), nullptr, false,
                                                false, false);
}

}  // namespace Corvane
