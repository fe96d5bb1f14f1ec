#pragma once

#include <QPointer>

#include "ui/CorvaApplication/IClientControlPanelAPI.h"

class QFrame;

namespace Corvane {

// The built-in control panel: the control-panel home frame, made with this
// object and deleted by Close().
class CDefaultClientControlPanelAPI : public IClientControlPanelAPI
{
public:
    CDefaultClientControlPanelAPI();
    ~CDefaultClientControlPanelAPI() override;

    // Null after Close().
    QWidget* GetOperatorView() override;
    void InitUi() override {}
    void Close() override;
    void SetControlPanelManager(IControlPanelManager* manager) override;

private:
    // Empty once the frame is closed or deleted with a window it was put in.
    QPointer<QFrame> m_pHomeFrame;
};

}  // namespace Corvane
