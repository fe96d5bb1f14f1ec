// The root object of the face-comparison alarm page's application plug-in library;
// the plug-in itself lives in ReportApp, the page and its descriptor in the client.
#include <QObject>
#include <QtPlugin>

#include <memory>

#include "ReportApp/ReportAppPlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

namespace {

class CAlarmFaceContrastAppPluginRoot final : public QObject, public ReportApp::CReportAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    CAlarmFaceContrastAppPluginRoot()
        : CReportAppPlugin("AlarmFaceContrastPlugin",
                           [] { return std::make_unique<Corvane::CAlarmFaceContrastInterface>(); })
    {
    }
};

}  // namespace

#include "AlarmFaceContrastAppPlugin.moc"
