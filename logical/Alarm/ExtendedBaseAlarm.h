#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "logical/Alarm/BaseAlarm.h"

namespace corvane {

// The base of an alarm that also offers the extension interface Extension:
// the object then holds two IAlarm parts, and both answer every operation
// but GetExtensionKind with the base's fields, so a reader gets the same
// answers, camera ID and picture URL type included, whichever part it holds.
// Factories push the CBaseAlarm part (static_cast<CBaseAlarm*>); readers
// reach the extension by a cross cast. The concrete class answers the object
// queries for both; the extension kind each part answers is left to it.
template <class Extension>
class CTwoPartBaseAlarm : public CBaseAlarm, public Extension
{
public:
    using CBaseAlarm::CBaseAlarm;

    std::uint32_t GetAlarmID() const override { return CBaseAlarm::GetAlarmID(); }
    Alarm::AlarmType GetAlarmType() const override { return CBaseAlarm::GetAlarmType(); }
    std::string GetAbstrctDeviceGUID() const override { return CBaseAlarm::GetAbstrctDeviceGUID(); }
    std::uint32_t GetAbstrctDeviceID() const override { return CBaseAlarm::GetAbstrctDeviceID(); }
    std::string GetDeviceName() const override { return CBaseAlarm::GetDeviceName(); }
    Device::DeviceCategory GetDeviceCategory() const override { return CBaseAlarm::GetDeviceCategory(); }
    std::string GetPluginID() const override { return CBaseAlarm::GetPluginID(); }
    std::time_t GetOccurredTime() const override { return CBaseAlarm::GetOccurredTime(); }
    std::string GetRelatedHDDNames() const override { return CBaseAlarm::GetRelatedHDDNames(); }
    std::uint32_t GetAlarmPicID() const override { return CBaseAlarm::GetAlarmPicID(); }
    std::uint32_t GetAlarmPicID2() const override { return CBaseAlarm::GetAlarmPicID2(); }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return CBaseAlarm::GetAlarmPicSubIDs(); }
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override
    {
        return CBaseAlarm::GetAlarmPicBufferInfo();
    }
    std::uint32_t GetCameraID() const override { return CBaseAlarm::GetCameraID(); }
    void SetCameraID(std::uint32_t cameraID) override { CBaseAlarm::SetCameraID(cameraID); }
    std::int32_t GetFireScanWaitMode() const override { return CBaseAlarm::GetFireScanWaitMode(); }
    std::vector<std::string> GetSubChannelIDs() const override { return CBaseAlarm::GetSubChannelIDs(); }
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override
    {
        return CBaseAlarm::GetAlarmPictureUrlType();
    }
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override
    {
        CBaseAlarm::SetAlarmPictureUrlType(type);
    }
    const IAlarmPulse* GetLastAlarmPulse() const override { return CBaseAlarm::GetLastAlarmPulse(); }
    const IAlarmDetails* GetAlarmDetails() const override { return CBaseAlarm::GetAlarmDetails(); }
};

// Both parts answer Kind as their extension kind.
template <class Extension, IAlarm::ExtensionKind Kind>
class CExtendedBaseAlarm : public CTwoPartBaseAlarm<Extension>
{
public:
    using CTwoPartBaseAlarm<Extension>::CTwoPartBaseAlarm;

    int GetExtensionKind() const override { return Kind; }
};

}  // namespace corvane
