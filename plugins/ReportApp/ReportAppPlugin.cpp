#include "ReportApp/ReportAppPlugin.h"

#include "ReportApp/ReportPage.h"
#include "libFoundry/Log.h"

namespace ReportApp {

namespace {

const char kLogger[] = "ReportApp";

}  // namespace

CReportAppPlugin::CReportAppPlugin(std::string pluginID, DescriptorFactory makeDescriptor)
    : m_strPluginID(std::move(pluginID)), m_makeDescriptor(std::move(makeDescriptor))
{
}

CReportAppPlugin::~CReportAppPlugin()
{
    Finalize();
}

bool CReportAppPlugin::Initialize()
{
    if (m_pPage)
        return true;
    std::unique_ptr<corvane::IAbstractWidget> descriptor = m_makeDescriptor ? m_makeDescriptor() : nullptr;
    if (!descriptor) {
        FOUNDRY_LOG_ERROR(kLogger, "Plug-in %s has no report page.", m_strPluginID.c_str());
        return false;
    }
    m_pPage = std::make_unique<CReportPage>(std::move(descriptor));
    return true;
}

// The descriptor takes its report page along.
void CReportAppPlugin::Finalize()
{
    m_pPage.reset();
}

void CReportAppPlugin::OnUnloading()
{
    if (m_pPage)
        m_pPage->StopWorking();
}

corvane::IAbstractWidget* CReportAppPlugin::GetMainWidget()
{
    return m_pPage.get();
}

corvane::IAbstractWidget* CReportAppPlugin::GetWidgetByFrameID(const std::string& frameID)
{
    if (!m_pPage)
        return nullptr;
    if (QString::fromStdString(frameID) == m_pPage->GetFrameID())
        return m_pPage.get();
    return nullptr;
}

}  // namespace ReportApp
