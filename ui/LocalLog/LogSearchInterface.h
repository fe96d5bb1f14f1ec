#pragma once

#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/PageOnFirstView.h"

namespace Corvane {

class CLocalLogWidget;

// The log page's entry in the main window: frame "LocalLog", its names and
// icons, and the page itself, made when first asked for after InitUi. The
// page never holds up closing or switching users.
class CLogSearchInterface : public corvane::IAbstractWidget
{
public:
    CLogSearchInterface();
    ~CLogSearchInterface() override;
    CLogSearchInterface(const CLogSearchInterface&) = delete;
    CLogSearchInterface& operator=(const CLogSearchInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi and once the page is gone; the first call after
    // InitUi makes the page.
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
    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
