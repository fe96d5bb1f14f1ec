// The root object of the counting report's application plug-in library (the
// people-counting page searching with the smart-capability flag); the plug-in
// itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"

namespace {

class CCountingAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CCountingAppPluginRoot()
        : CReportAppPlugin("CountingPlugin", [] { return std::make_unique<Corvane::CCountingInterface>(); })
    {
    }
};

}  // namespace

#include "CountingAppPlugin.moc"
