#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one alarm output (relay) of a plug-in device.
struct AbstractAlarmOutputStruct : ElementCommonStruct
{
    std::uint32_t AlarmOutputNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string AlarmOutputGUID;
    std::string AlarmOutputName;
};

}  // namespace corvane
