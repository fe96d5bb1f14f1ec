#include "RosterApp/ShiftScheduleStore.h"

#include <QString>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Log.h"
#include "logical/Common/PrivateFiles.h"

namespace RosterApp {

namespace {

const char kLogger[] = "RosterApp";

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS RosterShift(ID INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE,"
    " MustClockIn INTEGER NOT NULL, MustClockOut INTEGER NOT NULL, DefaultForAll INTEGER NOT NULL,"
    " LateMinutes INTEGER NOT NULL, EarlyMinutes INTEGER NOT NULL, Text TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS RosterTimeFrame(ID INTEGER PRIMARY KEY, SignInBefore INTEGER NOT NULL,"
    " SignInAfter INTEGER NOT NULL, SignOutBefore INTEGER NOT NULL, SignOutAfter INTEGER NOT NULL,"
    " StartMs INTEGER NOT NULL, EndMs INTEGER NOT NULL, Text TEXT NOT NULL, Name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS RosterShiftFrame(ShiftID INTEGER NOT NULL, Ordinal INTEGER NOT NULL,"
    " FrameID INTEGER NOT NULL, PRIMARY KEY(ShiftID, Ordinal));"
    "CREATE TABLE IF NOT EXISTS RosterOrganization(ID INTEGER PRIMARY KEY, Name TEXT NOT NULL,"
    " Code TEXT NOT NULL, Description TEXT NOT NULL, ParentID INTEGER NOT NULL);"
    "INSERT INTO RosterOrganization(ID, Name, Code, Description, ParentID)"
    " SELECT 0, 'Head Office', '', '', -1 WHERE NOT EXISTS (SELECT 1 FROM RosterOrganization);";

const char kFrameColumns[] = "SignInBefore, SignInAfter, SignOutBefore, SignOutAfter, StartMs, EndMs, Text, Name";

Rowkeep::CSQLite3Params FrameParams(const ShiftTimeFrameStruct& frame)
{
    return {frame.iSignInBefore,
            frame.iSignInAfter,
            frame.iSignOutBefore,
            frame.iSignOutAfter,
            frame.tmStart.msecsSinceStartOfDay(),
            frame.tmEnd.msecsSinceStartOfDay(),
            frame.strText.str(),
            frame.strName.str()};
}

bool IsNameAcceptable(const std::string& name)
{
    const int length = QString::fromStdString(name).toUcs4().size();
    return length > 0 && length <= CShiftScheduleStore::kMaxNameLength;
}

bool IsFrameAcceptable(const ShiftTimeFrameStruct& frame)
{
    return frame.tmStart.isValid() && frame.tmEnd.isValid() && frame.tmStart < frame.tmEnd;
}

}  // namespace

CShiftScheduleStore::CShiftScheduleStore(std::string path) : m_strPath(std::move(path)) {}

CShiftScheduleStore::~CShiftScheduleStore() = default;

bool CShiftScheduleStore::Open()
{
    auto conn = std::make_unique<Rowkeep::CSQLite3Conn>();
    // The organisation's people and their shifts are theirs to see alone.
    corvane::PrivateFiles::PrepareDatabase(QString::fromStdString(m_strPath));
    try {
        conn->Open(m_strPath, false, std::string());
        conn->ExecuteScript(kSchema);
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "The shift schedules in %s cannot be opened: %s", m_strPath.c_str(),
                          error.Message().c_str());
        return false;
    }
    m_pConn = std::move(conn);
    return true;
}

bool CShiftScheduleStore::IsOpen() const
{
    return m_pConn != nullptr;
}

bool CShiftScheduleStore::IsShiftNameExist(const std::string& name)
{
    if (!m_pConn)
        return false;
    Rowkeep::CSQLite3Recordset rs;
    try {
        m_pConn->Execute("SELECT COUNT(*) FROM RosterShift WHERE Name = ?", {name}, rs);
        return rs.GetInt(0) > 0;
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "The shift names cannot be read: %s", error.Message().c_str());
        return false;
    }
}

int CShiftScheduleStore::AddShiftSchedule(const ShiftScheduleStruct* schedule)
{
    if (!m_pConn || !schedule)
        return kRefused;
    const std::string name = schedule->strName.str();
    if (!IsNameAcceptable(name) || schedule->vecTimeFrames.empty()) {
        FOUNDRY_LOG_ERROR(kLogger, "A shift without a name of 1 to %d characters or without time frames is refused.",
                          kMaxNameLength);
        return kRefused;
    }
    for (const ShiftTimeFrameStruct& frame : schedule->vecTimeFrames) {
        if (!IsFrameAcceptable(frame)) {
            FOUNDRY_LOG_ERROR(kLogger, "Shift %s is refused: a time frame does not start before it ends.",
                              name.c_str());
            return kRefused;
        }
    }
    if (IsShiftNameExist(name))
        return kRefused;
    if (!m_pConn->Begin())
        return kRefused;
    try {
        const int result = StoreShift(*schedule);
        if (result == kAdded && m_pConn->Commit())
            return kAdded;
        m_pConn->Rollback();
        return result == kAdded ? kRefused : result;
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "Shift %s cannot be stored: %s", name.c_str(), error.Message().c_str());
        m_pConn->Rollback();
        return kRefused;
    }
}

