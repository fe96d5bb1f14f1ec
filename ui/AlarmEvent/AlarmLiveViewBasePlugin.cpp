#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

corvane::ICamera* CAlarmLiveViewBasePlugin::ConverIdToPointer(unsigned int id) const
{
    Dataloom::CEncodeLogicModel* model =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
    return model ? model->FindCameraByCameraID(id) : nullptr;
}

}  // namespace Corvane
