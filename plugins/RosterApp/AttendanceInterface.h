// Top floor (plugins/): the attendance page's entry in the main window.
#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace RosterApp {

class CShiftScheduleStore;

// Frame "RosterPlugin", the page the data controller's ShowAttendanceFrame
// brings up. The store must outlive it.
class CAttendanceInterface final : public Corvane::CReportPageDescriptor
{
public:
    explicit CAttendanceInterface(const CShiftScheduleStore& store);
    ~CAttendanceInterface() override;

private:
    QWidget* MakePage() const override;

    const CShiftScheduleStore& m_store;
};

}  // namespace RosterApp
