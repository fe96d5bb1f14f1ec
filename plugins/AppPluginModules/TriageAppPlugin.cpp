// The root object of the real-time alarm application plug-in library; the
// plug-in and its page live in AccessControlApp.
#include <QObject>
#include <QtPlugin>

#include "AccessControlApp/TriageAppPlugin.h"

namespace {

class CTriageAppPluginRoot final : public QObject, public AccessControlApp::CTriageAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "TriageAppPlugin.moc"
