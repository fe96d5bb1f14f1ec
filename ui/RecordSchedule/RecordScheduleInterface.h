#pragma once

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageOnFirstView.h"
#include "ui/RecordSchedule/RecordSchedule.h"

namespace Corvane {

// The record-schedule page's entry in the main window: frame "RecordSchedule",
// its names and icons, and the page itself, made when first asked for
// after InitUi.
class CRecordScheduleInterface : public corvane::IAbstractWidget
{
public:
    CRecordScheduleInterface();
    ~CRecordScheduleInterface() override;
    CRecordScheduleInterface(const CRecordScheduleInterface&) = delete;
    CRecordScheduleInterface& operator=(const CRecordScheduleInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi; the first call after it makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override;
    // The page asks about unsaved changes; the answer is always false.
    bool IsWorking() const override;
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    CRecordSchedule* View() const;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
