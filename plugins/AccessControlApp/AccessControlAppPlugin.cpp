#include "AccessControlApp/AccessControlAppPlugin.h"

#include "AccessControlApp/AccessControlPage.h"

namespace AccessControlApp {

CAccessControlAppPlugin::CAccessControlAppPlugin(std::string pluginID, PageLook look, ViewFactory makeView)
    : m_strPluginID(std::move(pluginID)), m_look(std::move(look)), m_makeView(std::move(makeView))
{
}

CAccessControlAppPlugin::~CAccessControlAppPlugin()
{
    Finalize();
}

bool CAccessControlAppPlugin::Initialize()
{
    if (!m_pPage)
        m_pPage = std::make_unique<CAccessControlPage>(QString::fromStdString(m_strPluginID), m_look, m_makeView);
    return true;
}

void CAccessControlAppPlugin::Finalize()
{
    m_pPage.reset();
}

corvane::IAbstractWidget* CAccessControlAppPlugin::GetMainWidget()
{
    return m_pPage.get();
}

corvane::IAbstractWidget* CAccessControlAppPlugin::GetWidgetByFrameID(const std::string& frameID)
{
    if (m_pPage && QString::fromStdString(frameID) == m_pPage->GetFrameID())
        return m_pPage.get();
    return nullptr;
}

}  // namespace AccessControlApp
