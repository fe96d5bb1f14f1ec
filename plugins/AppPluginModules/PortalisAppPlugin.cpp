// The root object of the access-control and video-intercom application plug-in
// library; the plug-in and its page live in AccessControlApp.
#include <QObject>
#include <QtPlugin>

#include "AccessControlApp/PortalisAppPlugin.h"

namespace {

class CPortalisAppPluginRoot final : public QObject, public AccessControlApp::CPortalisAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "PortalisAppPlugin.moc"
