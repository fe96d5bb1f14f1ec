#pragma once

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageOnFirstView.h"

namespace Corvane {

class CEventManagement;

// The event-management page's entry in the main window: frame
// "EventManagement", its names and icons, and the page itself, made when
// first asked for after InitUi and owned by the entry.
class CEventManagementInterface : public corvane::IAbstractWidget
{
public:
    CEventManagementInterface();
    ~CEventManagementInterface() override;
    CEventManagementInterface(const CEventManagementInterface&) = delete;
    CEventManagementInterface& operator=(const CEventManagementInterface&) = delete;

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
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    // The page offers to save the current tab's changes; always false.
    bool IsWorking() const override;
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    CEventManagement* View() const;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
