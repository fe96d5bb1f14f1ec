#pragma once

#include <QPointer>

#include "ui/CorvaApplication/IClientControlPanelAPI.h"

namespace Corvane {

class CPanelFrame;

// The built-in control panel: the control-panel home frame, made with this
// object (no parent) and deleted by Close().
class CDefaultClientControlPanelAPI : public IClientControlPanelAPI
{
public:
    CDefaultClientControlPanelAPI();
    ~CDefaultClientControlPanelAPI() override;

    // The home frame; null after Close().
    QWidget* GetOperatorView() override;
    // The frame is built with this object: nothing is left to do.
    void InitUi() override {}
    void Close() override;
    // Handed on to the home frame.
    void SetControlPanelManager(IControlPanelManager* manager) override;

private:
    // Empty once the frame is closed or deleted with a window it was put in.
    QPointer<CPanelFrame> m_pHomeFrame;
};

}  // namespace Corvane
