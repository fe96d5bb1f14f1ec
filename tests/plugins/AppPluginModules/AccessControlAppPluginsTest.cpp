// The access-control and door-status plug-in modules as the client loads
// them: their main pages list the site's access-control hosts, and the
// access-control page lets a wizard embed it, choose its views and ask it
// for the scene.
#include <gtest/gtest.h>

#include <QPluginLoader>
#include <QStackedWidget>
#include <QTableWidget>

#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/IEmbedWidget.h"

namespace access_control_app_plugins_test {

using simsite::DeviceInfo;
using simsite::ElementInfo;

DeviceInfo Host(const std::string& name, std::vector<ElementInfo> doors, bool added = true)
{
    DeviceInfo host;
    host.guid = "guid-" + name;
    host.name = name;
    host.address = "192.0.2.7";
    host.category = corvane::Device::AccessControlDevice;
    host.doors = std::move(doors);
    host.added = added;
    return host;
}

QStringList Column(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// One loaded module over a site of two hosts the client holds and one it does not.
class AccessControlAppPluginsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(Host("Gate", {{"", 1, "Front"}, {"", 2, "Back", false}})));
        ASSERT_TRUE(Site()->AddDevice(Host("Lobby", {{"", 1, "Hall"}})));
        ASSERT_TRUE(Site()->AddDevice(Host("Unadded", {{"", 1, "Shed"}}, false)));
    }
    void TearDown() override
    {
        if (m_pPlugin)
            m_pPlugin->Finalize();
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    corvane::IAbstractAppUI* Load(const char* module, const char* id)
    {
        m_loader.setFileName(corvane::test::DevicePluginDir() + QLatin1Char('/') + QLatin1String(module));
        m_pPlugin = dynamic_cast<corvane::IClientAppPluginAPI*>(m_loader.instance());
        EXPECT_NE(m_pPlugin, nullptr) << m_loader.errorString().toStdString();
        if (!m_pPlugin)
            return nullptr;
        EXPECT_EQ(m_pPlugin->GetPluginID(), id);
        EXPECT_TRUE(m_pPlugin->Initialize());
        corvane::IAbstractAppUI* ui = m_pPlugin->GetAppUI();
        EXPECT_NE(ui, nullptr);
        if (ui && ui->GetMainWidget()) {
            EXPECT_EQ(ui->GetMainWidget()->GetFrameID(), QLatin1String(id)) << "the page is known by the plug-in's ID";
            EXPECT_EQ(ui->GetWidgetByFrameID(id), ui->GetMainWidget());
        }
        return ui;
    }

    QPluginLoader m_loader;
    corvane::IClientAppPluginAPI* m_pPlugin = nullptr;
};

TEST_F(AccessControlAppPluginsTest, TheAccessPageShowsTheViewsAWizardAsksFor)
{
    corvane::IAbstractAppUI* ui = Load("PortalisAppPlugin.so", "PortalisPlugin");
    ASSERT_NE(ui, nullptr);
    auto* embed = dynamic_cast<corvane::IEmbedWidget*>(ui);
    ASSERT_NE(embed, nullptr) << "the wizard finds the embedding by a cross-cast";
    // The module's classes are its own: the test reads the page as a user would.
    QWidget* view = ui->GetMainWidget()->GetOperatorView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "CPortalisView");
    auto* views = view->findChild<QStackedWidget*>();
    ASSERT_NE(views, nullptr);
    auto* persons = view->findChild<QTableWidget*>("m_pView0");
    auto* access = view->findChild<QTableWidget*>("m_pView2");
    ASSERT_NE(persons, nullptr);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(Column(*persons, 0), (QStringList{"Gate", "Lobby"})) << "only the hosts the client holds";
    EXPECT_EQ(Column(*persons, 2), (QStringList{"2", "1"}));
    EXPECT_EQ(Column(*access, 2), (QStringList{"Front", "Back", "Hall"}));

    auto* bar = view->findChild<QWidget*>("m_pViewBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(embed->BeginEmbed());
    EXPECT_TRUE(bar->isHidden()) << "the wizard chooses the views";
    const struct
    {
        int asked;
        bool shown;
        int view;
    } cases[] = {{2, true, 2}, {4, true, 4}, {3, false, 4}, {0, true, 0}, {-1, false, 0}, {5, false, 0}};
    for (const auto& c : cases) {
        int asked = c.asked;
        EXPECT_EQ(embed->ShowEmbedPage(asked), c.shown) << c.asked;
        EXPECT_EQ(views->currentWidget()->objectName(), QStringLiteral("m_pView%1").arg(c.view)) << c.asked;
    }
    EXPECT_TRUE(embed->EndEmbed());
    EXPECT_FALSE(bar->isHidden());
}

TEST_F(AccessControlAppPluginsTest, TheSceneIsVideoIntercomOnlyWhileTheSiteHasStations)
{
    for (bool stations : {false, true}) {
        if (stations) {
            DeviceInfo station;
            station.name = "Door Phone";
            station.category = corvane::Device::OutdoorStation;
            ASSERT_TRUE(Site()->AddDevice(station));
        }
        corvane::IAbstractAppUI* ui = Load("PortalisAppPlugin.so", "PortalisPlugin");
        ASSERT_NE(ui, nullptr);
        auto* embed = dynamic_cast<corvane::IEmbedWidget*>(ui);
        std::string answer = "kept";
        EXPECT_FALSE(embed->GetEmbedValue("GetSomething", answer));
        EXPECT_EQ(answer, "kept");
        ASSERT_TRUE(embed->GetEmbedValue("GetScene", answer));
        EXPECT_EQ(answer, stations ? "1" : "2") << stations;
        m_pPlugin->Finalize();
        m_pPlugin = nullptr;
    }
}

TEST_F(AccessControlAppPluginsTest, TheMonitorShowsEachDoorsState)
{
    const std::string gate = "guid-Gate";
    ASSERT_EQ(Site()->AccessHosts().SetDoorState(gate, 1, simsite::DoorState::NormallyOpen),
              simsite::HostAnswer::Done);
    corvane::IAbstractAppUI* ui = Load("DoorwatchAppPlugin.so", "DoorwatchPlugin");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(dynamic_cast<corvane::IEmbedWidget*>(ui), nullptr) << "nothing to embed";
    auto* table = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 2), (QStringList{"Front", "Back", "Hall"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"Remain Open", "Offline", "Closed"}));

    // A new page reads the states again.
    ASSERT_EQ(Site()->AccessHosts().SetDoorState(gate, 1, simsite::DoorState::Open), simsite::HostAnswer::Done);
    m_pPlugin->Finalize();
    ASSERT_TRUE(m_pPlugin->Initialize());
    table = ui->GetMainWidget()->GetOperatorView()->findChild<QTableWidget*>("m_pDoorTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 3).value(0), "Open");
}

}  // namespace access_control_app_plugins_test
