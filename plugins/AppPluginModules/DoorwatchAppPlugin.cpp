// The root object of the door-status monitor application plug-in library; the
// plug-in and its page live in AccessControlApp.
#include <QObject>
#include <QtPlugin>

#include "AccessControlApp/DoorwatchAppPlugin.h"

namespace {

class CDoorwatchAppPluginRoot final : public QObject, public AccessControlApp::CDoorwatchAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "DoorwatchAppPlugin.moc"
