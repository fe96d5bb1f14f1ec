#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "NuvexSDK/AlarmHostRecords.h"
#include "NuvexSDK/AlarmRecords.h"
#include "NuvexSDK/Alarmer.h"

namespace corvane::test {

// A device report as an alarm callback read it, with the fields of the
// device records decoded: the flags and disks that are not zero, by index.
struct ReceivedReport
{
    int command = 0;
    int loginID = -1;
    unsigned int length = 0;
    std::int32_t alarmType = -1;
    std::int32_t alarmInput = -1;    // 0x1100 and 0x4000
    std::uint32_t count = 0;         // 0x4007
    std::vector<std::pair<std::size_t, int>> channelFlags;
    std::vector<std::pair<std::size_t, int>> diskFlags;
    std::vector<std::uint32_t> list;  // 0x4007, read through the record's pointer
    std::string cidCode;              // 0x1127
};

// Records what the alarm callback is handed; its address is the user pointer.
class CReportRecorder
{
public:
    static void CallBack(int command, void* alarmer, char* report, unsigned int length, void* user)
    {
        ReceivedReport received = Decode(command, report, length);
        received.loginID = static_cast<NVX_ALARMER*>(alarmer)->loginID;
        auto* recorder = static_cast<CReportRecorder*>(user);
        std::lock_guard<std::mutex> lock(recorder->m_mutex);
        recorder->m_vecReports.push_back(std::move(received));
    }

    std::vector<ReceivedReport> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_vecReports, {});
    }

    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecReports.size();
    }

private:
    template <class Flag, std::size_t N>
    static std::vector<std::pair<std::size_t, int>> NonZero(const Flag (&flags)[N])
    {
        std::vector<std::pair<std::size_t, int>> set;
        for (std::size_t i = 0; i < N; ++i) {
            if (flags[i] != 0)
                set.emplace_back(i, static_cast<int>(flags[i]));
        }
        return set;
    }

    // A record is read only when the report is long enough to hold it.
    template <class Record>
    static bool Read(const char* report, unsigned int length, Record& record)
    {
        if (length < sizeof record)
            return false;
        std::memcpy(&record, report, sizeof record);
        return true;
    }

    static ReceivedReport Decode(int command, const char* report, unsigned int length)
    {
        ReceivedReport received;
        received.command = command;
        received.length = length;
        if (NVX_ALARMINFO info{}; command == 0x1100 && Read(report, length, info)) {
            received.alarmType = info.dwAlarmType;
            received.alarmInput = info.dwAlarmInputNumber;
            received.channelFlags = NonZero(info.dwChannel);
            received.diskFlags = NonZero(info.dwDiskNumber);
        } else if (NVX_ALARMINFO_V30 v30{}; command == 0x4000 && Read(report, length, v30)) {
            received.alarmType = v30.dwAlarmType;
            received.alarmInput = v30.dwAlarmInputNumber;
            received.channelFlags = NonZero(v30.byChannel);
            received.diskFlags = NonZero(v30.byDiskNumber);
        } else if (tagNVX_CID_ALARM cid{}; command == 0x1127 && Read(report, length, cid)) {
            received.cidCode.assign(cid.sCIDCode, sizeof cid.sCIDCode);
        } else if (command == 0x4007 && report && length >= kAlarmInfoV40FixedLength) {
            // The record is handed over whole, whatever the length says.
            NVX_ALARMINFO_V40 v40{};
            std::memcpy(&v40, report, sizeof v40);
            received.alarmType = v40.dwAlarmType;
            received.count = v40.dwCount;
            received.list.resize((length - kAlarmInfoV40FixedLength) / sizeof(std::uint32_t));
            if (v40.pAlarmData)
                std::memcpy(received.list.data(), v40.pAlarmData, received.list.size() * sizeof(std::uint32_t));
        }
        return received;
    }

    std::mutex m_mutex;
    std::vector<ReceivedReport> m_vecReports;
};

}  // namespace corvane::test