int CShiftScheduleStore::StoreShift(const ShiftScheduleStruct& schedule)
{
    if (CountRows("RosterShift") >= kMaxShifts)
        return kShiftLimit;
    std::vector<long long> frameIDs;
    int newFrames = 0;
    for (const ShiftTimeFrameStruct& frame : schedule.vecTimeFrames) {
        frameIDs.push_back(FindTimeFrame(frame));
        newFrames += frameIDs.back() == 0 ? 1 : 0;
    }
    if (CountRows("RosterTimeFrame") + newFrames > kMaxTimeFrames)
        return kTimeFrameLimit;
    m_pConn->Execute(
        "INSERT INTO RosterShift(Name, MustClockIn, MustClockOut, DefaultForAll, LateMinutes,"
        " EarlyMinutes, Text) VALUES(?, ?, ?, ?, ?, ?, ?)",
        {schedule.strName.str(), schedule.bMustClockIn, schedule.bMustClockOut, schedule.bDefaultForAllDepartments,
         schedule.iLateMinutes, schedule.iEarlyMinutes, schedule.strText.str()});
    const long long shiftID = m_pConn->LastInsertRowID();
    for (std::size_t i = 0; i < frameIDs.size(); ++i) {
        if (frameIDs[i] == 0) {
            m_pConn->Execute(
                std::string("INSERT INTO RosterTimeFrame(") + kFrameColumns + ") VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                FrameParams(schedule.vecTimeFrames[i]));
            frameIDs[i] = m_pConn->LastInsertRowID();
        }
        m_pConn->Execute("INSERT INTO RosterShiftFrame(ShiftID, Ordinal, FrameID) VALUES(?, ?, ?)",
                         {shiftID, static_cast<long long>(i), frameIDs[i]});
    }
    return kAdded;
}

long long CShiftScheduleStore::FindTimeFrame(const ShiftTimeFrameStruct& frame) const
{
    Rowkeep::CSQLite3Recordset rs;
    m_pConn->Execute(
        "SELECT ID FROM RosterTimeFrame WHERE SignInBefore = ? AND SignInAfter = ? AND"
        " SignOutBefore = ? AND SignOutAfter = ? AND StartMs = ? AND EndMs = ? AND Text = ? AND"
        " Name = ?",
        FrameParams(frame), rs);
    return rs.IsEOF() ? 0 : rs.GetInt64(0);
}

int CShiftScheduleStore::CountRows(const char* table) const
{
    Rowkeep::CSQLite3Recordset rs;
    m_pConn->Execute(std::string("SELECT COUNT(*) FROM ") + table, rs);
    return rs.GetInt(0);
}

int CShiftScheduleStore::GetTimeFrameCount() const
{
    if (!m_pConn)
        return 0;
    try {
        return CountRows("RosterTimeFrame");
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "The time frames cannot be counted: %s", error.Message().c_str());
        return 0;
    }
}

void CShiftScheduleStore::GetRootOrganization(OrganizationStruct& organization)
{
    if (!m_pConn)
        return;
    Rowkeep::CSQLite3Recordset rs;
    try {
        m_pConn->Execute(
            "SELECT ID, Name, Code, Description, ParentID FROM RosterOrganization WHERE ParentID = -1"
            " ORDER BY ID LIMIT 1",
            rs);
        if (rs.IsEOF())
            return;
        organization.iID = rs.GetInt(0);
        organization.strName = rs.GetString(1);
        organization.strCode = rs.GetString(2);
        organization.strDescription = rs.GetString(3);
        organization.iParentID = rs.GetInt(4);
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "The root organization cannot be read: %s", error.Message().c_str());
    }
}

std::vector<ShiftScheduleStruct> CShiftScheduleStore::GetShiftSchedules() const
{
    std::vector<ShiftScheduleStruct> schedules;
    if (!m_pConn)
        return schedules;
    Rowkeep::CSQLite3Recordset shifts;
    Rowkeep::CSQLite3Recordset frames;
    try {
        m_pConn->Execute(
            "SELECT ID, Name, MustClockIn, MustClockOut, DefaultForAll, LateMinutes, EarlyMinutes, Text"
            " FROM RosterShift ORDER BY ID",
            shifts);
        for (; !shifts.IsEOF(); shifts.Next()) {
            ShiftScheduleStruct schedule;
            schedule.strName = shifts.GetString(1);
            schedule.bMustClockIn = shifts.GetInt(2) != 0;
            schedule.bMustClockOut = shifts.GetInt(3) != 0;
            schedule.bDefaultForAllDepartments = shifts.GetInt(4) != 0;
            schedule.iLateMinutes = shifts.GetInt(5);
            schedule.iEarlyMinutes = shifts.GetInt(6);
            schedule.strText = shifts.GetString(7);
            m_pConn->Execute(std::string("SELECT ") + kFrameColumns +
                                 " FROM RosterShiftFrame JOIN RosterTimeFrame ON FrameID = RosterTimeFrame.ID"
                                 " WHERE ShiftID = ? ORDER BY Ordinal",
                             {shifts.GetInt64(0)}, frames);
            for (; !frames.IsEOF(); frames.Next()) {
                ShiftTimeFrameStruct frame;
                frame.iSignInBefore = frames.GetInt(0);
                frame.iSignInAfter = frames.GetInt(1);
                frame.iSignOutBefore = frames.GetInt(2);
                frame.iSignOutAfter = frames.GetInt(3);
                frame.tmStart = QTime::fromMSecsSinceStartOfDay(frames.GetInt(4));
                frame.tmEnd = QTime::fromMSecsSinceStartOfDay(frames.GetInt(5));
                frame.strText = frames.GetString(6);
                frame.strName = frames.GetString(7);
                schedule.vecTimeFrames.push_back(std::move(frame));
            }
            schedules.push_back(std::move(schedule));
        }
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "The shift schedules cannot be read: %s", error.Message().c_str());
        schedules.clear();
    }
    return schedules;
}

}  // namespace RosterApp
