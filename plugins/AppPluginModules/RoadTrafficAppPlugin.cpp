// The root object of the road-traffic report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficInterface.h"

namespace {

class CRoadTrafficAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CRoadTrafficAppPluginRoot()
        : CReportAppPlugin("RoadTrafficPlugin", [] { return std::make_unique<Corvane::CRoadTrafficInterface>(); })
    {
    }
};

}  // namespace

#include "RoadTrafficAppPlugin.moc"
