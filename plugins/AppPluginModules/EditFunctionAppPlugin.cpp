// The root object of the edit-function application plug-in library; the
// plug-in lives in EditFunctionApp, its page and dialog in the client.
#include <QObject>
#include <QtPlugin>

#include "EditFunctionApp/EditFunctionAppPlugin.h"

namespace {

class CEditFunctionAppPluginRoot final : public QObject, public EditFunctionApp::CEditFunctionAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")
};

}  // namespace

#include "EditFunctionAppPlugin.moc"
