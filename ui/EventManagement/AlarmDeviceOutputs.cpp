#include "ui/EventManagement/AlarmDeviceOutputs.h"

#include <string>

#include "Dataloom/LogicModel.h"
#include "Featrix/PlaybackCapability.h"
#include "Linkbay/DeviceAbilityMgr.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/ICamera.h"

namespace alarm_device_outputs {

bool IsAlarmDeviceCamera(const QAbstractItemModel* encodeGroupModel, unsigned int cameraID)
{
    const auto* model = qobject_cast<const Dataloom::CLogicModel*>(encodeGroupModel);
    const corvane::ICamera* camera =
        model && cameraID != static_cast<unsigned int>(-1) ? model->FindCameraByCameraID(cameraID) : nullptr;
    return camera && Foundry::CSingleton<lbx::CDeviceAbilityMgr>::Instance()->IsAlarmDevice(
                         static_cast<unsigned short>(camera->GetDeviceType()));
}

int OutputCount(int loginID)
{
    Featrix::BasicCapability basic{std::string()};
    Featrix::CapabilityError error;
    Featrix::BasicCapability::GetBasicCapability(basic, error, loginID);
    return basic.AlarmOutputCount();
}

}  // namespace alarm_device_outputs
