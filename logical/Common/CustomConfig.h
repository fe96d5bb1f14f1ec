#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/Singleton.h"
#include "logical/Common/CORVAString.h"

namespace corvane {

// The client's resource limits and application name. Built with the defaults;
// start-up hands it the branded build's values once through Init, before the
// managers that read the limits start, so it carries no lock. The process-wide
// object is Foundry::CSingleton<CCustomConfig>::Instance().
class CCustomConfig : public Corvane::CCORVAString
{
public:
    // An Init argument with this value leaves its limit unchanged.
    static constexpr std::uint64_t kUnchanged = ~std::uint64_t(0);

    CCustomConfig();

    // cameras and camerasPerGroup also set the alarm-input and decode-output
    // limits; a null or empty appName keeps the current name.
    void Init(std::uint64_t groups, std::uint64_t cameras, std::uint64_t camerasPerGroup,
              std::uint64_t streamMediaServers, std::uint64_t storageServers, std::uint64_t users, const char* appName);

    std::uint64_t GetMaxGroupCount() const { return m_nGroups; }
    std::uint64_t GetMaxCameraCount() const { return m_nCameras; }
    std::uint64_t GetMaxCameraCountOfGroup() const { return m_nCamerasPerGroup; }
    std::uint64_t GetMaxAlarmInputCount() const { return m_nAlarmInputs; }
    std::uint64_t GetMaxAlarmInputCountOfGroup() const { return m_nAlarmInputsPerGroup; }
    std::uint64_t GetMaxRegionCount() const { return m_nRegions; }
    std::uint64_t GetMaxRegionCountOfGroup() const { return m_nRegionsPerGroup; }
    std::uint64_t GetMaxDoorCount() const { return m_nDoors; }
    std::uint64_t GetMaxDoorCountOfGroup() const { return m_nDoorsPerGroup; }
    std::uint64_t GetMaxDecodeOutputCount() const { return m_nDecodeOutputs; }
    std::uint64_t GetMaxDecodeOutputCountOfGroup() const { return m_nDecodeOutputsPerGroup; }
    std::uint64_t GetMaxCountOfSMS() const { return m_nStreamMediaServers; }
    std::uint64_t GetMaxCountOfSS() const { return m_nStorageServers; }
    std::uint64_t GetMaxAlarmOutputCount() const { return m_nAlarmOutputs; }
    std::uint64_t GetMaxAlarmOutputCountOfGroup() const { return m_nAlarmOutputsPerGroup; }
    std::uint64_t GetMaxNumOfUsers() const { return m_nUsers; }
    std::uint64_t GetMaxChannelControllerCount() const { return m_nChannelControllers; }
    std::uint64_t GetMaxChannelControllerOfGroup() const { return m_nChannelControllersPerGroup; }
    std::string GetAppName() const { return m_strAppName; }

private:
    std::uint64_t m_nGroups = 256;
    std::uint64_t m_nCameras = 1024;
    std::uint64_t m_nCamerasPerGroup = 256;
    std::uint64_t m_nAlarmInputs = 1024;
    std::uint64_t m_nAlarmInputsPerGroup = 256;
    std::uint64_t m_nRegions = 2048;
    std::uint64_t m_nRegionsPerGroup = 256;
    std::uint64_t m_nDoors = 1024;
    std::uint64_t m_nDoorsPerGroup = 256;
    std::uint64_t m_nDecodeOutputs = 1024;
    std::uint64_t m_nDecodeOutputsPerGroup = 256;
    std::uint64_t m_nStreamMediaServers = 16;
    std::uint64_t m_nStorageServers = 16;
    std::uint64_t m_nAlarmOutputs = 1024;
    std::uint64_t m_nAlarmOutputsPerGroup = 256;
    std::uint64_t m_nUsers = 51;
    std::uint64_t m_nChannelControllers = 1024;
    std::uint64_t m_nChannelControllersPerGroup = 256;
    std::string m_strAppName;
};

// The limits in force: the process-wide object.
inline const CCustomConfig& CustomLimits()
{
    return *Foundry::CSingleton<CCustomConfig>::Instance();
}

}  // namespace corvane
