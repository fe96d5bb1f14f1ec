// The alarm-host feed of the access-control pages, told alarms as the alarm
// center tells them: the device's category, name and alarm type, the zone's
// name and number, the zone a host's report carries, the times of the alarm
// and of its pulse. Each report makes one row of four texts, the newest first,
// at most the feed's limit.

#include <algorithm>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "AccessControlApp/AlarmHostAlarmFeed.h"
#include "FuzzSupport.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace {

using corvane_fuzz::CInputReader;

class CFuzzPulse final : public corvane::IAlarmPulse
{
public:
    explicit CFuzzPulse(std::time_t time) : m_time(time) {}
    int GetPulseKind() const override { return DeviceInfoPulse; }
    std::time_t GetTriggerTime() const override { return m_time; }
    std::uint32_t GetPulseNo() const override { return 1; }

private:
    std::time_t m_time;
};

class CFuzzReport final : public corvane::IDeviceInfoAlarmDetails
{
public:
    explicit CFuzzReport(std::uint32_t region) : m_nRegion(region) {}
    int GetDetailsKind() const override { return DeviceInfoDetails; }
    std::string GetDetails() const override { return {}; }
    std::uint32_t GetRegionNo() const override { return m_nRegion; }
    std::string GetAbsRegionGUID() const override { return {}; }
    std::string GetChannelGUID() const override { return {}; }
    std::string GetCIDCode() const override { return {}; }
    std::uint32_t GetSubSysNo() const override { return kNoneID; }
    std::uint32_t GetUserType() const override { return kNoneID; }
    std::string GetUserName() const override { return {}; }
    std::uint32_t GetKeyUserNo() const override { return kNoneID; }

private:
    static constexpr std::uint32_t kNoneID = 0xFFFFFFFF;
    std::uint32_t m_nRegion;
};

// An alarm whose every field the input gives.
class CFuzzAlarm final : public corvane::IAlarm
{
public:
    explicit CFuzzAlarm(CInputReader& input)
        : m_category(static_cast<corvane::Device::DeviceCategory>(input.Take<std::int32_t>())),
          m_type(static_cast<corvane::Alarm::AlarmType>(input.Take<std::int32_t>())),
          m_nObjectID(input.Take<std::uint32_t>()),
          m_occurred(input.Take<std::int64_t>()),
          m_strDeviceName(input.TakeShortText()),
          m_strObjectName(input.TakeShortText())
    {
        const std::uint8_t parts = input.Take<std::uint8_t>();
        if (parts & 1)
            m_pulse = std::make_unique<CFuzzPulse>(input.Take<std::int64_t>());
        if (parts & 2)
            m_details = std::make_unique<CFuzzReport>(input.Take<std::uint32_t>());
        // Mostly an alarm host's, as the feed lists only those.
        if (parts & 4)
            m_category = corvane::Device::AlarmHost;
    }

    ObjectType GetObjectType() const override { return ObjectAlarmInput; }
    std::uint32_t GetObjectID() const override { return m_nObjectID; }
    std::string GetObjectGUID() const override { return {}; }
    std::string GetObjectName() const override { return m_strObjectName; }
    int GetExtensionKind() const override { return PlainAlarm; }
    std::uint32_t GetAlarmID() const override { return 1; }
    corvane::Alarm::AlarmType GetAlarmType() const override { return m_type; }
    std::string GetAbstrctDeviceGUID() const override { return "fuzz-host"; }
    std::uint32_t GetAbstrctDeviceID() const override { return kNoneID; }
    std::string GetDeviceName() const override { return m_strDeviceName; }
    corvane::Device::DeviceCategory GetDeviceCategory() const override { return m_category; }
    std::string GetPluginID() const override { return {}; }
    std::time_t GetOccurredTime() const override { return m_occurred; }
    std::string GetRelatedHDDNames() const override { return {}; }
    std::uint32_t GetAlarmPicID() const override { return kNoneID; }
    std::uint32_t GetAlarmPicID2() const override { return kNoneID; }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return {}; }
    std::vector<corvane::AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return {}; }
    std::uint32_t GetCameraID() const override { return kNoneID; }
    void SetCameraID(std::uint32_t) override {}
    std::int32_t GetFireScanWaitMode() const override { return -1; }
    std::vector<std::string> GetSubChannelIDs() const override { return {}; }
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override
    {
        return m_urlType;
    }
    void SetAlarmPictureUrlType(const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& type) override
    {
        m_urlType = type;
    }
    const corvane::IAlarmPulse* GetLastAlarmPulse() const override { return m_pulse.get(); }
    const corvane::IAlarmDetails* GetAlarmDetails() const override { return m_details.get(); }

    bool IsHostAlarm() const { return m_category == corvane::Device::AlarmHost; }

private:
    corvane::Device::DeviceCategory m_category;
    corvane::Alarm::AlarmType m_type;
    std::uint32_t m_nObjectID;
    std::time_t m_occurred;
    std::string m_strDeviceName;
    std::string m_strObjectName;
    std::unique_ptr<CFuzzPulse> m_pulse;
    std::unique_ptr<CFuzzReport> m_details;
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType m_urlType{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AccessControlApp::CAlarmHostAlarmFeed feed;
    CInputReader input(data, size);
    int reports = 0;
    while (input.Left() > 0) {
        const CFuzzAlarm alarm(input);
        // A begin, or a pulse: the report of a host's alarm is its pulse when it has one.
        const bool pulse = input.Take<std::uint8_t>() & 1;
        if (pulse)
            feed.AlarmPulseCallBack(&alarm);
        else
            feed.BeginAlarm(&alarm);
        const bool reported = alarm.IsHostAlarm() && pulse == (alarm.GetLastAlarmPulse() != nullptr);
        reports += reported ? 1 : 0;
        QCoreApplication::sendPostedEvents(&feed);
        const AccessControlApp::Rows& rows = feed.GetRows();
        if (rows.size() != std::min(reports, AccessControlApp::CAlarmHostAlarmFeed::kMostRows))
            corvane_fuzz::Fail(QStringLiteral("%1 rows for %2 reports").arg(rows.size()).arg(reports));
        if (reported && (rows.first().size() != 4 || rows.first()[1] != QString::fromStdString(alarm.GetDeviceName())))
            corvane_fuzz::Fail(QStringLiteral("the newest row is not the last report's"));
    }
    return 0;
}
