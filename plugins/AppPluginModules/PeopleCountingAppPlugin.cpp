// The root object of the people-counting report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingInterface.h"

namespace {

class CPeopleCountingAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CPeopleCountingAppPluginRoot()
        : CReportAppPlugin("PeopleCountingPlugin", [] { return std::make_unique<Corvane::CPeopleCountingInterface>(); })
    {
    }
};

}  // namespace

#include "PeopleCountingAppPlugin.moc"
