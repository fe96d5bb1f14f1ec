#pragma once

#include "ui/MainWindow/FirstViewPage.h"

namespace Corvane {

class CEventManagement;

// The event-management page's entry in the main window: frame
// "EventManagement", its names and icons, and the page itself, made when
// first asked for after InitUi and owned by the entry.
class CEventManagementInterface : public CFirstViewPage
{
public:
    CEventManagementInterface();
    ~CEventManagementInterface() override;

    bool ShowView() override;
    void HideView() override;
    // The page offers to save the current tab's changes; always false.
    bool IsWorking() const override;

private:
    CEventManagement* View() const;
};

}  // namespace Corvane
