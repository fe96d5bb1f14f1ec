#include "Linkbay/DeviceAbilityMgr.h"

#include <algorithm>
#include <iterator>

namespace lbx {

namespace {

template <std::size_t N>
bool Lists(const unsigned short (&types)[N], unsigned short deviceType)
{
    return std::find(std::begin(types), std::end(types), deviceType) != std::end(types);
}

}  // namespace

bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short deviceType) const
{
    return deviceType == kAlarmStationDeviceType || Lists(kVideoAlarmHostDeviceTypes, deviceType);
}

bool CDeviceAbilityMgr::IsDecoderDevice(unsigned short deviceType) const
{
    return Lists(kDecoderDeviceTypes, deviceType);
}

bool CDeviceAbilityMgr::IsMatrixDecDev(unsigned short deviceType) const
{
    return Lists(kMatrixDecoderDeviceTypes, deviceType);
}

bool CDeviceAbilityMgr::IsTranscoderDevice(unsigned short deviceType) const
{
    return Lists(kTranscoderDeviceTypes, deviceType);
}

}  // namespace lbx
