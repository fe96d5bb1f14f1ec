#include "EditFunctionApp/EditFunctionAppPlugin.h"

#include "ui/MainWindow/EditFunctionInterface.h"

namespace EditFunctionApp {

CEditFunctionAppPlugin::CEditFunctionAppPlugin() = default;

CEditFunctionAppPlugin::~CEditFunctionAppPlugin() = default;

bool CEditFunctionAppPlugin::Initialize()
{
    if (!m_pPage)
        m_pPage = std::make_unique<Corvane::CEditFunctionInterface>();
    return true;
}

void CEditFunctionAppPlugin::Finalize()
{
    m_pPage.reset();
}

corvane::IAbstractWidget* CEditFunctionAppPlugin::GetMainWidget()
{
    return m_pPage.get();
}

corvane::IAbstractWidget* CEditFunctionAppPlugin::GetWidgetByFrameID(const std::string& frameID)
{
    if (m_pPage && QString::fromStdString(frameID) == m_pPage->GetFrameID())
        return m_pPage.get();
    return nullptr;
}

}  // namespace EditFunctionApp
