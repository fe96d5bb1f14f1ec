#include "ui/MainWindow/AppPluginList.h"

#include <vector>

#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"

namespace Corvane {

namespace {

CAppPluginList::Source& CurrentSource()
{
    static CAppPluginList::Source source;
    return source;
}

QVector<AppPluginEntry> PluginManagerPlugins()
{
    std::vector<corvane::IClientAppPluginAPI*> plugins;
    std::vector<corvane::PluginAppParam> params;
    corvane::CPluginManager::Instance()->GetAppPlugins(plugins, params);
    QVector<AppPluginEntry> entries;
    for (std::size_t i = 0; i < plugins.size(); ++i) {
        if (plugins[i])
            entries.append(AppPluginEntry{plugins[i], i < params.size() ? params[i] : corvane::PluginAppParam()});
    }
    return entries;
}

}  // namespace

QString AppPluginEntry::GetPID() const
{
    return plugin ? QString::fromStdString(plugin->GetPluginID()) : QString();
}

corvane::IAbstractAppUI* AppPluginEntry::GetAppUI() const
{
    return plugin ? plugin->GetAppUI() : nullptr;
}

QVector<AppPluginEntry> CAppPluginList::GetAppPlugins()
{
    return CurrentSource() ? CurrentSource()() : PluginManagerPlugins();
}

void CAppPluginList::SetSource(Source source)
{
    CurrentSource() = std::move(source);
}

corvane::IClientAppPluginAPI* CAppPluginList::Find(const QString& pid)
{
    for (const AppPluginEntry& entry : GetAppPlugins()) {
        if (entry.GetPID() == pid)
            return entry.plugin;
    }
    return nullptr;
}

}  // namespace Corvane
