#pragma once

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"
#include "ui/MainWindow/Title/Guide/GuidePageWidget.h"

namespace Corvane {

class CRecordSchedule;

// The recorder edition's steps: the recorder's disks, its IP channels and
// the record schedule, each a page of its own built for the guide; the
// inner page shown is the step.
class CGuidePageWidgetStornix : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    explicit CGuidePageWidgetStornix(Ui::CGuideDialogClass* form, QWidget* parent = nullptr);

    int GetPageType() const override { return GuidePage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    // Asks to save unsaved record-schedule changes; true.
    bool Finished() override;
    // Asks to save when the record schedule is the inner page shown.
    void PopupSaveInformation();

    const Ui::CGuidePageWidgetClass& GetForm() const { return m_ui; }

private:
    // Shows the inner page and the buttons every step operation sets.
    void ShowStep(int index);

    Ui::CGuidePageWidgetClass m_ui;
    CRecordSchedule* m_pRecordSchedule = nullptr;
};

}  // namespace Corvane
