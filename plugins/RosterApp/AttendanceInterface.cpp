#include "RosterApp/AttendanceInterface.h"

#include <QCoreApplication>

#include "RosterApp/AttendancePage.h"

namespace RosterApp {

namespace {

const Corvane::PageTexts kAttendancePage{
    "RosterPlugin",
    "CAttendanceInterface",
    QT_TRANSLATE_NOOP("CAttendanceInterface", "Time and Attendance"),
    QT_TRANSLATE_NOOP("CAttendanceInterface", "Shift schedules of the attendance module."),
    ":/Corvane/ControlPanel/Images/ControlPanel/AttendanceManagement.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/AttendanceManagement.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/AttendanceManagement.png"};

}  // namespace

CAttendanceInterface::CAttendanceInterface(const CShiftScheduleStore& store)
    : CReportPageDescriptor(kAttendancePage), m_store(store)
{
}

CAttendanceInterface::~CAttendanceInterface() = default;

QWidget* CAttendanceInterface::MakePage() const
{
    return new CAttendancePage(m_store);
}

}  // namespace RosterApp
