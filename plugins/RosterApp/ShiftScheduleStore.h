// Top floor (plugins/): the attendance plug-in's own table of shift schedules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Dataloom/AttendanceManager.h"

namespace Rowkeep {
class CSQLite3Conn;
}

namespace RosterApp {

// The shift schedules, their time frames and the organizations of the
// attendance plug-in, kept in a database file of its own. Shifts share
// their time frames: a frame equal to a stored one is stored once, and the
// limits count distinct frames. A file that cannot be opened or read is left
// as it is: the store then refuses every change and lists nothing. GUI thread.
class CShiftScheduleStore final : public IAttendanceManager, public IOrganizationExManager
{
public:
    static constexpr int kMaxShifts = 64;
    static constexpr int kMaxTimeFrames = 32;
    // The longest shift name, in characters.
    static constexpr int kMaxNameLength = 64;

    explicit CShiftScheduleStore(std::string path);
    ~CShiftScheduleStore() override;
    CShiftScheduleStore(const CShiftScheduleStore&) = delete;
    CShiftScheduleStore& operator=(const CShiftScheduleStore&) = delete;

    // Opens the file, creating the tables and the root organization when
    // they are missing; false, logged, when it cannot.
    bool Open();
    bool IsOpen() const;

    bool IsShiftNameExist(const std::string& name) override;
    // Refuses (kRefused) a record without a name, with a name longer than
    // kMaxNameLength or in use, without time frames, or with a frame whose
    // start is not before its end; then the shift limit, then the frame limit.
    int AddShiftSchedule(const ShiftScheduleStruct* schedule) override;
    void GetRootOrganization(OrganizationStruct& organization) override;

    // Every shift with its frames, in the order they were added.
    std::vector<ShiftScheduleStruct> GetShiftSchedules() const;
    int GetTimeFrameCount() const;

private:
    int StoreShift(const ShiftScheduleStruct& schedule);
    // The stored frame equal to the one given; 0 when there is none.
    long long FindTimeFrame(const ShiftTimeFrameStruct& frame) const;
    int CountRows(const char* table) const;

    const std::string m_strPath;
    std::unique_ptr<Rowkeep::CSQLite3Conn> m_pConn;
};

}  // namespace RosterApp
