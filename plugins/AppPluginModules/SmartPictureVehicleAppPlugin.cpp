// The root object of the vehicle picture search's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureVehicleInterface.h"

namespace {

class CSmartPictureVehicleAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CSmartPictureVehicleAppPluginRoot()
        : CReportAppPlugin("SmartPictureVehiclePlugin",
                           [] { return std::make_unique<Corvane::CSmartPictureVehicleInterface>(); })
    {
    }
};

}  // namespace

#include "SmartPictureVehicleAppPlugin.moc"
