// The root object of the target-capture alarm page's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

namespace {

class CAlarmHumanSnapAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CAlarmHumanSnapAppPluginRoot()
        : CReportAppPlugin("AlarmHumanSnapPlugin",
                           [] { return std::make_unique<Corvane::CAlarmHumanSnapInterface>(); })
    {
    }
};

}  // namespace

#include "AlarmHumanSnapAppPlugin.moc"
