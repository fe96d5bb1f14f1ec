// The root object of the queue-length report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"

namespace {

class CWaitInLineDetectionAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CWaitInLineDetectionAppPluginRoot()
        : CReportAppPlugin("WaitInLineDetectionPlugin", [] { return std::make_unique<Corvane::CWaitInLineDetectionInterface>(); })
    {
    }
};

}  // namespace

#include "WaitInLineDetectionAppPlugin.moc"
