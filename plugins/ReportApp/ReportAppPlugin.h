// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/MainWindow/SelfWiredPageAppPlugin.h"

namespace ReportApp {

class CReportPage;

// An application plug-in that offers one report page of the client as its
// main page: it creates the report's page descriptor, which the client
// exports, and hands it to the page host. One plug-in per report, so that
// each report stands in the control panel and the View menu. The page lives
// from Initialize to Finalize. GUI thread.
class CReportAppPlugin : public corvane::CSelfWiredPageAppPlugin
{
public:
    using DescriptorFactory = std::function<std::unique_ptr<corvane::IAbstractWidget>()>;

    CReportAppPlugin(std::string pluginID, DescriptorFactory makeDescriptor);
    ~CReportAppPlugin() override;
    CReportAppPlugin(const CReportAppPlugin&) = delete;
    CReportAppPlugin& operator=(const CReportAppPlugin&) = delete;

    std::string GetPluginID() const override { return m_strPluginID; }
    bool Initialize() override;
    void Finalize() override;
    void OnUnloading() override;

    // Null outside Initialize to Finalize.
    corvane::IAbstractWidget* GetMainWidget() override;
    // The report page for its own frame ID; null for any other.
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;

private:
    const std::string m_strPluginID;
    const DescriptorFactory m_makeDescriptor;
    std::unique_ptr<CReportPage> m_pPage;
};

}  // namespace ReportApp
