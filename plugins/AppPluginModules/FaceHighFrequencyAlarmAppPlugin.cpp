// The root object of the frequently-appeared-person page's application
// plug-in library; the plug-in itself lives in ReportApp, the page and its
// descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyInterface.h"

namespace {

class CFaceHighFrequencyAlarmAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CFaceHighFrequencyAlarmAppPluginRoot()
        : CReportAppPlugin("FaceHighFrequencyAlarmPlugin",
                           [] { return std::make_unique<Corvane::CFaceHighFrequencyInterface>(); })
    {
    }
};

}  // namespace

#include "FaceHighFrequencyAlarmAppPlugin.moc"
