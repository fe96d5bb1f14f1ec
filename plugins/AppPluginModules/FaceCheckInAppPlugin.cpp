// The root object of the face check-in report's application plug-in library; the
// plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"

namespace {

class CFaceCheckInAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CFaceCheckInAppPluginRoot()
        : CReportAppPlugin("FaceCheckInPlugin", [] { return std::make_unique<Corvane::CFaceCheckInInterface>(); })
    {
    }
};

}  // namespace

#include "FaceCheckInAppPlugin.moc"
