#pragma once

#include <deque>
#include <memory>

#include <QFileInfo>
#include <QPluginLoader>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/IPersonelManager.h"
#include "TestPage.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {

// A page with the texts and icon a tile shows.
class CDescribedPage : public CTestPage
{
public:
    CDescribedPage(const QString& frameID, QStringList& journal) : CTestPage(frameID, journal)
    {
        SetName(frameID + QStringLiteral(" page"));
    }
    QString GetPanelDescription() const override { return GetFrameID() + QStringLiteral(" description"); }
    QPixmap GetPanelIcon() const override
    {
        QPixmap icon(32, 32);
        icon.fill(Qt::darkCyan);
        return icon;
    }
};

// The personnel records of the access-control side, keeping attendance or not.
class CTestPersonelManager : public corvane::IPersonelManager
{
public:
    explicit CTestPersonelManager(bool attendance) : m_bAttendance(attendance) {}
    bool IsSupportAttendance() const override { return m_bAttendance; }

private:
    bool m_bAttendance;
};

// The device-manager plug-ins the client ships, loaded as the client loads
// them; their kinds decide what the client supports.
struct LoadedPlugins
{
    bool marb = false;
    bool skylet = false;
    bool ferrant = false;
    bool intercom = false;
};

// A logged-in client with an empty configuration, no pages, no windows, and
// the page descriptors and page registry that a test fills.
class ControlPanelTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Registry().UnInit();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CClientRestoreManager::ReleaseInstance();
        Corvane::CMainWindowManager::Instance()->SetMainWindow(&m_mainWindow);
        ResetConfig();
    }

    void TearDown() override
    {
        // The managers go while the site they listen to is still there.
        Controller()->UninitAlarmListener();
        for (corvane::IClientManagerPluginAPI* plugin : LoadedDevicePlugins())
            plugin->Finalize();
        LoadedDevicePlugins().clear();
        Corvane::CClientRestoreManager::ReleaseInstance();
        Registry().UnInit();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CMainWindowManager::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        LoggedInUsersTest::TearDown();
    }

    static Corvane::CViewStoregeManager& Registry() { return *Corvane::CViewStoregeManager::Instance(); }
    static Dataloom::CClientConfigManager* Config()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    }

    // A client configuration with no choices stored.
    void ResetConfig()
    {
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Config()->LoadConfigXml(DataDir() + "Setup.xml"));
    }

    static void Load(const LoadedPlugins& plugins)
    {
        Controller()->SetHasVideoIntercomPlugin(plugins.intercom);
        Controller()->InitAlarmListener(
            plugins.marb ? dynamic_cast<corvane::IAbstractMarbDeviceManager*>(DeviceManager("MarbDevicePlugin"))
                         : nullptr,
            nullptr, nullptr,
            plugins.skylet ? dynamic_cast<corvane::IAbstractSkyletManager*>(DeviceManager("SkyletDevicePlugin"))
                           : nullptr,
            plugins.ferrant
                ? dynamic_cast<corvane::IAbstractFerrantDeviceManager*>(DeviceManager("FerrantDevicePlugin"))
                : nullptr,
            nullptr);
    }

    // An operation page with a descriptor: a plug-in's, which the test
    // keeps, or with no PID the client's, which the registry owns.
    CTestPage* AddOperationPage(const QString& frameID, const QString& pluginPID = QString())
    {
        auto* page = new CDescribedPage(frameID, m_journal);
        page->GiveView();
        if (!pluginPID.isEmpty())
            m_pages.emplace_back(page);
        Registry().Register(Corvane::CViewStoregeManager::OperationList, page, pluginPID);
        Corvane::CViewElementManager::Instance()->AddViewElement(page, pluginPID);
        return page;
    }

    // A management page of the client; the registry owns it.
    CTestPage* AddManagementPage(const QString& frameID)
    {
        auto* page = new CDescribedPage(frameID, m_journal);
        page->GiveView();
        Registry().Register(Corvane::CViewStoregeManager::ManagerList, page);
        return page;
    }

    QStringList m_journal;
    std::deque<std::unique_ptr<CTestPage>> m_pages;
    QWidget m_mainWindow;

private:
    static QList<corvane::IClientManagerPluginAPI*>& LoadedDevicePlugins()
    {
        static QList<corvane::IClientManagerPluginAPI*> plugins;
        return plugins;
    }

    // The library is loaded once per process; its manager lives for one test.
    static corvane::IBaseAbstractDeviceManager* DeviceManager(const char* module)
    {
        const QString path = DevicePluginDir() + QStringLiteral("/") + QLatin1String(module) + QStringLiteral(".so");
        QPluginLoader loader(path);
        auto* plugin = dynamic_cast<corvane::IClientManagerPluginAPI*>(loader.instance());
        EXPECT_NE(plugin, nullptr) << path.toStdString() << ": " << loader.errorString().toStdString();
        if (!plugin)
            return nullptr;
        if (!LoadedDevicePlugins().contains(plugin)) {
            EXPECT_TRUE(plugin->Initialize()) << module;
            LoadedDevicePlugins().append(plugin);
        }
        return plugin->GetDeviceManager();
    }
};

}  // namespace corvane::test
