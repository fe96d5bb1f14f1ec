// The root object of one device-manager plug-in library of the simulated
// site. The library is built once per kind of manager, with
// CORVANE_SITE_MANAGER_TYPE naming the kind.
#include "DevicePlugins/SiteManagerPlugin.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QtPlugin>

#include <string>

namespace {

// $CORVANE_SITE_FILE when set; else the demo site shipped beside the client,
// when there is one. Empty leaves the site as the process described it.
std::string SiteFile()
{
    const QString configured = qEnvironmentVariable("CORVANE_SITE_FILE");
    if (!configured.isEmpty())
        return configured.toStdString();
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/DemoSite.json");
    return QFileInfo::exists(shipped) ? shipped.toStdString() : std::string();
}

class CManagerPluginRoot final : public QObject, public DevicePlugins::CSiteManagerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientManagerPluginAPI")

public:
    CManagerPluginRoot() : CSiteManagerPlugin(CORVANE_SITE_MANAGER_TYPE, SiteFile()) {}

    bool event(QEvent* event) override { return HandleEvent(event) || QObject::event(event); }
};

}  // namespace

#include "ManagerPlugin.moc"
