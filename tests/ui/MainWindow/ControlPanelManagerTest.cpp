#include "ui/MainWindow/ControlPanelManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <QSignalSpy>

#include "ControlPanelTest.h"
#include "ui/MainWindow/IControlPanelManagerObserver.h"

namespace corvane::test {
namespace control_panel_manager_test {

using Corvane::CControlPanelManager;
using Corvane::IControlPanelManager;
using Corvane::IControlPanelManagerObserver;
using Corvane::PanelElementStruct;
using Config = Dataloom::CClientConfigManager;

QStringList FrameIDs(const QVector<PanelElementStruct>& elements)
{
    QStringList ids;
    for (const PanelElementStruct& element : elements)
        ids.append(element.FrameID + '/' + element.PluginPID);
    return ids;
}

class CCountingObserver : public IControlPanelManagerObserver
{
public:
    void UpdateControlPanelManagerState(const Param& param) override
    {
        ++calls;
        EXPECT_EQ(param.Type, 0);
        EXPECT_TRUE(param.First.isEmpty() && param.Second.isEmpty());
        EXPECT_FALSE(param.Flag);
    }
    int calls = 0;
};

class ControlPanelManagerTest : public ControlPanelTest
{
protected:
    static std::array<bool, CControlPanelManager::PanelFlagCount> Flags(const CControlPanelManager& manager)
    {
        CControlPanelManager::ShowPanelType type;
        manager.GetShowPanelType(type);
        return type.Flags;
    }
};

TEST_F(ControlPanelManagerTest, APageIsOfferedByTheStoredChoiceOrElseByTheSupportedDeviceKinds)
{
    enum Personnel
    {
        NoPersonnel,
        KeepsAttendance,
        NoAttendance
    };
    struct Case
    {
        const char* what;
        const char* frameID;
        std::optional<std::pair<Config::ConfigKey, const char*>> choice;
        LoadedPlugins plugins;
        Personnel personnel;
        bool offered;
        int flag;  // -1: a page that is not decided here
    };
    const LoadedPlugins none;
    const LoadedPlugins maker{true, false, false, false};
    const LoadedPlugins cloud{false, true, false, false};
    const LoadedPlugins panels{false, false, true, false};
    const Case cases[] = {
        {"main view, nothing supported", "PrimaryLiveView", {}, none, NoPersonnel, false, 0},
        {"main view, encoding devices", "PrimaryLiveView", {}, maker, NoPersonnel, true, 0},
        {"main view, cloud devices", "PrimaryLiveView", {}, cloud, NoPersonnel, true, 0},
        {"main view chosen without devices",
         "PrimaryLiveView",
         {{Config::MainViewShow, "true"}},
         none,
         NoPersonnel,
         true,
         0},
        {"main view refused with devices",
         "PrimaryLiveView",
         {{Config::MainViewShow, "false"}},
         maker,
         NoPersonnel,
         false,
         0},
        {"main view, unreadable choice: the default decides",
         "PrimaryLiveView",
         {{Config::MainViewShow, "maybe"}},
         maker,
         NoPersonnel,
         true,
         0},
        {"playback, cloud devices", "Playback", {}, cloud, NoPersonnel, true, 1},
        {"access and intercom, access control", "PortalisPlugin", {}, maker, NoPersonnel, true, 2},
        {"door monitor, alarm panels only", "DoorwatchPlugin", {}, panels, NoPersonnel, false, 3},
        {"attendance, access control, no personnel records", "RosterPlugin", {}, maker, NoPersonnel, true, 4},
        {"attendance, personnel records keep attendance", "RosterPlugin", {}, maker, KeepsAttendance, true, 4},
        {"attendance, personnel records keep none", "RosterPlugin", {}, maker, NoAttendance, false, 4},
        {"attendance, records but no access control", "RosterPlugin", {}, cloud, KeepsAttendance, false, 4},
        {"attendance chosen despite the records",
         "RosterPlugin",
         {{Config::WorkAttendanceShow, "true"}},
         none,
         NoAttendance,
         true,
         4},
        {"alarm hosts", "PanelviewPlugin", {}, maker, NoPersonnel, true, 5},
        {"realtime alarm, cloud only", "TriagePlugin", {}, cloud, NoPersonnel, false, 6},
        {"intrusion panels, the maker's devices", "FerrantAppPlugin", {}, maker, NoPersonnel, false, 7},
        {"intrusion panels", "FerrantAppPlugin", {}, panels, NoPersonnel, true, 7},
        {"alarm page, intrusion panels only", "AlarmEvent", {}, panels, NoPersonnel, false, 8},
        {"alarm page, the maker's devices", "AlarmEvent", {}, maker, NoPersonnel, true, 8},
        {"video wall, decoders", "MosaiqPlugin", {}, maker, NoPersonnel, true, 9},
        {"video wall, cloud only", "MosaiqPlugin", {}, cloud, NoPersonnel, false, 9},
        {"e-map", "CARTAPlugin", {}, maker, NoPersonnel, true, 10},
        {"heat map: no default, nothing stored", "HeatMap", {}, maker, NoPersonnel, false, 14},
        {"heat map chosen", "HeatMap", {{Config::HeatMapShow, "true"}}, none, NoPersonnel, true, 14},
        {"queue management chosen",
         "WaitInLineDetection",
         {{Config::WaitInLineDetectionShow, "true"}},
         none,
         NoPersonnel,
         true,
         25},
        {"frequent persons refused",
         "FaceHighFrequencyAlarm",
         {{Config::FaceHighFrequencyAlarmShow, "false"}},
         maker,
         NoPersonnel,
         false,
         27},
        {"the edit-function page", "EditFunction", {}, none, NoPersonnel, true, -1},
        {"a plug-in's own page", "MapMain", {}, none, NoPersonnel, true, -1},
        {"frame IDs are compared exactly", "primaryliveview", {}, none, NoPersonnel, true, -1},
    };
    for (const Case& c : cases) {
        ResetConfig();
        if (c.choice) {
            ASSERT_TRUE(Config()->SaveConfigXml(c.choice->first, c.choice->second, true)) << c.what;
        }
        Load(c.plugins);
        CTestPersonelManager personnel(c.personnel == KeepsAttendance);
        Controller()->SetPersonelManager(c.personnel == NoPersonnel ? nullptr : &personnel);
        CControlPanelManager manager;

        EXPECT_EQ(manager.FilterOperatorView(c.frameID), !c.offered) << c.what;
        std::array<bool, CControlPanelManager::PanelFlagCount> expected{};
        if (c.flag >= 0)
            expected[c.flag] = c.offered;
        EXPECT_EQ(Flags(manager), expected) << c.what;
    }
    Controller()->SetPersonelManager(nullptr);
}

TEST_F(ControlPanelManagerTest, TilesCopyTheDescriptorsAndTheFilterNeverHidesEditFunction)
{
    AddOperationPage("PrimaryLiveView", "LivePlugin");
    AddOperationPage("HeatMap", "StatsPlugin");
    AddOperationPage("EditFunction", "ToolsPlugin");
    AddOperationPage("AlarmEvent");
    AddManagementPage("ResourceManagement");
    Corvane::CViewElementManager::Instance()->AddViewElement(Registry().GetAbstractWidget("ResourceManagement", ""),
                                                             QString());
    CControlPanelManager manager;

    QVector<PanelElementStruct> elements(1);
    ASSERT_TRUE(manager.GetOperationPanelElements(elements));
    ASSERT_EQ(FrameIDs(elements), (QStringList{"PrimaryLiveView/LivePlugin", "HeatMap/StatsPlugin",
                                               "EditFunction/ToolsPlugin", "AlarmEvent/"}));
    EXPECT_EQ(elements[1].PanelName, "HeatMap page");
    EXPECT_EQ(elements[1].PanelDescription, "HeatMap description");
    EXPECT_EQ(elements[1].PanelIcon.size(), QSize(32, 32));

    ASSERT_TRUE(manager.GetFilterOperatorPanelElement(elements));
    EXPECT_EQ(FrameIDs(elements), QStringList{"EditFunction/ToolsPlugin"}) << "nothing supported, nothing chosen";
    EXPECT_EQ(Flags(manager), (std::array<bool, CControlPanelManager::PanelFlagCount>{}));

    Load({true, false, false, false});
    ASSERT_TRUE(manager.GetFilterOperatorPanelElement(elements));
    EXPECT_EQ(FrameIDs(elements),
              (QStringList{"PrimaryLiveView/LivePlugin", "EditFunction/ToolsPlugin", "AlarmEvent/"}));
    const auto flags = Flags(manager);
    EXPECT_TRUE(flags[CControlPanelManager::MainViewFlag]);
    EXPECT_TRUE(flags[CControlPanelManager::AlarmEventFlag]);
    EXPECT_FALSE(flags[CControlPanelManager::HeatMapFlag]);
    EXPECT_FALSE(flags[CControlPanelManager::PlaybackFlag]) << "a page without descriptor is never decided";
}

TEST_F(ControlPanelManagerTest, EachViewTypeHasItsOwnPagesAndAnUnknownOneNone)
{
    AddOperationPage("MapMain", "MapPlugin");
    for (const char* id : {"ResourceManagement", "EventManagement", "RecordSchedule", "AccountManagement", "LocalLog",
                           "SystemOption", "Extra"})
        AddManagementPage(id);
    CControlPanelManager manager;

    QVector<PanelElementStruct> elements;
    ASSERT_TRUE(manager.GetPanelElements(IControlPanelManager::OperationView, elements));
    EXPECT_EQ(FrameIDs(elements), QStringList{"MapMain/MapPlugin"});
    ASSERT_TRUE(manager.GetPanelElements(IControlPanelManager::ManagementView, elements));
    EXPECT_EQ(FrameIDs(elements), (QStringList{"ResourceManagement/", "EventManagement/", "RecordSchedule/",
                                               "AccountManagement/", "LocalLog/", "SystemOption/", "Extra/"}));
    EXPECT_EQ(elements.first().PanelName, "ResourceManagement page");

    QVector<PanelElementStruct> untouched(2);
    untouched[0].FrameID = "kept";
    EXPECT_FALSE(manager.GetPanelElements(IControlPanelManager::ViewType(2), untouched));
    ASSERT_EQ(untouched.size(), 2);
    EXPECT_EQ(untouched[0].FrameID, "kept");
    EXPECT_EQ(manager.GetOperationPanelName(), "Operation and control");
    EXPECT_EQ(manager.GetManagermentPanelName(), "Maintenance and management");
}

TEST_F(ControlPanelManagerTest, ObserversAreToldOnceEachOfEveryChangeTheControllerReports)
{
    CControlPanelManager manager;
    QSignalSpy changed(&manager, &CControlPanelManager::SignalControlPanelManagerChanged);
    CCountingObserver first;
    CCountingObserver second;
    CCountingObserver stranger;
    EXPECT_TRUE(manager.RegisterObserver(&first));
    EXPECT_TRUE(manager.RegisterObserver(&second));
    EXPECT_FALSE(manager.RegisterObserver(&first)) << "registered already";

    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(changed.count(), 1) << "the View menu rebuilds";

    emit Controller()->SignalACSSenceChanged();
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(changed.count(), 1) << "the access-control scene leaves the View menu alone";

    EXPECT_TRUE(manager.UnregisterObserver(&second));
    EXPECT_FALSE(manager.UnregisterObserver(&second));
    EXPECT_FALSE(manager.UnregisterObserver(&stranger));
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(first.calls, 3);
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(stranger.calls, 0);
}

// An observer that leaves when told; the next one is still told.
TEST_F(ControlPanelManagerTest, AnObserverMayLeaveWhileItIsTold)
{
    CControlPanelManager manager;
    struct CLeaving : IControlPanelManagerObserver
    {
        CControlPanelManager* manager = nullptr;
        int calls = 0;
        void UpdateControlPanelManagerState(const Param&) override
        {
            ++calls;
            manager->UnregisterObserver(this);
        }
    } leaving;
    leaving.manager = &manager;
    CCountingObserver staying;
    manager.RegisterObserver(&leaving);
    manager.RegisterObserver(&staying);

    emit Controller()->SignalSupportDeviceTypeUpdated();
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(staying.calls, 2);
}

}  // namespace control_panel_manager_test
}  // namespace corvane::test
