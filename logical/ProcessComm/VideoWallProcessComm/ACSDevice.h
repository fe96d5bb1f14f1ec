#pragma once

// An access-control device with its doors, card readers, alarm inputs and
// zone inputs, as the video-wall client describes it ("Device").

#include <cstdint>
#include <string>
#include <vector>

#include "logical/ProcessComm/VideoWallProcessComm/ACSEntity.h"

namespace Corvane {

struct ACSDevice
{
    ACSDevice() = default;
    explicit ACSDevice(const std::string& document) { Parse(document); }

    // Valid once any field or list is read; entities that are not valid are left out.
    void Parse(const std::string& document);

    bool bValid = false;
    std::string strDeviceId;
    std::string strDeviceName;
    std::string strDeviceIp;
    std::int32_t nPort = 0;
    std::int32_t nDeviceType = 0;
    std::string strUserName;
    std::string strPassword;
    std::string strSerials;
    std::vector<ACSEntity> vecDoors;
    std::vector<ACSEntity> vecCardReaders;
    std::vector<ACSEntity> vecAlarmInputs;
    std::vector<ACSEntity> vecZoneInputs;
};

}  // namespace Corvane
