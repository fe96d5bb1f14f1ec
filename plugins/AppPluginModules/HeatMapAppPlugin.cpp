// The root object of the heat-map report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"

namespace {

class CHeatMapAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CHeatMapAppPluginRoot()
        : CReportAppPlugin("HeatMapPlugin", [] { return std::make_unique<Corvane::CHeatMapWidgetInterface>(); })
    {
    }
};

}  // namespace

#include "HeatMapAppPlugin.moc"
