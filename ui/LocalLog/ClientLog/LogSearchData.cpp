#include "ui/LocalLog/ClientLog/LogSearchData.h"

#include "logical/Local/AlarmLogStruct.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"

namespace {

const char kLogRowSnapShotIcon[] = ":/Corvane/Menu/Images/System/Menu/SnapShot.png";
const char kLogRowVideoIcon[] = ":/Corvane/Menu/Images/System/Menu/Video.png";
// What the alarm-log writer stores when the picture stays on the camera's device.
constexpr std::int32_t kAlarmPictureOnDevice = -199;
constexpr std::int32_t kAlarmFromCloudDevice = 100;

// Only an alarm whose picture can be fetched again shows the picture icon.
bool AlarmHasFetchablePicture(const corvane::AlarmLogStruct& record)
{
    return !record.PictureUrl.empty() &&
           (!record.StorageServerGUID.empty() || record.StorageServerID == kAlarmPictureOnDevice ||
            record.DeviceCategory == kAlarmFromCloudDevice);
}

}  // namespace

CLogSearchData::CLogSearchData(std::int32_t index) : m_nIndex(index) {}

CLogSearchData::~CLogSearchData() = default;

std::string CLogSearchData::GetUserName() const
{
    return m_strUserName;
}

std::string CLogSearchData::GetDeviceName() const
{
    return m_strDeviceName;
}

std::string CLogSearchData::GetIconPath() const
{
    return m_strIconPath;
}

std::string CLogSearchData::GetElementName() const
{
    return m_strElementName;
}

std::string CLogSearchData::GetRelatedChannelNames() const
{
    return m_strRelatedChannelNames;
}

std::string CLogSearchData::GetGroupName() const
{
    return m_strGroupName;
}

std::int32_t CLogSearchData::GetVideoFileID() const
{
    return m_nVideoFileID;
}

std::int32_t CLogSearchData::GetPictureFileID() const
{
    return m_nPictureFileID;
}

std::int32_t CLogSearchData::GetElementID() const
{
    return m_nElementID;
}

std::int32_t CLogSearchData::GetReserved() const
{
    return m_nReserved;
}

std::int32_t CLogSearchData::GetIndex() const
{
    return m_nIndex;
}

std::int64_t CLogSearchData::GetOccurTime() const
{
    return m_nOccurTime;
}

std::string CLogSearchData::GetComment() const
{
    return m_strComment;
}

std::string CLogSearchData::GetDetailInfo() const
{
    return m_strDetailInfo;
}

std::string CLogSearchData::GetPictureUrl() const
{
    return m_strPictureUrl;
}

std::string CLogSearchData::GetStorageServerGUID() const
{
    return m_strStorageServerGUID;
}

std::int32_t CLogSearchData::GetStorageServerID() const
{
    return m_nStorageServerID;
}

CAlarmLogSearchData::CAlarmLogSearchData(const corvane::AlarmLogStruct& record, std::int32_t index)
    : CRecordLogSearchData(record, index)
{
    m_strRelatedChannelNames = record.RelatedChannelNames;
    m_strUserName = record.UserName;
    m_strDeviceName = record.DeviceName;
    m_strElementName = record.ElementName;
    m_strGroupName = record.GroupName;
    m_strComment = record.Comment;
    m_strDetailInfo = record.DetailInfo;
    if (AlarmHasFetchablePicture(record))
        m_strIconPath = kLogRowSnapShotIcon;
    m_nElementID = record.ElementID;
    m_strPictureUrl = record.PictureUrl;
    m_strStorageServerGUID = record.StorageServerGUID;
    m_nStorageServerID = record.StorageServerID;
    m_nOccurTime = record.OccurTime;
}

LogType::Type CAlarmLogSearchData::GetLogCategory() const
{
    return LogType::AlarmLog;
}

std::int32_t CAlarmLogSearchData::GetDeviceCategory() const
{
    return LogRecord().DeviceCategory;
}

std::int32_t CAlarmLogSearchData::GetElementType() const
{
    return LogRecord().ElementType;
}

COperatorLogSearchData::COperatorLogSearchData(const corvane::OperationLogStruct& record, std::int32_t index)
    : CRecordLogSearchData(record, index)
{
    m_strUserName = record.UserName;
    m_strDeviceName = record.DeviceName;
    m_strElementName = record.ElementName;
    m_strGroupName = record.GroupName;
    m_strDetailInfo = record.DetailInfo;
    // A snapshot wins over a clip: the row has room for one icon.
    if (record.PictureFileID != -1)
        m_strIconPath = kLogRowSnapShotIcon;
    else if (record.VideoFileID != -1)
        m_strIconPath = kLogRowVideoIcon;
    m_nElementID = record.ElementID;
    m_nVideoFileID = record.VideoFileID;
    m_nPictureFileID = record.PictureFileID;
    m_nOccurTime = record.OccurTime;
}

std::string COperatorLogSearchData::GetElementName() const
{
    return LogRecord().ElementName;
}

LogType::Type COperatorLogSearchData::GetLogCategory() const
{
    return LogType::OperationLog;
}

std::int32_t COperatorLogSearchData::GetDeviceCategory() const
{
    return LogRecord().DeviceCategory;
}

std::int32_t COperatorLogSearchData::GetElementType() const
{
    return LogRecord().ElementType;
}

CSystemLogSearchData::CSystemLogSearchData(const corvane::SystemLogStruct& record, std::int32_t index)
    : CRecordLogSearchData(record, index)
{
    m_strUserName = record.UserName;
    m_nOccurTime = record.OccurTime;
}

LogType::Type CSystemLogSearchData::GetLogCategory() const
{
    return LogType::SystemLog;
}

std::int32_t CSystemLogSearchData::GetDeviceCategory() const
{
    return -1;
}

std::int32_t CSystemLogSearchData::GetElementType() const
{
    return -1;
}

std::vector<CLogSearchData*> BuildLogSearchDataList(const std::vector<corvane::AlarmLogStruct>& alarmLogs,
                                                    const std::vector<corvane::OperationLogStruct>& operationLogs,
                                                    const std::vector<corvane::SystemLogStruct>& systemLogs)
{
    std::vector<CLogSearchData*> rows;
    rows.reserve(alarmLogs.size() + operationLogs.size() + systemLogs.size());
    const auto next = [&rows] { return static_cast<std::int32_t>(rows.size()); };
    for (const corvane::AlarmLogStruct& record : alarmLogs)
        rows.push_back(new CAlarmLogSearchData(record, next()));
    for (const corvane::OperationLogStruct& record : operationLogs)
        rows.push_back(new COperatorLogSearchData(record, next()));
    for (const corvane::SystemLogStruct& record : systemLogs)
        rows.push_back(new CSystemLogSearchData(record, next()));
    return rows;
}
