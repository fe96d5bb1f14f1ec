#pragma once

#include <QPointer>

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

class CLocalLogWidget;

// The log page's entry in the main window: frame "LocalLog", its names and
// icons, and the page itself, made by the first InitUi. The page never holds
// up closing or switching users.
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
    // A window that took the page along deletes it first.
    QPointer<CLocalLogWidget> m_pOperatorView;
};

}  // namespace Corvane
