#pragma once

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"
#include "ui/RecordSchedule/RecordSchedule.h"

namespace Corvane {

// The record-schedule page's entry in the main window: frame "RecordSchedule",
// its names and icons, and the page itself, made when first asked for
// after InitUi.
class CRecordScheduleInterface : public CIdleNamedPage<>
{
public:
    CRecordScheduleInterface();
    ~CRecordScheduleInterface() override;
    CRecordScheduleInterface(const CRecordScheduleInterface&) = delete;
    CRecordScheduleInterface& operator=(const CRecordScheduleInterface&) = delete;

    // Null before InitUi; the first call after it makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    void UpdateAfterSwitchUser() override;
    // The page asks about unsaved changes; the answer is always false.
    bool IsWorking() const override;

private:
    CRecordSchedule* View() const;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
