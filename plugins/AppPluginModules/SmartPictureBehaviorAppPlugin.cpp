// The root object of the behaviour-analysis picture search's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureBehaviorInterface.h"

namespace {

class CSmartPictureBehaviorAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CSmartPictureBehaviorAppPluginRoot()
        : CReportAppPlugin("SmartPictureBehaviorPlugin",
                           [] { return std::make_unique<Corvane::CSmartPictureBehaviorInterface>(); })
    {
    }
};

}  // namespace

#include "SmartPictureBehaviorAppPlugin.moc"
