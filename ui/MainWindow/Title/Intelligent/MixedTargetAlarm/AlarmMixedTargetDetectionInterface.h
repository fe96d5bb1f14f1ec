#pragma once

// The mixed-target console's entry in the main window: frame
// "MixedTargetDetectionAlarm". The page host puts no tab up for it: opening
// the page shows the console, full screen on the main window's screen.
// Created by an application plug-in. GUI thread.
#include "ui/MainWindow/PageNames.h"

namespace Corvane {

class CMixedTargetDetectionAlarmDlg;

class CAlarmMixedTargetDetectionInterface : public CIdleNamedPage<>
{
public:
    CAlarmMixedTargetDetectionInterface();
    ~CAlarmMixedTargetDetectionInterface() override;
    CAlarmMixedTargetDetectionInterface(const CAlarmMixedTargetDetectionInterface&) = delete;
    CAlarmMixedTargetDetectionInterface& operator=(const CAlarmMixedTargetDetectionInterface&) = delete;

    // The console, made on the first call: the host opens only a page that
    // has a view.
    QWidget* GetOperatorView() const override;
    void InitUi() override {}
    // Shows the console (restored when it is open already); always true.
    bool ShowView() override;
    void HideView() override;
    // A live view runs in the console.
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;

private:
    CMixedTargetDetectionAlarmDlg* Console() const;

    mutable CMixedTargetDetectionAlarmDlg* m_pAlarmDlg = nullptr;
};

}  // namespace Corvane
