#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include <algorithm>

#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace Corvane {

namespace {

constexpr int kCVRType = 203;
constexpr int k256NVRType = 2213;
constexpr int kMaxGroups = 16;
constexpr int kMaxServerChannels = 1024;
constexpr int kChannelsPerGroup = 64;

Featrix::CapabilityError FreshError(int code = -1)
{
    Featrix::CapabilityError error;
    error.iCode = code;
    return error;
}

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
    Featrix::CapabilityError error = FreshError();
    Featrix::BasicCapability::GetBasicCapability(m_basicCapability, error, loginID);
    error = FreshError();
    Featrix::RecordAbility::GetRecordAbility(m_recordAbility, error, loginID);
    return m_pDeviceCfgBusiness->GetDeviceV40Parameters(loginID, &m_struDeviceCfgV40) != -1;
}

bool CRecordScheduleParameter::GetCameraRecordParmeter(const int& loginID, int channel, bool bHoliday)
{
    m_channelInputAbility = Featrix::ChannelInputAbility(std::string());
    m_channelInputAbilityCVR = Featrix::ChannelInputAbility(std::string());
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
    Featrix::CapabilityError error = FreshError();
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
    // A device that refuses the holiday part (23, not supported) has not
    // saved it: the caller reports that, the SDK's last error says why.
    return m_pStreamCfgBusiness->SetRecordHolidayParameters(loginID, channel, &m_struHolidayRecord) == 0;
}

bool CRecordScheduleParameter::GetCameraCaptureParmeter(const int& loginID, int channel, bool)
{
    m_jpegCaptureAbility = Featrix::JpegCaptureAbility(std::string());
    m_struJpegCaptureCfg = tagNVX_JPEG_CAPTURE_CFG{};
    m_struSchedCaptureCfg = tagNVX_SCHED_CAPTURECFG{};
    m_bSupportCaptureCfg = false;
    m_bSupportCaptureSched = false;
    Featrix::CapabilityError error = FreshError();
    if (!Featrix::JpegCaptureAbility::GetJpegCaptureAbility(m_jpegCaptureAbility, error, loginID, channel,
                                                           std::string())) {
        return true;
    }
    m_bSupportCaptureSched = m_jpegCaptureAbility.bCaptureSchedule;
    if (m_bSupportCaptureSched &&
        m_pStreamCfgBusiness->GetSnapshotSchedParameters(loginID, channel, &m_struSchedCaptureCfg) == -1) {
        return false;
    }
    m_bSupportCaptureCfg = m_jpegCaptureAbility.bCaptureCfg;
    return !m_bSupportCaptureCfg ||
           m_pStreamCfgBusiness->GetSnapshotCfgParameters(loginID, channel, &m_struJpegCaptureCfg) != -1;
}

bool CRecordScheduleParameter::SetCameraCaptureParmeter(const int& loginID, int channel)
{
    if (m_bSupportCaptureCfg &&
        m_pStreamCfgBusiness->SetSnapshotCfgParameters(loginID, channel, &m_struJpegCaptureCfg) == -1) {
        return false;
    }
    return !m_bSupportCaptureSched ||
           m_pStreamCfgBusiness->SetSnapshotSchedParameters(loginID, channel, &m_struSchedCaptureCfg) != -1;
}

bool CRecordScheduleParameter::Reboot(const int& loginID)
{
    return m_pDeviceCfgBusiness->RebootDevice(loginID) == 0;
}

bool CRecordScheduleParameter::GetStorageServerParameter(const int& loginID, int deviceType)
{
    m_bIsCVR = deviceType == kCVRType;
    m_bIs256NVR = deviceType == k256NVRType;
    m_nGroupCount = 0;
    m_nChannelCount = 0;
    m_struIPParaCfgV40 = tagNVX_IPPARACFG_V40{};
    m_vecIPParaCfgV40.clear();
    if (loginID == -1)
        return true;
    if (m_pDeviceCfgBusiness->GetIPParametersV40(loginID, &m_struIPParaCfgV40) == -1)
        return false;
    // The counts are the server's answer: a group at least, 16 at most.
    m_nGroupCount = std::clamp(static_cast<int>(std::min<std::uint32_t>(m_struIPParaCfgV40.group, kMaxGroups)), 1,
                               kMaxGroups);
    m_nChannelCount = static_cast<int>(std::min<std::uint32_t>(m_struIPParaCfgV40.ipChannels, kMaxServerChannels));
    m_vecIPParaCfgV40.append(m_struIPParaCfgV40);
    for (int group = 1; group < m_nGroupCount; ++group) {
        tagNVX_IPPARACFG_V40 record{};
        if (m_pDeviceCfgBusiness->GetGroupIPParametersV40(loginID, group, &record) == -1)
            return false;
        m_vecIPParaCfgV40.append(record);
    }
    return true;
}

