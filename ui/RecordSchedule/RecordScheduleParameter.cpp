#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace Corvane {

namespace {

// A holiday write the device answers with this error still counts as done.
constexpr int kHolidayUnchanged = 23;

}  // namespace

CRecordScheduleParameter::CRecordScheduleParameter()
    : m_pStreamCfgBusiness(std::make_unique<CStreamCfgBusiness>()),
      m_pDeviceCfgBusiness(std::make_unique<CDeviceCfgBusiness>())
{
}

CRecordScheduleParameter::~CRecordScheduleParameter() = default;

bool CRecordScheduleParameter::GetDeviceParameter(const int& loginID)
{
    m_basicCapability = Featrix::BasicCapability(std::string());
    m_recordAbility = Featrix::RecordAbility(std::string());
    m_struDeviceCfgV40 = NVX_DEVICECFG_V40{};
    m_bHolidayEnable = m_pStreamCfgBusiness->ParaseAllHolidayEnable(loginID);
    Featrix::CapabilityError error;
    error.iCode = -1;
    Featrix::BasicCapability::GetBasicCapability(m_basicCapability, error, loginID);
    error.iCode = -1;
    Featrix::RecordAbility::GetRecordAbility(m_recordAbility, error, loginID);
    return m_pDeviceCfgBusiness->GetDeviceV40Parameters(loginID, &m_struDeviceCfgV40) != -1;
}

bool CRecordScheduleParameter::GetCameraRecordParmeter(const int& loginID, int channel, bool bHoliday)
{
    m_channelInputAbility = Featrix::ChannelInputAbility(std::string());
    m_struRecordV40 = NVX_RECORD_V40{};
    m_struHolidayRecord = tagNVX_HOLIDAY_RECORD{};
    m_bHolidayRecordRead = false;
    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, channel, &m_struRecordV40) == -1)
        return false;
    if (m_bHolidayEnable && bHoliday) {
        if (m_pStreamCfgBusiness->GetRecordHolidayParameters(loginID, channel, &m_struHolidayRecord) == -1)
            return false;
        m_bHolidayRecordRead = true;
    }
    Featrix::CapabilityError error;
    error.iCode = -1;
    Featrix::ChannelInputAbility::GetChannelInputAbility(m_channelInputAbility, error, loginID, channel, std::string());
    return true;
}

bool CRecordScheduleParameter::SetCameraRecordParmeter(const int& loginID, int channel, bool bHoliday)
{
    m_bNeedReboot = false;
    NVX_RECORD_V30 current{};
    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, channel, &current) == -1)
        return false;
    if (m_pStreamCfgBusiness->SetRecordParameters(loginID, channel, &m_struRecordV40) == -1)
        return false;
    m_bNeedReboot = current.byStreamType != m_struRecordV40.byStreamType;
    if (!bHoliday || !m_bHolidayRecordRead)
        return true;
    const int result = m_pStreamCfgBusiness->SetRecordHolidayParameters(loginID, channel, &m_struHolidayRecord);
    return result == 0 || result == kHolidayUnchanged;
}

bool CRecordScheduleParameter::Reboot(const int& loginID)
{
    return m_pDeviceCfgBusiness->RebootDevice(loginID) == 0;
}

}  // namespace Corvane
