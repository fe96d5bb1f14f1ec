#include "NuvexSDK/LogSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/DeviceTime.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

// The searches themselves run in the site's device logs; these calls check
// their arguments, journal them and copy each entry into the caller's record.
namespace nvx::logsearch {
namespace {

using details::BeginCall;
using details::DeviceTime;
using details::Fail;
using details::PointerText;
using details::Seconds;

int FailSearch(std::uint32_t code)
{
    Fail(code);
    return -1;
}

std::string TimeText(const NVX_TIME* time)
{
    if (!time)
        return "null";
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", int(time->dwYear), int(time->dwMonth),
                  int(time->dwDay), int(time->dwHour), int(time->dwMinute), int(time->dwSecond));
    return text;
}

// Fills the field with the text's first bytes; a text that fills the field
// whole ends without a NUL when the field allows that.
template <std::size_t N>
std::size_t PutText(char (&field)[N], const std::string& text, bool terminated)
{
    const std::size_t length = std::min(text.size(), terminated ? N - 1 : N);
    std::memcpy(field, text.data(), length);
    if (length < N)
        field[length] = '\0';
    return length;
}

// Opens a search of the device logged in under loginID, or fails.
int Open(int loginID, int selectMode, const NVX_TIME* start, const NVX_TIME* end, simsite::DeviceLogQuery query)
{
    if (selectMode < NVX_LOG_SELECT_ALL || selectMode > NVX_LOG_SELECT_BY_TYPE_AND_TIME)
        return FailSearch(NVX_ERR_PARAMETER);
    query.byType = selectMode == NVX_LOG_SELECT_BY_TYPE || selectMode == NVX_LOG_SELECT_BY_TYPE_AND_TIME;
    query.byTime = selectMode == NVX_LOG_SELECT_BY_TIME || selectMode == NVX_LOG_SELECT_BY_TYPE_AND_TIME;
    if (query.byTime && (!start || !end))
        return FailSearch(NVX_ERR_PARAMETER);
    if (query.byTime) {
        query.begin = Seconds(*start);
        query.end = Seconds(*end);
    }
    simsite::CSite* site = simsite::CSite::Instance();
    const std::optional<simsite::DeviceInfo> device = site->FindDevice(loginID);
    if (!device)
        return FailSearch(NVX_ERR_UNKNOWN_LOGIN);
    return site->Logs().OpenSearch(device->guid, query);
}

// The next answer of the search: NVX_LOG_FOUND with the entry, another
// status, or -1 for an unknown handle.
int Next(int searchHandle, simsite::DeviceLogEntry& entry)
{
    const std::optional<simsite::LogAnswer> answer = simsite::CSite::Instance()->Logs().Next(searchHandle, entry);
    if (!answer)
        return FailSearch(NVX_ERR_PARAMETER);
    switch (*answer) {
        case simsite::LogAnswer::Entry:
            return NVX_LOG_FOUND;
        case simsite::LogAnswer::Searching:
            return NVX_LOG_SEARCHING;
        case simsite::LogAnswer::NoMore:
            break;
    }
    return NVX_LOG_NO_MORE;
}

bool Close(int searchHandle)
{
    return simsite::CSite::Instance()->Logs().CloseSearch(searchHandle) || Fail(NVX_ERR_PARAMETER);
}

// The fields a recorder's entry and a matrix entry share, from the time to
// the channel. Only the fixed fields are cleared: the description is read up
// to its NUL, and clearing 12 KB an entry would cost more than the search.
template <class Record>
void FillOperatorFields(const simsite::DeviceLogEntry& entry, Record& record)
{
    std::memset(&record, 0, offsetof(Record, sInfo));
    record.strLogTime = DeviceTime(entry.time);
    record.dwMajorType = entry.majorType;
    record.dwMinorType = entry.minorType;
    PutText(record.sPanelUser, entry.localOperator, false);
    PutText(record.sNetUser, entry.remoteOperator, false);
    PutText(record.sRemoteHostIPv4, entry.ipv4, false);
    PutText(record.sRemoteHostIPv6, entry.ipv6, true);
    record.dwChannel = entry.channel;
}

void FillRecord(const simsite::DeviceLogEntry& entry, NVX_LOG_V30& record)
{
    FillOperatorFields(entry, record);
    record.dwAlarmInPort = entry.alarmInput;
    record.dwInfoLen = std::uint32_t(PutText(record.sInfo, entry.description, true));
}

void FillRecord(const simsite::DeviceLogEntry& entry, tagNVX_ALARMHOST_LOG_RET& record)
{
    std::memset(&record, 0, offsetof(tagNVX_ALARMHOST_LOG_RET, sInfo));
    record.struLogTime = DeviceTime(entry.time);
    PutText(record.sUserName, entry.remoteOperator, false);
    PutText(record.sIPv4, entry.ipv4, false);
    PutText(record.sIPv6, entry.ipv6, true);
    record.wMajorType = std::uint16_t(entry.majorType);
    record.wMinorType = std::uint16_t(entry.minorType);
    record.wParam = std::uint16_t(entry.parameter);
    record.dwInfoLen = std::uint32_t(PutText(record.sInfo, entry.description, true));
}

void FillRecord(const simsite::DeviceLogEntry& entry, NVX_LOG_MATRIX& record)
{
    FillOperatorFields(entry, record);
    PutText(record.sInfo, entry.description, true);
}

template <class Record>
int NextRecord(const char* function, int searchHandle, Record* record)
{
    if (!BeginCall(function, {std::to_string(searchHandle), PointerText(record)}))
        return -1;
    if (!record)
        return FailSearch(NVX_ERR_PARAMETER);
    simsite::DeviceLogEntry entry;
    const int status = Next(searchHandle, entry);
    if (status == NVX_LOG_FOUND)
        FillRecord(entry, *record);
    return status;
}

}  // namespace
}  // namespace nvx::logsearch

