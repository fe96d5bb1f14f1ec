#pragma once

#include "libFoundry/Noncopyable.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

// What every alarm class shares: the device, type and time of the alarm and
// the numbers the alarm center gives it. The derived class names the object
// the alarm concerns. A factory builds the alarm; once pushed, only the
// center's thread changes it.
class CBaseAlarm : public IAlarm, public Foundry::CNoncopyable
{
public:
    // For a device known by its GUID; the device ID is none.
    CBaseAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);
    // For a device without GUID (cloud service, panel brand); the GUID is empty.
    CBaseAlarm(Alarm::AlarmType type, std::uint32_t deviceID, const std::string& deviceName,
               Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);

    int GetExtensionKind() const override;
    std::uint32_t GetAlarmID() const override;
    Alarm::AlarmType GetAlarmType() const override;
    std::string GetAbstrctDeviceGUID() const override;
    std::uint32_t GetAbstrctDeviceID() const override;
    std::string GetDeviceName() const override;
    Device::DeviceCategory GetDeviceCategory() const override;
    std::string GetPluginID() const override;
    std::time_t GetOccurredTime() const override;
    std::string GetRelatedHDDNames() const override;
    std::uint32_t GetAlarmPicID() const override;
    std::uint32_t GetAlarmPicID2() const override;
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override;
    std::vector<AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override;
    std::uint32_t GetCameraID() const override;
    void SetCameraID(std::uint32_t cameraID) override;
    std::int32_t GetFireScanWaitMode() const override;
    std::vector<std::string> GetSubChannelIDs() const override;
    AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override;
    void SetAlarmPictureUrlType(const AlarmPictureUrlType::enumAlarmPictureUrlType& type) override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;

    // Takes over the number and time of a later pulse of the same alarm;
    // false, and nothing changed, when the pulse does not fit. The base has
    // no pulse and refuses every one.
    virtual bool CopyAlarmPulse(const IAlarmPulse* pulse);

    // The stored texts themselves, for the center, which reads them for
    // every alarm it takes in; the interface's getters hand out copies.
    const std::string& DeviceGUIDText() const { return m_strDeviceGUID; }
    const std::string& PluginIDText() const { return m_strPluginID; }

    void SetAlarmID(std::uint32_t alarmID);
    void SetAlarmOccurredTime(std::time_t occurredTime);
    void SetRelatedHDDNames(const std::string& names);

    // Whether b repeats a, so that the center merges it into a. Only alarms
    // of the same object type can be; device-information, signal-input,
    // access-control, cloud and panel-brand alarms never are. False for null.
    static bool CompairAlarms(const IAlarm* a, const IAlarm* b);

private:
    std::uint32_t m_nAlarmID = kNoneID;
    Alarm::AlarmType m_enumAlarmType;
    std::string m_strDeviceGUID;
    std::uint32_t m_nDeviceID;
    std::string m_strDeviceName;
    Device::DeviceCategory m_enumDeviceCategory;
    std::string m_strPluginID;
    std::time_t m_tmOccurred;
    std::uint32_t m_nCameraID = kNoneID;
    std::string m_strRelatedHDDNames;
    AlarmPictureUrlType::enumAlarmPictureUrlType m_enumPictureUrlType = AlarmPictureUrlType::PictureBuffer;
};

}  // namespace corvane
