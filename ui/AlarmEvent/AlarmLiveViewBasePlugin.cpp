#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"

namespace Corvane {

namespace {

constexpr char kLiveViewPluginLogger[] = "AlarmEvent";

}  // namespace

corvane::ICamera* CAlarmLiveViewBasePlugin::ConverIdToPointer(unsigned int id) const
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller) {
        FOUNDRY_LOG_DEBUG(kLiveViewPluginLogger, "No client controller: camera %u is not looked up.", id);
        return nullptr;
    }
    Dataloom::CEncodeLogicModel* model = controller->GetEncodeGroupMgrModel();
    return model ? model->FindCameraByCameraID(id) : nullptr;
}

}  // namespace Corvane
