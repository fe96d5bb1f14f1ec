#pragma once

#include "ui/MainWindow/PageNames.h"

namespace Corvane {

// The home page ("ControlPanel"), always the first, fixed tab of the main
// window. It holds no widget itself: its view is the one of the control-panel
// layout interface that the layout manager hands out (a layout plug-in's, or
// the built-in panel frame). Owned by the page registry. GUI thread.
class CControlPanelFrame : public CIdleNamedPage<>
{
public:
    CControlPanelFrame();
    ~CControlPanelFrame() override = default;

    // Null once the layout interface has closed its view.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    // The client quits: the layout interface releases its view.
    void Close() override;
};

}  // namespace Corvane
