#include "ui/EventManagement/EventLiveViewControllerPlugin.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"

CEventLiveViewControllerPlugin::~CEventLiveViewControllerPlugin() = default;

// The controller is not made here: at shutdown it may already be gone.
corvane::ICamera* CEventLiveViewControllerPlugin::ConverIdToPointer(unsigned int id) const
{
    const CPublicClientController* client =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const Dataloom::CEncodeLogicModel* model = client ? client->GetEncodeGroupMgrModel() : nullptr;
    return model ? model->FindCameraByCameraID(id) : nullptr;
}
