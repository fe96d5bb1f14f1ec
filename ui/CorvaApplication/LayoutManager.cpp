#include "ui/CorvaApplication/LayoutManager.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/ClientConfigManager.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/CorvaApplication/DefaultClientControlPanelAPI.h"
#include "ui/CorvaApplication/DefaultClientMainWindowAPI.h"
#include "ui/CorvaApplication/DefaultClientTabSceneAPI.h"
#include "ui/CorvaApplication/DefaultClientTitleAPI.h"
#include "ui/CorvaApplication/ILayoutPlugin.h"
#include "ui/CorvaApplication/ProgramDirectory.h"

namespace Corvane {

namespace {

using corvane::loggers::kLogical;

template <class T>
T* MadeOnce(std::unique_ptr<T>& object)
{
    if (!object)
        object = std::make_unique<T>();
    return object.get();
}

bool IsInside(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

// The folder, resolved, when it is the client's own plug-in folder; else
// empty, logged. A client without layout plug-ins has no such folder.
QString TrustedFolder(const QString& folder)
{
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty())
        return QString();
    const QString trusted = QFileInfo(CLayoutManager::LayoutPluginFolder()).canonicalFilePath();
    if (resolved != trusted) {
        FOUNDRY_LOG_ERROR(kLogical, "Layout plug-ins are not loaded from '%s': only from '%s'", qUtf8Printable(folder),
                          qUtf8Printable(CLayoutManager::LayoutPluginFolder()));
        return QString();
    }
    const QString dataDirectory = QFileInfo(CorvaGUIToolkit::GetTargetPath()).canonicalFilePath();
    if (resolved == dataDirectory || IsInside(resolved, dataDirectory)) {
        FOUNDRY_LOG_ERROR(kLogical, "Layout plug-ins are not loaded from the data directory ('%s')",
                          qUtf8Printable(folder));
        return QString();
    }
    return resolved;
}

ILayoutPlugin* LoadLayoutPlugin(const QString& path, const QString& name)
{
    QPluginLoader loader(path);
    // instance() loads the library unless another part of the client did.
    ILayoutPlugin* plugin = qobject_cast<ILayoutPlugin*>(loader.instance());
    return plugin && plugin->keys().contains(name, Qt::CaseSensitive) ? plugin : nullptr;
}

}  // namespace

CLayoutManager::CLayoutManager() = default;

CLayoutManager::~CLayoutManager() = default;

QString CLayoutManager::LayoutPluginFolder()
{
    return ProgramDirectoryFile(QStringLiteral("plugins/layouts"));
}

ILayoutPlugin* CLayoutManager::FindLayoutPlugin(const QString& name, const QString& folder)
{
    if (name.isEmpty())
        return nullptr;
    const QString trusted = TrustedFolder(folder);
    if (trusted.isEmpty())
        return nullptr;
    // Name order, so that of two plug-ins offering the name the same one wins on every machine.
    const QStringList files = QDir(trusted).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = QDir::cleanPath(trusted + QLatin1Char('/') + file);
        if (!IsInside(QFileInfo(path).canonicalFilePath(), trusted)) {
            FOUNDRY_LOG_ERROR(kLogical, "Layout plug-in '%s' leads out of the plug-in folder; not loaded",
                              qUtf8Printable(path));
            continue;
        }
        if (ILayoutPlugin* plugin = LoadLayoutPlugin(path, name))
            return plugin;
    }
    return nullptr;
}

void CLayoutManager::Init()
{
    if (m_bInit)
        return;
    const auto layoutName = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientConfig(
        Dataloom::CClientConfigManager::LayoutName);
    if (layoutName) {
        if (ILayoutPlugin* plugin = FindLayoutPlugin(layoutName->Value, LayoutPluginFolder())) {
            m_pMainWindowAPI = plugin->GetClientMainWindowAPI();
            m_pTitleAPI = plugin->GetClientTitleAPI();
            m_pTabSceneAPI = plugin->GetClientTabSceneAPI();
            m_pControlPanelAPI = plugin->GetClientControlPanelAPI();
        }
    }
    m_bInit = true;
}

void CLayoutManager::UnInit()
{
    m_bInit = false;
}

IClientMainWindowAPI* CLayoutManager::GetClientMainWindowAPI() const
{
    return m_pMainWindowAPI ? m_pMainWindowAPI : MadeOnce(m_pDefaultMainWindow);
}

IClientTitleAPI* CLayoutManager::GetClientTitleAPI() const
{
    return m_pTitleAPI ? m_pTitleAPI : DefaultTitle();
}

IClientTabSceneAPI* CLayoutManager::GetClientTabSceneAPI() const
{
    return m_pTabSceneAPI ? m_pTabSceneAPI : MadeOnce(m_pDefaultTabScene);
}

IClientControlPanelAPI* CLayoutManager::GetClientControlPanelAPI() const
{
    return m_pControlPanelAPI ? m_pControlPanelAPI : MadeOnce(m_pDefaultControlPanel);
}

QWidget* CLayoutManager::GetMenuBar() const
{
    return m_pTitleAPI ? nullptr : DefaultTitle()->GetMenuBar();
}

CDefaultClientTitleAPI* CLayoutManager::DefaultTitle() const
{
    return MadeOnce(m_pDefaultTitle);
}

}  // namespace Corvane
