// The attendance module's records and managers as the client reaches them
// through the data controller; the attendance plug-in implements them. The
// records cross into the plug-in by address, so their layout is fixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QTime>

// A UTF-8 text of the attendance records. The records' texts are 24 bytes
// wide, which this platform's std::string is not, so the bytes are held in
// a vector (no terminator) and handed out as std::string.
class AttendanceText
{
public:
    AttendanceText() = default;
    AttendanceText(const std::string& text) : m_bytes(text.begin(), text.end()) {}
    AttendanceText(const char* text) : AttendanceText(std::string(text)) {}

    std::string str() const { return std::string(m_bytes.begin(), m_bytes.end()); }
    bool empty() const { return m_bytes.empty(); }
    bool operator==(const AttendanceText& other) const { return m_bytes == other.m_bytes; }

private:
    std::vector<char> m_bytes;
};

// One time frame of a shift: its start and end and, in minutes, how long
// before and after them the sign-in and sign-out windows are open.
struct ShiftTimeFrameStruct
{
    std::int32_t iSignInBefore = 0;
    std::int32_t iSignInAfter = 0;
    std::int32_t iSignOutBefore = 0;
    std::int32_t iSignOutAfter = 0;
    QTime tmStart;
    QTime tmEnd;
    AttendanceText strText;
    AttendanceText strName;
};
static_assert(sizeof(ShiftTimeFrameStruct) == 72, "the attendance module's time-frame record is 72 bytes");

// One shift schedule.
struct ShiftScheduleStruct
{
    bool bMustClockIn = true;
    bool bMustClockOut = true;
    bool bDefaultForAllDepartments = false;
    std::int32_t iLateMinutes = 0;
    std::int32_t iEarlyMinutes = 0;
    AttendanceText strName;
    std::vector<ShiftTimeFrameStruct> vecTimeFrames;
    AttendanceText strText;
};
static_assert(sizeof(ShiftScheduleStruct) == 88, "the attendance module's shift record is 88 bytes");

// One organization of the attendance module; the first text is its name,
// empty when there is none.
struct OrganizationStruct
{
    AttendanceText strName;
    AttendanceText strCode;
    AttendanceText strDescription;
    std::int32_t iID = 0;
    std::int32_t iParentID = -1;
};
static_assert(sizeof(OrganizationStruct) == 80, "the attendance module's organization record is 80 bytes");

// The shift schedules of the attendance module. GUI thread.
class IAttendanceManager
{
public:
    // What AddShiftSchedule answers.
    enum AddResult : int
    {
        kAdded = 0,
        kTimeFrameLimit = 1,
        kShiftLimit = 2,
        // Not stored: a bad record, a name in use or a store that failed.
        kRefused = 3,
    };

    virtual ~IAttendanceManager() = default;
    virtual bool IsShiftNameExist(const std::string& name) = 0;
    virtual int AddShiftSchedule(const ShiftScheduleStruct* schedule) = 0;
};

// The organizations of the attendance module. GUI thread.
class IOrganizationExManager
{
public:
    virtual ~IOrganizationExManager() = default;
    // Fills the record with the root organization; leaves it as it is
    // when there is none.
    virtual void GetRootOrganization(OrganizationStruct& organization) = 0;
};
