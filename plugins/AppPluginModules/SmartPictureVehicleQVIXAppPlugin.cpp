// The root object of the application plug-in library of the vehicle search
// over the devices' HTTP API; the plug-in itself lives in ReportApp, the page
// and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXInterface.h"

namespace {

class CSmartPictureVehicleQVIXAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CSmartPictureVehicleQVIXAppPluginRoot()
        : CReportAppPlugin("SmartPictureVehicleQVIXPlugin",
                           [] { return std::make_unique<Corvane::CSmartPictureVehicleQVIXInterface>(); })
    {
    }
};

}  // namespace

#include "SmartPictureVehicleQVIXAppPlugin.moc"
