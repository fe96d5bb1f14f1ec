#pragma once

#include <QPointer>

#include "ui/MainWindow/PageNames.h"

class CUserManagement;

namespace Corvane {

// The account-management page's entry in the main window, frame
// "AccountManagement". InitUi makes the page at once, so that it follows the
// accounts for as long as the client runs, whether its tab is open or not.
class CUserManagementInterface : public CIdleNamedPage<>
{
public:
    CUserManagementInterface();
    ~CUserManagementInterface() override;
    CUserManagementInterface(const CUserManagementInterface&) = delete;
    CUserManagementInterface& operator=(const CUserManagementInterface&) = delete;

    // Null before InitUi and once the page is gone.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    void UpdateAfterSwitchUser() override;

private:
    QPointer<CUserManagement> m_pPage;
};

}  // namespace Corvane
