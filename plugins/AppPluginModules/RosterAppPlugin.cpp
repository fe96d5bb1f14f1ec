// The root object of the attendance application plug-in library; the
// plug-in, its store and its page live in RosterApp.
#include <QObject>
#include <QtPlugin>

#include "RosterApp/RosterAppPlugin.h"

namespace {

class CRosterAppPluginRoot final : public QObject, public RosterApp::CRosterAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "RosterAppPlugin.moc"
