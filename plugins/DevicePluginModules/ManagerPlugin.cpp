// The root object of one device-manager plug-in library of the simulated
// site. The library is built once per kind of manager, with
// CORVANE_SITE_MANAGER_TYPE naming the kind.
#include "DevicePlugins/SiteManagerPlugin.h"
#include "SimulatedSite/SiteFile.h"

#include <QCoreApplication>
#include <QObject>
#include <QtPlugin>

#include <string>

namespace {

std::string SiteFile()
{
    return simsite::CSiteFile::ClientSiteFile(QCoreApplication::applicationDirPath().toStdString());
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
