#pragma once

#include "ui/MainWindow/FirstViewPage.h"
#include "ui/RecordSchedule/RecordSchedule.h"

namespace Corvane {

// The record-schedule page's entry in the main window: frame "RecordSchedule",
// its names and icons, and the page itself, made when first asked for
// after InitUi.
class CRecordScheduleInterface : public CFirstViewPage
{
public:
    CRecordScheduleInterface();
    ~CRecordScheduleInterface() override;

    // The page asks about unsaved changes; the answer is always false.
    bool IsWorking() const override;

private:
    CRecordSchedule* View() const;
};

}  // namespace Corvane
