#pragma once

#include <cstdint>

#include "NuvexSDK/LogRecords.h"

// Searches of a device's own log: open a search, ask for its entries one at a
// time until the status says there are no more, close it. Journalled in the
// simulated site and failing as a test scripts it, like every SDK call.

// Selection modes of a log search.
constexpr int NVX_LOG_SELECT_ALL = 0;
constexpr int NVX_LOG_SELECT_BY_TYPE = 1;
constexpr int NVX_LOG_SELECT_BY_TIME = 2;
constexpr int NVX_LOG_SELECT_BY_TYPE_AND_TIME = 3;

// Statuses of the next-entry calls; -1 when the call itself fails (unknown
// handle, scripted failure), with the code in NVX_GetLastError.
constexpr int NVX_LOG_FOUND = 1000;      // the record holds the next entry
constexpr int NVX_LOG_NO_MORE = 1001;    // the search has handed out every entry
constexpr int NVX_LOG_SEARCHING = 1002;  // the device is still searching: ask again shortly
constexpr int NVX_LOG_EXCEPTION = 1003;  // the device gave up the search

// A recorder's or camera's log. Types 0 stand for any; start and end (device
// time, both inclusive) are needed for the modes that select by time. A
// device keeps two logs: logSet 0 its main log, 1 the entries it keeps apart.
// The search's handle, or -1.
int NVX_FindDVRLog_V30(int loginID, int selectMode, std::uint32_t majorType, std::uint32_t minorType,
                       const NVX_TIME* start, const NVX_TIME* end, int logSet);
int NVX_FindNextLog_V30(int searchHandle, NVX_LOG_V30* record);
bool NVX_FindLogClose_V30(int searchHandle);

// An alarm host's log, selected as the query says (its types 0 for any).
int NVX_FindAlarmHostLog(int loginID, int selectMode, const NVX_ALARMHOST_LOG_QUERY* query);
int NVX_FindNextAlarmHostLog(int searchHandle, tagNVX_ALARMHOST_LOG_RET* record);
bool NVX_FindAlarmHostLogClose(int searchHandle);

// A matrix's log, selected like a recorder's and narrowed by the platform
// condition (null for none); closed with NVX_FindLogClose_V30.
int NVX_FindDVRLog_Matrix(int loginID, int selectMode, std::uint32_t majorType, std::uint32_t minorType,
                          const tagVEDIOPLATLOG* condition, const NVX_TIME* start, const NVX_TIME* end);
int NVX_FindNextLog_MATRIX(int searchHandle, NVX_LOG_MATRIX* record);
