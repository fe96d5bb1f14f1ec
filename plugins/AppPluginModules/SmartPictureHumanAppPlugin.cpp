// The root object of the human-body picture search's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureHumanInterface.h"

namespace {

class CSmartPictureHumanAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CSmartPictureHumanAppPluginRoot()
        : CReportAppPlugin("SmartPictureHumanPlugin",
                           [] { return std::make_unique<Corvane::CSmartPictureHumanInterface>(); })
    {
    }
};

}  // namespace

#include "SmartPictureHumanAppPlugin.moc"
