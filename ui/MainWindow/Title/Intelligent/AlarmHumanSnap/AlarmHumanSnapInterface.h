#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The target-capture alarm page's entry in the main window: frame
// "AlarmHumanSnap" and a CAlarmHumanSnapDlg made when the page is
// first asked for after InitUi. The page shows alarms from the opening of its tab until the tab
// closes, and holds the tab open while it shows live video. Created by its
// application plug-in.
class CAlarmHumanSnapInterface final : public CReportPageDescriptor
{
public:
    CAlarmHumanSnapInterface();
    ~CAlarmHumanSnapInterface() override;

    // Switches the page's alarm display on; true, page or not.
    bool ShowView() override;
    // Switches the alarm display off, then closes the live views.
    void HideView() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
