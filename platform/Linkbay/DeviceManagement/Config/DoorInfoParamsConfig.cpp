#include "Linkbay/DeviceManagement/Config/DoorInfoParamsConfig.h"

namespace lbx {

CDoorInfoParamsConfig::CDoorInfoParamsConfig()
    : PorticoFieldConfig(kConfigCmd,
                         {
                             {"doorNo", &DoorConfigParameters::nDoorNo, nullptr},
                             {"magneticType", &DoorConfigParameters::nMagneticType, nullptr},
                             {"openButtonType", &DoorConfigParameters::nOpenButtonType, nullptr},
                             {"openDuration", &DoorConfigParameters::nOpenDuration, nullptr},
                             {"disabledOpenDuration", &DoorConfigParameters::nDisabledOpenDuration, nullptr},
                             {"magneticAlarmTimeout", &DoorConfigParameters::nMagneticAlarmTimeout, nullptr},
                             {"enableDoorLock", &DoorConfigParameters::nEnableDoorLock, nullptr},
                             {"enableLeaderCard", &DoorConfigParameters::nEnableLeaderCard, nullptr},
                             {"superPasswordCardNo", nullptr, &DoorConfigParameters::strSuperPasswordCardNo},
                             {"duressPasswordCardNo", nullptr, &DoorConfigParameters::strDuressPasswordCardNo},
                             {"doorName", nullptr, &DoorConfigParameters::strDoorName},
                             {"dismissPasswordCardNo", nullptr, &DoorConfigParameters::strDismissPasswordCardNo},
                         },
                         {"doorNo"})
{
}

}  // namespace lbx
