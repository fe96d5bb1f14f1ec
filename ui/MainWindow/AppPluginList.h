#pragma once

#include <functional>

#include <QString>
#include <QVector>

#include "controller/Plugin/PluginAppParam.h"

namespace corvane {
class IAbstractAppUI;
class IClientAppPluginAPI;
}  // namespace corvane

namespace Corvane {

// One loaded application plug-in with what the plug-in list says of it.
struct AppPluginEntry
{
    corvane::IClientAppPluginAPI* plugin = nullptr;
    corvane::PluginAppParam param;

    // The plug-in ID as the pages' key carries it.
    QString GetPID() const;
    // Null for a plug-in without user interface.
    corvane::IAbstractAppUI* GetAppUI() const;
};

// The application plug-ins in load order, as the page registry and the page
// descriptors see them: those of the plug-in manager, unless a source was set
// in its place (tests hand in plug-ins of their own). GUI thread.
class CAppPluginList
{
public:
    using Source = std::function<QVector<AppPluginEntry>()>;

    static QVector<AppPluginEntry> GetAppPlugins();
    // The loaded plug-in of that ID, or null.
    static corvane::IClientAppPluginAPI* Find(const QString& pid);
    // An empty source goes back to the plug-in manager.
    static void SetSource(Source source);
};

}  // namespace Corvane
