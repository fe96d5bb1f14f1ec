#pragma once

#include <map>
#include <string>
#include <vector>

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/IAbstractAppUI.h"

namespace corvane::test {

// An application plug-in as the page registry sees it: an ID, a user
// interface (unless made without) with a main page, further pages by frame
// ID and a window of its own. Work-state calls and page requests are noted in
// the journal as "ID:call". The pages stay the test's.
class CTestAppPlugin : public IClientAppPluginAPI, public IAbstractAppUI
{
public:
    CTestAppPlugin(const std::string& id, IAbstractWidget* mainPage, QStringList& journal, bool hasUI = true)
        : m_strID(id), m_pMainPage(mainPage), m_journal(journal), m_bHasUI(hasUI)
    {
    }

    std::string GetPluginID() const override { return m_strID; }
    void SetGroupManager(IGroupManager*) override {}
    void SetAlarmCenter(IAlarmCenter*) override {}
    void SetSystemManager(ISystemManager*) override {}
    void SetLocalDataManager(ILocalDataManager*) override {}
    void SetViewManager(IViewManager*) override {}
    void SetMarbDeviceManager(IAbstractMarbDeviceManager*) override {}
    void SetSkyletManager(IAbstractSkyletManager*) override {}
    void SetTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager*) override {}
    void SetFerrantDeviceManager(IAbstractFerrantDeviceManager*) override {}
    void SetUpgradeServerManager(IAbstractUpgradeServerManager*) override {}
    IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    bool Initialize() override { return true; }
    void Finalize() override {}
    void OnLoaded() override {}
    void OnUnloading() override {}
    IAbstractAppUI* GetAppUI() override { return m_bHasUI ? this : nullptr; }

    IAbstractWidget* GetMainWidget() override { return m_pMainPage; }
    IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override
    {
        Note("Asked " + QString::fromStdString(frameID));
        const auto page = m_mapPages.find(frameID);
        return page == m_mapPages.end() ? nullptr : page->second;
    }
    QString GetAuxiliaryName() override { return m_strAuxiliaryName; }
    QPixmap GetAuxiliaryIcon() override { return m_pixAuxiliaryIcon; }
    void RestoreWorkState() override { Note("Restore"); }
    void SaveWorkState() override { Note("Save"); }

    void AddPage(const std::string& frameID, IAbstractWidget* page) { m_mapPages[frameID] = page; }
    void SetAuxiliary(const QString& name, const QPixmap& icon)
    {
        m_strAuxiliaryName = name;
        m_pixAuxiliaryIcon = icon;
    }

private:
    void Note(const QString& call) { m_journal.append(QString::fromStdString(m_strID) + QLatin1Char(':') + call); }

    const std::string m_strID;
    IAbstractWidget* const m_pMainPage;
    QStringList& m_journal;
    const bool m_bHasUI;
    std::map<std::string, IAbstractWidget*> m_mapPages;
    QString m_strAuxiliaryName;
    QPixmap m_pixAuxiliaryIcon;
};

// The registry and the descriptors see these plug-ins, in this order, in
// place of the plug-in manager's until the object goes.
class CLoadedAppPlugins
{
public:
    void Load(const std::vector<std::pair<CTestAppPlugin*, bool>>& pluginsWithDrag)
    {
        QVector<Corvane::AppPluginEntry> entries;
        for (const auto& [plugin, drag] : pluginsWithDrag)
            entries.append(Corvane::AppPluginEntry{plugin, PluginAppParam{drag}});
        Corvane::CAppPluginList::SetSource([entries] { return entries; });
    }
    ~CLoadedAppPlugins() { Corvane::CAppPluginList::SetSource({}); }
};

}  // namespace corvane::test