int NVX_FindDVRLog_V30(int loginID, int selectMode, std::uint32_t majorType, std::uint32_t minorType,
                       const NVX_TIME* start, const NVX_TIME* end, int logSet)
{
    using namespace nvx::logsearch;
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(selectMode), std::to_string(majorType),
                              std::to_string(minorType), TimeText(start), TimeText(end), std::to_string(logSet)})) {
        return -1;
    }
    if (logSet != 0 && logSet != 1)
        return FailSearch(NVX_ERR_PARAMETER);
    simsite::DeviceLogQuery query;
    query.majorType = int(majorType);
    query.minorType = int(minorType);
    query.logSet = logSet;
    return Open(loginID, selectMode, start, end, query);
}

int NVX_FindNextLog_V30(int searchHandle, NVX_LOG_V30* record)
{
    return nvx::logsearch::NextRecord(__func__, searchHandle, record);
}

bool NVX_FindLogClose_V30(int searchHandle)
{
    using namespace nvx::logsearch;
    return BeginCall(__func__, {std::to_string(searchHandle)}) && Close(searchHandle);
}

// An alarm host keeps one log: both sets of entries are searched.
int NVX_FindAlarmHostLog(int loginID, int selectMode, const NVX_ALARMHOST_LOG_QUERY* query)
{
    using namespace nvx::logsearch;
    std::vector<std::string> arguments = {std::to_string(loginID), std::to_string(selectMode)};
    if (query) {
        arguments.insert(arguments.end(), {std::to_string(query->wMajorType), std::to_string(query->wMinorType),
                                           TimeText(&query->struStartTime), TimeText(&query->struEndTime)});
    } else {
        arguments.push_back("null");
    }
    if (!BeginCall(__func__, std::move(arguments)))
        return -1;
    if (!query)
        return FailSearch(NVX_ERR_PARAMETER);
    simsite::DeviceLogQuery selection;
    selection.majorType = query->wMajorType;
    selection.minorType = query->wMinorType;
    selection.logSet = -1;
    return Open(loginID, selectMode, &query->struStartTime, &query->struEndTime, selection);
}

int NVX_FindNextAlarmHostLog(int searchHandle, tagNVX_ALARMHOST_LOG_RET* record)
{
    return nvx::logsearch::NextRecord(__func__, searchHandle, record);
}

bool NVX_FindAlarmHostLogClose(int searchHandle)
{
    using namespace nvx::logsearch;
    return BeginCall(__func__, {std::to_string(searchHandle)}) && Close(searchHandle);
}

// A matrix keeps one log: both sets of entries are searched.
int NVX_FindDVRLog_Matrix(int loginID, int selectMode, std::uint32_t majorType, std::uint32_t minorType,
                          const tagVEDIOPLATLOG* condition, const NVX_TIME* start, const NVX_TIME* end)
{
    using namespace nvx::logsearch;
    const std::string where = condition ? std::to_string(condition->bySearchCondition) + "/" +
                                              std::to_string(condition->byDevSequence)
                                        : "null";
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(selectMode), std::to_string(majorType),
                              std::to_string(minorType), where, TimeText(start), TimeText(end)})) {
        return -1;
    }
    simsite::DeviceLogQuery query;
    query.majorType = int(majorType);
    query.minorType = int(minorType);
    query.logSet = -1;
    return Open(loginID, selectMode, start, end, query);
}

int NVX_FindNextLog_MATRIX(int searchHandle, NVX_LOG_MATRIX* record)
{
    return nvx::logsearch::NextRecord(__func__, searchHandle, record);
}
