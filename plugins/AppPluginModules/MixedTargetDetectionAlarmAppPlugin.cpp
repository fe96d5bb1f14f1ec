// The root object of the mixed-target console's application plug-in library;
// the plug-in itself lives in ReportApp, the console and its page descriptor
// in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/AlarmMixedTargetDetectionInterface.h"

namespace {

class CMixedTargetDetectionAlarmAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CMixedTargetDetectionAlarmAppPluginRoot()
        : CReportAppPlugin("MixedTargetDetectionAlarmPlugin",
                           [] { return std::make_unique<Corvane::CAlarmMixedTargetDetectionInterface>(); })
    {
    }
};

}  // namespace

#include "MixedTargetDetectionAlarmAppPlugin.moc"
