// The root object of the face-capture report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"

namespace {

class CFaceCaptureAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CFaceCaptureAppPluginRoot()
        : CReportAppPlugin("FaceCapturePlugin", [] { return std::make_unique<Corvane::CFaceCaptureWidgetInterface>(); })
    {
    }
};

}  // namespace

#include "FaceCaptureAppPlugin.moc"
