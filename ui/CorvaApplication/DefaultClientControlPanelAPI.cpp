#include "ui/CorvaApplication/DefaultClientControlPanelAPI.h"

#include "ui/MainWindow/PanelFrame.h"

namespace Corvane {

CDefaultClientControlPanelAPI::CDefaultClientControlPanelAPI() : m_pHomeFrame(new CPanelFrame) {}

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
        m_pHomeFrame->SetControlPanelManager(manager);
}

}  // namespace Corvane
