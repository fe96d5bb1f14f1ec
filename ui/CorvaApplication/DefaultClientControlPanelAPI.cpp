#include "ui/CorvaApplication/DefaultClientControlPanelAPI.h"

#include <QFrame>

namespace Corvane {

namespace {

// The control-panel home frame belongs to the main window's subsystem
// (CPanelFrame: its sections and grids are built from the control-panel
// manager). Until it exists the panel is a plain frame and the manager is
// not attached; these two functions are where it goes.
QFrame* MakeHomeFrame()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ControlPanelHomeFrame"));
    return frame;
}

void AttachControlPanelManager(QFrame* /*homeFrame*/, IControlPanelManager* /*manager*/) {}

}  // namespace

CDefaultClientControlPanelAPI::CDefaultClientControlPanelAPI() : m_pHomeFrame(MakeHomeFrame()) {}

CDefaultClientControlPanelAPI::~CDefaultClientControlPanelAPI()
{
    Close();
}

QWidget* CDefaultClientControlPanelAPI::GetOperatorView()
{
    return m_pHomeFrame.data();
}

void CDefaultClientControlPanelAPI::Close()
{
    delete m_pHomeFrame.data();
    m_pHomeFrame.clear();
}

void CDefaultClientControlPanelAPI::SetControlPanelManager(IControlPanelManager* manager)
{
    if (m_pHomeFrame)
        AttachControlPanelManager(m_pHomeFrame.data(), manager);
}

}  // namespace Corvane
