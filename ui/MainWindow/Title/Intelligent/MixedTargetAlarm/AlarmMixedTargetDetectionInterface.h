#pragma once

// The mixed-target console's entry in the main window: frame
// "MixedTargetDetectionAlarm". The page host puts no tab up for it: opening
// the page shows the console, full screen on the main window's screen.
// Created by an application plug-in. GUI thread.
#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

class CMixedTargetDetectionAlarmDlg;

class CAlarmMixedTargetDetectionInterface : public corvane::IAbstractWidget
{
public:
    CAlarmMixedTargetDetectionInterface();
    ~CAlarmMixedTargetDetectionInterface() override;
    CAlarmMixedTargetDetectionInterface(const CAlarmMixedTargetDetectionInterface&) = delete;
    CAlarmMixedTargetDetectionInterface& operator=(const CAlarmMixedTargetDetectionInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // The console, made on the first call: the host opens only a page that
    // has a view.
    QWidget* GetOperatorView() const override;
    void InitUi() override {}
    // Shows the console (restored when it is open already); always true.
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override {}
    // A live view runs in the console.
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override {}

private:
    CMixedTargetDetectionAlarmDlg* Console() const;

    mutable CMixedTargetDetectionAlarmDlg* m_pAlarmDlg = nullptr;
};

}  // namespace Corvane
