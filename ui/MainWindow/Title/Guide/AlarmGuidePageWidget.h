#pragma once

#include <memory>

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"
#include "ui/MainWindow/Title/Guide/GuideStepPageForm.h"

namespace Corvane {
class CCurDealAlarm;
class CDevConfigWidget;
class CGuideLentPanel;
class CResourceMgr;
}  // namespace Corvane

namespace Ui {
using CAlarmGuidePageWidgetClass = CGuideStepPageFormClass;
}  // namespace Ui

namespace Corvane {

// "Add Device" on the main window's device-management panel, borrowed for
// the page's whole life; "Device Settings" once an online security control
// panel is selected; "Completed" with the link to the real-time alarms.
// The panel goes back, on the tab it had, when the page is destroyed.
class CAlarmGuidePageWidget : public CAbstractPageWidget, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    enum Step
    {
        AddDeviceStep = 0,
        DeviceSettingsStep = 1,
        CompletedStep = 2,
    };

    explicit CAlarmGuidePageWidget(Ui::CGuideDialogClass* form, QWidget* parent = nullptr);
    ~CAlarmGuidePageWidget() override;

    int GetPageType() const override { return GuidePage; }
    void Home() override;
    void Previous() override;
    void Next() override;
    // Always true: the wizard writes nothing itself.
    bool Finished() override;
    void PopupSaveInformation() {}

    int GetStep() const { return m_iCurrentStep; }
    CResourceMgr* GetResourceMgr() const;
    CDevConfigWidget* GetDevConfigWidget() const { return m_pDevConfigWidget; }
    CCurDealAlarm* GetCurDealAlarm() const { return m_pCurDealAlarm; }
    const Ui::CAlarmGuidePageWidgetClass& GetForm() const { return m_ui; }

private:
    // Step 0's check; false (told to the operator) when no online security
    // control panel is selected.
    bool TakeSelectedPanel();
    void ShowStepButtons();
    void ShowInner(QWidget* page);

    Ui::CAlarmGuidePageWidgetClass m_ui;
    std::unique_ptr<CGuideLentPanel> m_pLentPanel;
    CDevConfigWidget* m_pDevConfigWidget = nullptr;
    CCurDealAlarm* m_pCurDealAlarm = nullptr;
    int m_iCurrentStep = AddDeviceStep;
};

}  // namespace Corvane
