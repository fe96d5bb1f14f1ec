#pragma once

#include <memory>

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"
#include "ui/MainWindow/Title/Guide/GuideStepPageForm.h"

namespace Corvane {
class CGuideLentPanel;
class CRecordSchedule;
class CResourceMgr;
}  // namespace Corvane

namespace Ui {
using CGuidePageWidgetClass = CGuideStepPageFormClass;
}  // namespace Ui

namespace Corvane {

// Devices, groups and the record schedule. The first two steps borrow the
// main window's device-management panel for the page's whole life (the main
// window shows a screenshot in its place meanwhile) and give it back, on
// the tab it had, when the page is destroyed; the last is a page of its own.
class CGuidePageWidget : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    enum Step
    {
        DeviceStep = 0,
        GroupStep = 1,
        RecordScheduleStep = 2,
    };

    explicit CGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent = nullptr);
    ~CGuidePageWidget() override;

    int GetPageType() const override { return GuidePage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    // Asks to save unsaved record-schedule changes; true.
    bool Finished() override;
    // Asks to save when the record schedule is the inner page shown.
    void PopupSaveInformation();

    int GetStep() const { return m_iStep; }
    CResourceMgr* GetResourceMgr() const;
    const Ui::CGuidePageWidgetClass& GetForm() const { return m_ui; }

private:
    void ShowInnerPage(int index);
    // The buttons every step operation sets alike.
    void ShowStepButtons();

    Ui::CGuidePageWidgetClass m_ui;
    std::unique_ptr<CGuideLentPanel> m_pLentPanel;
    CRecordSchedule* m_pRecordSchedule = nullptr;
    int m_iStep = DeviceStep;
};

}  // namespace Corvane
