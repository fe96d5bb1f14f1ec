#pragma once

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

// The home page ("ControlPanel"), always the first, fixed tab of the main
// window. It holds no widget itself: its view is the one of the control-panel
// layout interface that the layout manager hands out (a layout plug-in's, or
// the built-in panel frame). Owned by the page registry. GUI thread.
class CControlPanelFrame : public corvane::IAbstractWidget
{
public:
    CControlPanelFrame() = default;
    ~CControlPanelFrame() override = default;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null once the layout interface has closed its view.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    // The client quits: the layout interface releases its view.
    void Close() override;
};

}  // namespace Corvane
