#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/SpinBox.h"
#include "ui/PTZ/PTZFixture.h"

namespace ptz_patrol_test {

using ptz_test::PTZPanelTest;
using Points = std::vector<simsite::PTZPatrolPoint>;

class PTZPatrolTest : public PTZPanelTest
{
protected:
    // Route 1 of the Gate channel holds these points from slot 1 on.
    static void Route(const Points& points)
    {
        ChangeChannel(1, [&](simsite::PTZChannelInfo& info) {
            std::vector<simsite::PTZPatrolPoint>& route = info.routes[1];
            route.assign(simsite::kPatrolPointSlots, simsite::PTZPatrolPoint());
            std::copy(points.begin(), points.end(), route.begin());
        });
    }
    static Points DevicePoints()
    {
        Points points;
        const simsite::PTZChannelInfo channel = Channel(1);
        for (const simsite::PTZPatrolPoint& slot : channel.routes.at(1)) {
            if (slot.preset != 0)
                points.push_back(slot);
        }
        return points;
    }
    static std::vector<int> Presets(const Points& points)
    {
        std::vector<int> presets;
        for (const simsite::PTZPatrolPoint& point : points)
            presets.push_back(point.preset);
        return presets;
    }

    CPTZControlWnd& PatrolPanel()
    {
        CPTZControlWnd& panel = Panel(m_gate.get());
        Ui(panel).m_pTabWidget->setCurrentWidget(Ui(panel).m_pTabCruise);
        return panel;
    }
    static QStringList Rows(CPTZControlWnd& panel)
    {
        QStringList rows;
        CorvaGUIToolkit::CTableWidget* table = Ui(panel).m_pTreeViewPatrol;
        for (int row = 0; row + 1 < table->TopLevelItemCount(); ++row)
            rows << QStringList{table->GetText(row, 1), table->GetText(row, 2), table->GetText(row, 3),
                                table->GetText(row, 4)}
                        .join(QLatin1Char('|'));
        return rows;
    }
    static void ClickButtonOf(CPTZControlWnd& panel, int row)
    {
        CorvaGUIToolkit::CTableWidget* table = Ui(panel).m_pTreeViewPatrol;
        emit table->SignalClicked(table->GetIndex(row, 0), CorvaGUIToolkit::ActionIconRole);
    }
};

TEST_F(PTZPatrolTest, EmptySlotsAreSkippedAndPreset256IsNamedAfterItsRow)
{
    ChangeChannel(1, [](simsite::PTZChannelInfo& info) {
        info.routes[1].assign(simsite::kPatrolPointSlots, simsite::PTZPatrolPoint());
        info.routes[1][0] = {5, 10, 20};
        info.routes[1][2] = {7, 3, 4};
        info.routes[1][3] = {256, 8, 9};
    });
    CPTZControlWnd& panel = PatrolPanel();
    Ui(panel).m_pTreeViewPreset->AddBottomLevelItem();
    Ui(panel).m_pTreeViewPreset->SetText(255, 1, QStringLiteral("Top"));
    panel.GetPatrolInfo();
    EXPECT_EQ(Rows(panel), (QStringList{"1|Preset 5|10s|20", "2|Preset 7|3s|4", "3|Top|8s|9"}));
}

TEST_F(PTZPatrolTest, ADeviceMaximumBeyondTheRecordReadsOnlyItsPoints)
{
    SetCapability("PTZAbility:1",
                  "<PTZAbility><isSupport>true</isSupport><Patrol><maxPoints>100000</maxPoints></Patrol></PTZAbility>");
    Points full;
    for (int k = 0; k < simsite::kPatrolPointSlots; ++k)
        full.push_back({1 + k % 200, 2, 3});
    Route(full);
    CPTZControlWnd& panel = PatrolPanel();
    EXPECT_EQ(Rows(panel).size(), 256);
    ClickButtonOf(panel, 256);
    EXPECT_TRUE(live_view_test::VisibleNotices().contains(
        QStringLiteral("The total patrol path number has already achieved maximum.")));
}

TEST_F(PTZPatrolTest, DeletingAPointAsksFirstAndMovesTheLaterPointsUp)
{
    Route({{1, 5, 10}, {2, 6, 11}, {3, 7, 12}});
    CPTZControlWnd& panel = PatrolPanel();
    Answer(0);
    ClickButtonOf(panel, 1);
    EXPECT_TRUE(Calls("Cruise").empty()) << "declined: nothing sent";
    EXPECT_EQ(Rows(panel).size(), 3);
    Answer(1);
    ClickButtonOf(panel, 1);
    EXPECT_EQ(Presets(DevicePoints()), (std::vector<int>{1, 3}));
    EXPECT_EQ(DevicePoints().at(1).dwell, 7);
    EXPECT_EQ(Rows(panel), (QStringList{"1|Preset 1|5s|10", "2|Preset 3|7s|12"}));
    EXPECT_EQ(Calls("Cruise").back(), (std::vector<std::string>{"33", "1", "3", "1"})) << "the last slot is cleared";
}

TEST_F(PTZPatrolTest, ARefusedMoveLosesNoPointTheDeviceHad)
{
    Route({{1, 5, 10}, {2, 6, 11}, {3, 7, 12}});
    CPTZControlWnd& panel = PatrolPanel();
    for (int i = 0; i < 5; ++i)
        Site().ScriptOutcome("Livecore.PTZ.Cruise", simsite::Outcome::Success());
    Fail("Cruise");
    Answer(1);
    ClickButtonOf(panel, 0);
    const std::vector<int> left = Presets(DevicePoints());
    EXPECT_NE(std::find(left.begin(), left.end(), 3), left.end()) << "the third point is still on the device";
    EXPECT_EQ(Rows(panel).size(), int(left.size())) << "the table shows the device's route";
}

TEST_F(PTZPatrolTest, AnAddedPointTakesTheDefaultsAndAnEmptyFieldIsRefused)
{
    Route({{1, 5, 10}});
    CPTZControlWnd& panel = PatrolPanel();
    bool stayedOpen = false;
    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              auto* time = dialog.findChild<CorvaGUIToolkit::CSpinBox*>("m_pEditTime");
                                              time->findChild<QLineEdit*>()->clear();
                                              static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog)
                                                  .GetConfirmBtn()
                                                  ->click();
                                              stayedOpen = dialog.isVisible();
                                          }});
    ClickButtonOf(panel, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(live_view_test::VisibleNotices().contains(QStringLiteral("Time can't be empty.")));
    EXPECT_TRUE(Calls("Cruise").empty()) << "no -1 reaches the device";

    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog)
                                                  .GetConfirmBtn()
                                                  ->click();
                                          }});
    ClickButtonOf(panel, 1);
    EXPECT_EQ(Calls("Cruise"), (std::vector<std::vector<std::string>>{{"41", "1", "2", "1"},
                                                                     {"30", "1", "2", "1"},
                                                                     {"31", "1", "2", "2"},
                                                                     {"32", "1", "2", "30"},
                                                                     {"42", "1", "2", "1"}}));
    EXPECT_EQ(Rows(panel), (QStringList{"1|Preset 1|5s|10", "2|Preset 1|2s|30"}));
}

