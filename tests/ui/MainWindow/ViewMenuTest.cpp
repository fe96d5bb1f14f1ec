#include "ui/MainWindow/ViewMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPointer>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "TestAppPlugin.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/DialogPage.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MenuPageAction.h"
#include "ui/MainWindow/ResolutionMenu.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {
namespace view_menu_test {

using Corvane::CMainWindowManager;
using Corvane::CMenuPageAction;
using Corvane::CResolutionMenu;
using Corvane::CViewElementManager;
using Corvane::CViewMenu;
using Corvane::CViewStoregeManager;
using ClientConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>;

// A plug-in's main page that opens as a dialog, noting where.
class CTestDialogPage : public Corvane::CDialogPage
{
public:
    CTestDialogPage(const char* frameID, QStringList& journal)
        : CDialogPage({frameID, "CTestDialogPage", frameID, nullptr, nullptr, nullptr,
                       ":/Corvane/Menu/Images/System/Menu/Log.png"}),
          m_journal(journal)
    {
    }

    void ShowDialog(QWidget* parent) override
    {
        m_journal.append(GetFrameID() + ":ShowDialog on " + (parent ? parent->objectName() : QString("nothing")));
    }

private:
    QStringList& m_journal;
};

// The menu over the client's own pages and three application plug-ins: the
// live view (which the control panel hides while no device supports it and
// no choice was made), the edit-function page and a map that also offers a
// window of its own.
class ViewMenuTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("super"));
        ClientConfig::ReleaseInstance();
        m_window.setObjectName("MainWindow");
        m_window.show();
        CMainWindowManager::Instance()->SetMainWindow(&m_window);
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<Corvane::CControlPanelManager>::ReleaseInstance();
        CViewElementManager::ReleaseInstance();
        CViewStoregeManager::Instance()->UnInit();
        ClientConfig::ReleaseInstance();
        LoggedInUsersTest::TearDown();
    }

    void StartUp(bool withMapWindow)
    {
        if (withMapWindow)
            m_map.SetAuxiliary("Map Window", QPixmap(":/Corvane/Menu/Images/System/Menu/Log.png"));
        m_plugins.Load({{&m_live, true}, {&m_edit, true}, {&m_map, true}});
        CViewStoregeManager::Instance()->Init();
        CViewElementManager::Instance()->Init();
    }

    // Entries as "text" or "|" for a separator; page entries with their key.
    static QStringList Entries(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator()) {
                entries.append("|");
                continue;
            }
            QString entry = action->text();
            const QVariant frameID = action->property(CMenuPageAction::kFrameIDProperty);
            const QVariant pluginPID = action->property(CMenuPageAction::kPluginPIDProperty);
            if (frameID.isValid())
                entry += " [" + frameID.toString() + "]";
            if (pluginPID.isValid())
                entry += " {" + pluginPID.toString() + "}";
            entries.append(entry);
        }
        return entries;
    }

    static QString ControlPanelEntry()
    {
        const Corvane::CViewElement* element = CViewElementManager::Instance()->GetViewElement("ControlPanel", "");
        return element ? element->GetTabName() + " [ControlPanel] {}" : QString("no control panel");
    }

    static QAction* Find(const QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    QStringList m_journal;
    CTestDialogPage m_livePage{"PrimaryLiveView", m_journal};
    CTestDialogPage m_editPage{"EditFunction", m_journal};
    CTestDialogPage m_mapPage{"MyMap", m_journal};
    CTestAppPlugin m_live{"MosaicLive", &m_livePage, m_journal};
    CTestAppPlugin m_edit{"EditPlugin", &m_editPage, m_journal};
    CTestAppPlugin m_map{"MapPlugin", &m_mapPage, m_journal};
    CLoadedAppPlugins m_plugins;
    QWidget m_window;
    QWidget* m_pTitle = new QWidget(&m_window);
};

