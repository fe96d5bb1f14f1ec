#pragma once

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"

namespace Corvane {

class CEventManagement;

// The event-management page's entry in the main window: frame
// "EventManagement", its names and icons, and the page itself, made when
// first asked for after InitUi and owned by the entry.
class CEventManagementInterface : public CIdleNamedPage<>
{
public:
    CEventManagementInterface();
    ~CEventManagementInterface() override;
    CEventManagementInterface(const CEventManagementInterface&) = delete;
    CEventManagementInterface& operator=(const CEventManagementInterface&) = delete;

    // Null before InitUi; the first call after it makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    // The page offers to save the current tab's changes; always false.
    bool IsWorking() const override;

private:
    CEventManagement* View() const;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
