// The root object of the face picture search's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureFaceInterface.h"

namespace {

class CSmartPictureFaceAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CSmartPictureFaceAppPluginRoot()
        : CReportAppPlugin("SmartPictureFacePlugin",
                           [] { return std::make_unique<Corvane::CSmartPictureFaceInterface>(); })
    {
    }
};

}  // namespace

#include "SmartPictureFaceAppPlugin.moc"
