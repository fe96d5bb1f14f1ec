#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one alarm input of a plug-in device.
struct AbstractAlarmInputStruct : ElementCommonStruct
{
    std::uint32_t AlarmInputNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string AlarmInputGUID;
    std::string AlarmInputName;
};

}  // namespace corvane
