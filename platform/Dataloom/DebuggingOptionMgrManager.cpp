#include "Dataloom/DebuggingOptionMgrManager.h"

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"

namespace Dataloom {

bool CDebuggingOptionMgrManager::IsEnableUpgradeServer()
{
    return CorvaGUIToolkit::CUiSingleton<CClientConfigManager>::Instance()->IsEnableUpgradeServer();
}

}  // namespace Dataloom
