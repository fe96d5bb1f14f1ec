#pragma once

#include <QStringList>
#include <QTime>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "Dataloom/AttendanceManager.h"
#include "ui/MainWindow/Title/Guide/AttendanceGuideForm.h"

namespace Corvane {

// The attendance wizard: a welcome page, then "Create shift schedule",
// "Shift settings", "Configure attendance parameters" and "Finished". Next
// checks the step; nothing is written until the finish page's "Attendance"
// link creates the one shift schedule through the attendance manager. The
// dialog ends accepted when the schedule was made (or there is no manager to
// make it), rejected when the manager refused or the operator closed it.
// GUI thread.
class CAttendanceGuide : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CAttendanceGuide(QWidget* parent);
    ~CAttendanceGuide() override;

    const Ui_CAttendanceGuideClass& GetForm() const { return m_ui; }
    int GetCurrentStep() const { return m_iCurStep; }
    int GetArrangeType() const { return m_iArrangeType; }
    const ShiftScheduleStruct& GetSchedule() const { return m_stSchedule; }
    // The minutes from b to a, negative when a is earlier; no wrap past midnight.
    static int GetSubtract(const QTime& a, const QTime& b);

private slots:
    void OnPrevious();
    void OnNext();
    void OnHome();
    void OnOpenAttendance();
    void OnRefreshUI();

private:
    void InitSetpUI();
    void InitAttdanceGuideUI();
    void InitHomeGuideUI();
    void InitFinishUI();
    void InitFirstSetpUI();
    void InitThirdSetpUI();
    bool SetCurrentStep(int delta);
    // 0 when the current step may be left by Next, -1 when not (reported).
    int CheckUI();
    int CheckFirstSetp();
    int CheckSecondSetp();
    int CheckThirdSetp();
    void SetArrrangeClass(int type);
    // The third page's windows proposed for the stored times of the type.
    void FillDefaultWindows(int type);
    std::vector<ShiftTimeFrameStruct> BuildTimeFrames() const;
    // Focus and the message at the widget; always -1.
    int Report(QWidget* at, const QString& message);
    // A schedule the attendance module refused, told; the wizard goes back
    // to where the entries can be changed, all of them kept.
    void ReportRefusal(int result);
    QFont TitleFont(int pixelSize) const;

    QStringList m_strListStepNames;
    int m_iStepCount = 0;
    Ui_CAttendanceGuideClass m_ui;
    int m_iCurStep = 0;
    int m_iArrangeType = 0;
    QString m_strShiftName;
    IAttendanceManager* m_pAttendanceManager = nullptr;
    QTime m_tmMorningStart;
    QTime m_tmMorningEnd;
    QTime m_tmAfternoonStart;
    QTime m_tmAfternoonEnd;
    QTime m_tmDayStart;
    QTime m_tmDayEnd;
    int m_iAppliedType = 0;
    ShiftScheduleStruct m_stSchedule;
};

// Runs the wizard over parent once the operator's attendance configuration
// right is confirmed (the wizard makes a shift schedule); true when it ended
// accepted.
bool RunAttendanceGuide(QWidget* parent);

}  // namespace Corvane
