#pragma once

// The uniform, read-only view of one record of the client's local logs, so a
// search can turn alarm, operation and system records into table rows alike.
// A row points at its record and does not own it: the record must stay where
// it is for as long as the row lives.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/LocalLog/LogType.h"

namespace corvane {
struct AlarmLogStruct;
struct OperationLogStruct;
struct SystemLogStruct;
}  // namespace corvane

class CLogSearchData
{
public:
    virtual ~CLogSearchData();

    virtual std::string GetUserName() const;
    virtual std::string GetDeviceName() const;
    // A resource path (UTF-8); empty for a row with neither picture nor clip.
    virtual std::string GetIconPath() const;
    virtual std::string GetElementName() const;
    virtual std::string GetRelatedChannelNames() const;
    virtual std::string GetGroupName() const;
    virtual std::int32_t GetVideoFileID() const;
    virtual std::int32_t GetPictureFileID() const;
    virtual std::int32_t GetElementID() const;
    // The kind's own type code: alarm, operation or system type.
    virtual std::int32_t GetLogType() const = 0;
    virtual std::int32_t GetReserved() const;
    // The row's position in the list it was built in.
    virtual std::int32_t GetIndex() const;
    virtual std::int64_t GetOccurTime() const;
    virtual std::int32_t GetUserID() const = 0;
    virtual std::string GetComment() const;
    virtual std::string GetDetailInfo() const;
    virtual LogType::Type GetLogCategory() const = 0;
    virtual std::int32_t GetDeviceCategory() const = 0;
    virtual std::int32_t GetElementType() const = 0;
    virtual std::string GetPictureUrl() const;
    // UTF-8.
    virtual std::string GetStorageServerGUID() const;
    virtual std::int32_t GetStorageServerID() const;

protected:
    explicit CLogSearchData(std::int32_t index);

    std::int32_t m_nReserved = -1;
    std::int32_t m_nIndex;
    std::string m_strRelatedChannelNames;
    std::string m_strUserName;
    std::string m_strDeviceName;
    std::string m_strElementName;
    std::string m_strGroupName;
    std::string m_strComment;
    std::string m_strDetailInfo;
    std::string m_strIconPath;
    std::int32_t m_nElementID = -1;
    std::int32_t m_nVideoFileID = -1;
    std::int32_t m_nPictureFileID = -1;
    std::string m_strPictureUrl;
    std::string m_strStorageServerGUID;
    std::int32_t m_nStorageServerID = 0;
    std::int64_t m_nOccurTime = 0;
};

// A row over one record of the kind Record, whose type code and user it
// reads from the record itself.
template <class Record>
class CRecordLogSearchData : public CLogSearchData
{
public:
    std::int32_t GetLogType() const override { return m_pRecord->LogType; }
    std::int32_t GetUserID() const override { return m_pRecord->UserID; }

protected:
    CRecordLogSearchData(const Record& record, std::int32_t index) : CLogSearchData(index), m_pRecord(&record) {}

    const Record& LogRecord() const { return *m_pRecord; }

private:
    const Record* m_pRecord;
};

class CAlarmLogSearchData : public CRecordLogSearchData<corvane::AlarmLogStruct>
{
public:
    CAlarmLogSearchData(const corvane::AlarmLogStruct& record, std::int32_t index);

    LogType::Type GetLogCategory() const override;
    std::int32_t GetDeviceCategory() const override;
    std::int32_t GetElementType() const override;
};

class COperatorLogSearchData : public CRecordLogSearchData<corvane::OperationLogStruct>
{
public:
    COperatorLogSearchData(const corvane::OperationLogStruct& record, std::int32_t index);

    std::string GetElementName() const override;
    LogType::Type GetLogCategory() const override;
    std::int32_t GetDeviceCategory() const override;
    std::int32_t GetElementType() const override;
};

class CSystemLogSearchData : public CRecordLogSearchData<corvane::SystemLogStruct>
{
public:
    CSystemLogSearchData(const corvane::SystemLogStruct& record, std::int32_t index);

    LogType::Type GetLogCategory() const override;
    std::int32_t GetDeviceCategory() const override;
    std::int32_t GetElementType() const override;
};

// One row per record, alarm records first, then operation, then system
// records, indexed 0, 1, 2 ... in that order. The caller deletes the rows,
// and keeps the three vectors unchanged until it has.
std::vector<CLogSearchData*> BuildLogSearchDataList(const std::vector<corvane::AlarmLogStruct>& alarmLogs,
                                                    const std::vector<corvane::OperationLogStruct>& operationLogs,
                                                    const std::vector<corvane::SystemLogStruct>& systemLogs);
