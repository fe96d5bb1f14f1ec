#include "ui/SystemOption/SystemOptionInterface.h"

#include "CorvaGUIToolkit/UiSingleton.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/ResourceManage/SyncTimeMgr.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace Corvane {

CSystemOptionInterface::CSystemOptionInterface()
    : CDialogPage({"SystemOption", "CSystemOptionInterface",
                   QT_TRANSLATE_NOOP("CSystemOptionInterface", "System Option"),
                   QT_TRANSLATE_NOOP("CSystemOptionInterface", "Configure the general parameters."),
                   ":/Corvane/ControlPanel/Images/ControlPanel/SystemOption.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/SystemOption.png",
                   ":/Corvane/Menu/Images/System/Menu/SystemOption.png"})
{
}

void CSystemOptionInterface::InitUi()
{
    UpdateAfterSwitchUser();
}

void CSystemOptionInterface::UpdateAfterSwitchUser()
{
    const corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (config && config->IsAutoSyncTime())
        CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StartSyncTime();
}

void CSystemOptionInterface::ShowDialog(QWidget* parent)
{
    CSystemOptionWidget dialog(parent, SystemOptionType::General);
    dialog.exec();
}

}  // namespace Corvane
