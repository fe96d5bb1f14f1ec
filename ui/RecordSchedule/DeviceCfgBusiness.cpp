#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

namespace {

constexpr std::uint32_t kGetDeviceV40 = 1100;
constexpr std::uint32_t kSetDeviceV40 = 1101;
constexpr int kWholeDevice = -1;

}  // namespace

int CDeviceCfgBusiness::GetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::ReadRecord(loginID, kGetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDeviceV40Parameters(int loginID, NVX_DEVICECFG_V40* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::WriteRecord(loginID, kSetDeviceV40, kWholeDevice, record);
}

int CDeviceCfgBusiness::RebootDevice(int loginID)
{
    if (loginID < 0)
        return -1;
    return NVX_RebootDVR(loginID) ? 0 : -1;
}

}  // namespace Corvane
