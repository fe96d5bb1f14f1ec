#pragma once

#include <QPointer>

#include "ui/MainWindow/IAbstractWidget.h"

class CUserManagement;

namespace Corvane {

// The account-management page's entry in the main window, frame
// "AccountManagement". InitUi makes the page at once, so that it follows the
// accounts for as long as the client runs, whether its tab is open or not.
class CUserManagementInterface : public corvane::IAbstractWidget
{
public:
    CUserManagementInterface();
    ~CUserManagementInterface() override;
    CUserManagementInterface(const CUserManagementInterface&) = delete;
    CUserManagementInterface& operator=(const CUserManagementInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi and once the page is gone.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    QPointer<CUserManagement> m_pPage;
};

}  // namespace Corvane
