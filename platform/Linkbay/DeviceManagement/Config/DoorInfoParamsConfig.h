#pragma once

// One door's parameters as an access-control host keeps them, read and
// written as configuration command 4020. Keys: "doorNo" (selects the door),
// "magneticType", "openButtonType", "openDuration", "disabledOpenDuration",
// "magneticAlarmTimeout", "enableDoorLock", "enableLeaderCard",
// "superPasswordCardNo", "duressPasswordCardNo", "doorName",
// "dismissPasswordCardNo".

#include <cstdint>
#include <string>

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

namespace lbx {

struct DoorConfigParameters
{
    std::int32_t nDoorNo = 0;                // the door's number on the host; selects what is read
    std::int32_t nMagneticType = 0;          // door contact: 0 normally closed, 1 normally open
    std::int32_t nOpenButtonType = 0;        // exit button: 0 normally open, 1 normally closed
    std::int32_t nOpenDuration = 0;          // seconds the lock stays released after an opening
    std::int32_t nDisabledOpenDuration = 0;  // the same for cards of disabled persons
    std::int32_t nMagneticAlarmTimeout = 0;  // seconds open before the door-held-open alarm
    std::int32_t nEnableDoorLock = 0;        // 1: the door locks again when it closes
    std::int32_t nEnableLeaderCard = 0;      // 1: a leader card keeps the door open
    // The card numbers the host files an opening by super password, by duress
    // code or by dismiss code under (it reports the reserved card numbers
    // 2^64-2 and 2^64-3 for the first two), and the door's name.
    std::string strSuperPasswordCardNo;
    std::string strDuressPasswordCardNo;
    std::string strDoorName;
    std::string strDismissPasswordCardNo;
};

class CDoorInfoParamsConfig final : public PorticoFieldConfig<DoorConfigParameters>
{
public:
    static constexpr int kConfigCmd = 4020;

    CDoorInfoParamsConfig();
};

}  // namespace lbx
