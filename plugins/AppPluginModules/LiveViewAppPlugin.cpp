// The root object of the live-view and playback application plug-in
// library; the plug-in itself lives in LiveViewApp.
#include <QObject>
#include <QtPlugin>

#include "LiveViewApp/LiveViewAppPlugin.h"

namespace {

class CLiveViewAppPluginRoot final : public QObject, public LiveViewApp::CLiveViewAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "LiveViewAppPlugin.moc"