TEST_F(PTZPatrolTest, ThePointDialogLeavesOutTheReservedPresets)
{
    CPTZControlWnd& panel = PatrolPanel();
    QStringList offered;
    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              auto* list = dialog.findChild<QComboBox*>("m_pComboPreset");
                                              for (int i = 0; i < list->count(); ++i)
                                                  offered << list->itemData(i).toString();
                                          }});
    ClickButtonOf(panel, 0);
    EXPECT_EQ(offered.size(), 255 - 12 - 14);
    EXPECT_FALSE(offered.contains("33"));
    EXPECT_FALSE(offered.contains("105"));
    EXPECT_TRUE(offered.contains("32"));
    EXPECT_TRUE(offered.contains("106"));
}

TEST_F(PTZPatrolTest, RunningAPatternStopsItsRecordingFirst)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    Ui(panel).m_pBtnPatternRun->click();
    const std::vector<std::vector<std::string>> sent = Calls("TrackEx");
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"35", "1"}, {"36", "1"}}));
    EXPECT_TRUE(panel.m_pPTZControl->IsRunPattern());
    EXPECT_FALSE(Ui(panel).m_pBtnPatternRun->isEnabled());
    EXPECT_TRUE(Ui(panel).m_pBtnPatternStop->isEnabled());

    panel.m_pPTZControl->SetRecordPattern(true);
    Answer(1);
    panel.OnClickBtnPatternRun();
    EXPECT_EQ(m_texts, QStringList{"Please stop recording pattern!"});
}

TEST_F(PTZPatrolTest, TheDeleteButtonsFollowThePatternOperations)
{
    SetCapability("PTZAbility:1",
                  "<PTZAbility><isSupport>true</isSupport><Pattern><operations>start,delete</operations>"
                  "<Number><min>1</min><max>4</max></Number></Pattern></PTZAbility>");
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_FALSE(Ui(panel).btnClearCurrentPattern->isHidden());
    EXPECT_TRUE(Ui(panel).btnClearAllPattern->isHidden());
    EXPECT_EQ(Ui(panel).combPatternID->count(), 4);
}

TEST_F(PTZPatrolTest, AHostDrivenPanelOnlyReportsPatrolRunAndStop)
{
    CPTZControlWnd& panel = Panel(nullptr, false, true);
    QSignalSpy run(&panel, &CPTZControlWnd::SignalRunPratrol);
    QSignalSpy stop(&panel, &CPTZControlWnd::SinalStopPratrol);
    Ui(panel).m_pBtnPatrolRun->click();
    Ui(panel).m_pBtnPatrolStop->click();
    EXPECT_EQ(run.count(), 1);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_EQ(CallCount(), 0u);
}

TEST_F(PTZPatrolTest, AFishEyeRouteExportsTheEntriesItsRowsName)
{
    ChangeChannel(1, [](simsite::PTZChannelInfo& info) {
        info.fishEye = true;
        simsite::FishEyePreset first;
        first.index = 5;
        simsite::FishEyePreset second;
        second.index = 9;
        second.data[0] = 42;
        info.fishEyePresets = {first, second};
        info.fishEyeRoutes[0] = {{second, 6, 3}, {first, 4, 2}, {first, 0, 0}, {second, 1, 1}};
    });
    CPTZControlWnd& panel = Panel(m_gate.get(), true, true);
    panel.GetPresetInfo();
    panel.GetPatrolInfo();
    EXPECT_EQ(Rows(panel).size(), 2) << "the route ends at its first empty point";
    std::vector<Livecore::FishEyeCruisePtInfo> points;
    panel.GetFishEyeCuriseInfo(points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].struPreset.dwPresetIndex, 9u);
    EXPECT_EQ(points[0].struPreset.byRes[0], 42);
    EXPECT_EQ(points[0].byDwell, 6);
    EXPECT_EQ(points[1].struPreset.dwPresetIndex, 5u);
}

}  // namespace ptz_patrol_test