bool CRecordScheduleParameter::SetStorageServerParameter(const int& loginID, int group)
{
    if (group < 0 || group >= m_vecIPParaCfgV40.size())
        return false;
    tagNVX_IPPARACFG_V40 record = m_vecIPParaCfgV40[group];
    return m_pDeviceCfgBusiness->SetGroupIPParametersV40(loginID, group, &record) != -1;
}

bool CRecordScheduleParameter::ServerChannelPlace(int channel, int& group, int& slot) const
{
    const int start = ServerChannelNumber(0, 0);
    if (channel < start)
        return false;
    group = (channel - start) / kChannelsPerGroup;
    slot = (channel - start) % kChannelsPerGroup;
    return true;
}

int CRecordScheduleParameter::ServerChannelNumber(int group, int slot) const
{
    // A server that names no first IP channel counts from 1.
    const std::uint32_t start = m_vecIPParaCfgV40.isEmpty() ? 0 : m_vecIPParaCfgV40.front().firstIPChannel;
    const int first = start == 0 || start > kMaxServerChannels ? 1 : static_cast<int>(start);
    return first + group * kChannelsPerGroup + slot;
}

bool CRecordScheduleParameter::GetServerChannelRecordParameter(const int& loginID, int channel, bool bWithStatus)
{
    m_struServerRecordV40 = NVX_RECORD_V40{};
    m_struChanGroupRecordStatus = tagNVX_CHAN_GROUP_RECORD_STATUS{};
    int group = 0;
    int slot = 0;
    if (loginID == -1 || !ServerChannelPlace(channel, group, slot))
        return true;
    if (m_pStreamCfgBusiness->GetRecordParameters(loginID, channel, &m_struServerRecordV40) == -1)
        return false;
    if (!bWithStatus)
        return true;
    if (m_pDeviceCfgBusiness->GetRecordChannelInfo(loginID, group, &m_struChanGroupRecordStatus) == -1)
        return false;
    m_channelInputAbilityCVR = Featrix::ChannelInputAbility(std::string());
    Featrix::CapabilityError error = FreshError();
    Featrix::ChannelInputAbility::GetChannelInputAbility(m_channelInputAbilityCVR, error, loginID, channel,
                                                         std::string());
    return true;
}

bool CRecordScheduleParameter::SetServerChannelRecordParemeter(const int& loginID, int channel, bool bWithStatus)
{
    int group = 0;
    int slot = 0;
    if (!ServerChannelPlace(channel, group, slot))
        return false;
    if (m_pStreamCfgBusiness->SetRecordParameters(loginID, channel, &m_struServerRecordV40) == -1)
        return false;
    return !bWithStatus ||
           m_pDeviceCfgBusiness->SetRecordChannelInfo(loginID, group, &m_struChanGroupRecordStatus) != -1;
}

bool CRecordScheduleParameter::GetServerChannelSwitchParameter(const int& loginID, int channel)
{
    m_struStorageServerSwitch = tagNVX_STORAGE_SERVER_SWITCH_CFG{};
    if (channel < 0 || loginID == -1)
        return true;
    return m_pStreamCfgBusiness->GetStorageServerSwitch(loginID, channel, &m_struStorageServerSwitch) != -1;
}

bool CRecordScheduleParameter::SetServerChannelSwitchParameter(const int& loginID, int channel)
{
    return m_pStreamCfgBusiness->SetStorageServerSwitch(loginID, channel, &m_struStorageServerSwitch) != -1;
}

bool CRecordScheduleParameter::GetCVRRelatedHD(const int& loginID)
{
    m_struHDCfg = NVX_HDCFG{};
    return m_pDeviceCfgBusiness->GetHDParameters(loginID, &m_struHDCfg) != -1;
}

bool CRecordScheduleParameter::GetServerQuota(const int& loginID, tagNVX_DISK_QUOTA_CFG* quota)
{
    return loginID != -1 && m_pStreamCfgBusiness->GetStorageQuota(loginID, quota) != -1;
}

bool CRecordScheduleParameter::bSupportAddInfo(const int& loginID, int channel)
{
    Featrix::VcaAbility vca{std::string()};
    Featrix::CapabilityError error = FreshError(0);
    Featrix::VcaAbility::GetVcaAbility(vca, error, loginID, channel);
    if (vca.bValid)
        return true;
    Featrix::JpegCaptureAbility capture{std::string()};
    error = FreshError();
    Featrix::JpegCaptureAbility::GetJpegCaptureAbility(capture, error, loginID, channel, std::string());
    if (!capture.bValid)
        return false;
    const std::vector<std::string>& triggers = capture.vecEventTriggers;
    return std::any_of(triggers.begin(), triggers.end(), [](const std::string& trigger) {
        return trigger == "VehicleDetection" || trigger == "HvtVehicleDetection" || trigger == "evidence";
    });
}

}  // namespace Corvane