TEST_F(ViewMenuTest, ShowsTheTitlesSizesThenTheOfferedPagesThenThePluginWindows)
{
    StartUp(true);
    auto* resolution = new CResolutionMenu(m_pTitle);
    const CViewMenu menu(resolution, m_pTitle);

    EXPECT_EQ(menu.title(), "&View");
    const QList<QAction*> actions = menu.actions();
    ASSERT_GE(actions.size(), 5);
    EXPECT_EQ(actions.mid(0, 5), resolution->actions()) << "the very entries of the title's resolution menu";
    EXPECT_EQ(Entries(menu).mid(5), (QStringList{"|", ControlPanelEntry(), "EditFunction [EditFunction] {EditPlugin}",
                                                 "MyMap [MyMap] {MapPlugin}", "|", "Map Window {MapPlugin}"}))
        << "the live view is hidden: no device supports it";
    for (const QAction* page : actions.mid(6)) {
        if (!page->isSeparator()) {
            EXPECT_FALSE(page->icon().pixmap(16, 16).isNull()) << page->text().toStdString();
        }
    }

    resolution->actions().at(2)->setChecked(true);
    EXPECT_TRUE(actions.at(2)->isChecked()) << "one check mark for both menus";
}

TEST_F(ViewMenuTest, WithoutResolutionMenuOrPluginWindowsOnlyThePagesRemain)
{
    StartUp(false);
    const CViewMenu menu(nullptr, m_pTitle);
    EXPECT_EQ(Entries(menu), (QStringList{ControlPanelEntry(), "EditFunction [EditFunction] {EditPlugin}",
                                          "MyMap [MyMap] {MapPlugin}"}));
}

TEST_F(ViewMenuTest, AnEntryOpensItsPageThroughPageOpening)
{
    StartUp(false);
    const CViewMenu menu(nullptr, m_pTitle);
    Find(menu, "MyMap")->trigger();
    Find(menu, "EditFunction")->trigger();
    EXPECT_EQ(m_journal, (QStringList{"MyMap:ShowDialog on MainWindow", "EditFunction:ShowDialog on MainWindow"}));

    m_journal.clear();
    ASSERT_TRUE(Users()->UserLogout());
    Find(menu, "MyMap")->trigger();
    EXPECT_TRUE(m_journal.isEmpty()) << "page opening asks for the right to open pages";
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation."});
}

TEST_F(ViewMenuTest, RebuildsWhenTheSupportedDeviceKindsChange)
{
    StartUp(true);
    auto* resolution = new CResolutionMenu(m_pTitle);
    const CViewMenu menu(resolution, m_pTitle);
    EXPECT_FALSE(Entries(menu).contains("PrimaryLiveView [PrimaryLiveView] {MosaicLive}"));

    // The user chose to offer the live view.
    const QString setup = DataDir() + "Setup.xml";
    QFile file(setup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Config Version=\"1\"/>");
    file.close();
    ASSERT_TRUE(ClientConfig::Instance()->LoadConfigXml(setup));
    ASSERT_TRUE(ClientConfig::Instance()->SaveConfigXml(Dataloom::CClientConfigManager::MainViewShow, "true", true));
    const QList<QAction*> resolutionActions = resolution->actions();
    const QList<QPointer<QAction>> sizes(resolutionActions.begin(), resolutionActions.end());

    emit Controller()->SignalSupportDeviceTypeUpdated();
    const QStringList entries = Entries(menu);
    EXPECT_EQ(entries.mid(5), (QStringList{"|", ControlPanelEntry(), "PrimaryLiveView [PrimaryLiveView] {MosaicLive}",
                                           "EditFunction [EditFunction] {EditPlugin}", "MyMap [MyMap] {MapPlugin}", "|",
                                           "Map Window {MapPlugin}"}));
    for (const QPointer<QAction>& size : sizes)
        EXPECT_FALSE(size.isNull()) << "rebuilding leaves the title's entries alone";
    EXPECT_EQ(menu.actions().mid(0, 5), resolution->actions());
}

}  // namespace view_menu_test
}  // namespace corvane::test
