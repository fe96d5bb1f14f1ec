#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

#include <gtest/gtest.h>

#include <optional>

#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaPlayWindow/ui/PTZ/PTZMgr.h"
#include "ui/PTZ/PTZFixture.h"

namespace ptz_control_wnd_test {

using ptz_test::PTZPanelTest;
using Ptz = CPTZControlWnd;

class PTZControlWndTest : public PTZPanelTest
{
};

TEST_F(PTZControlWndTest, TheDirectionButtonsSendStartAndStopOnlyWhileTheyMaySend)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    const struct
    {
        const char* shows;
        std::function<void()> prepare;
        Qt::MouseButton button;
        std::vector<std::vector<std::string>> sent;
    } cases[] = {
        {"a left press and release", [] {}, Qt::LeftButton, {{"21", "0", "4"}, {"21", "1", "4"}}},
        {"the right button", [] {}, Qt::RightButton, {}},
        {"a disabled button", [&] { Ui(panel).m_pBtnUp->setEnabled(false); }, Qt::LeftButton, {}},
        {"a disabled panel", [&] { panel.SetEnableControl(false); }, Qt::LeftButton, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Ui(panel).m_pBtnUp->setEnabled(true);
        panel.SetEnableControl(true);
        c.prepare();
        Site().ClearJournal();
        QTest::mousePress(Ui(panel).m_pBtnUp, c.button);
        QTest::mouseRelease(Ui(panel).m_pBtnUp, c.button);
        EXPECT_EQ(Calls("Control"), c.sent);
    }
}

TEST_F(PTZControlWndTest, TheArrowKeysMoveTheCameraAndNothingWhileDisabled)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    QTest::keyPress(&panel, Qt::Key_Left);
    QTest::keyRelease(&panel, Qt::Key_Left);
    EXPECT_EQ(Calls("Control"), (std::vector<std::vector<std::string>>{{"23", "0", "4"}, {"23", "1", "4"}}));
    Site().ClearJournal();
    panel.SetEnableControl(false);
    QTest::keyPress(&panel, Qt::Key_Down);
    QTest::keyRelease(&panel, Qt::Key_Down);
    EXPECT_TRUE(Calls("Control").empty());
    EXPECT_FALSE(panel.PtzControl(Ptz::TiltDown, false, -1, -1, false, std::string()))
        << "nor a window's request";
    EXPECT_EQ(Ui(panel).m_pTabWidget->currentIndex(), 0) << "disabling shows the Preset tab";
}

TEST_F(PTZControlWndTest, ACameraWith3DPtzTakesNoDirectionWhenTheWindowAsksForTheJudgement)
{
    SetCapability("DynChannelAbility:1", "<DynChannelAbility><isSupport3DPTZ>true</isSupport3DPTZ></DynChannelAbility>");
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_TRUE(panel.PtzControl(Ptz::PanLeft, false, -1, -1, true, std::string()));
    EXPECT_TRUE(Calls("Control").empty());
    EXPECT_EQ(Site().GetCalls("Featrix_DynChannelAbility").size(), 1u);
    EXPECT_TRUE(panel.PtzControl(Ptz::PanLeft, false, -1, -1, true, std::string()));
    EXPECT_EQ(Site().GetCalls("Featrix_DynChannelAbility").size(), 1u) << "the answer is kept";
    EXPECT_TRUE(panel.PtzControl(Ptz::PanLeft, false, -1, -1, false, std::string()));
    EXPECT_EQ(Calls("Control"), (std::vector<std::vector<std::string>>{{"23", "0", "4"}}));
}

TEST_F(PTZControlWndTest, TheTogglesFollowTheChannelsStateWhateverTheStopFlag)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_TRUE(panel.PtzControl(Ptz::Light, true, -1, -1, false, std::string()));
    EXPECT_TRUE(Channel(1).light) << "off, so it is switched on";
    EXPECT_TRUE(panel.PtzControl(Ptz::Light, false, -1, -1, false, std::string()));
    EXPECT_FALSE(Channel(1).light);
    Fail("Control");
    EXPECT_FALSE(panel.PtzControl(Ptz::Wiper, false, -1, -1, false, std::string()));
    EXPECT_FALSE(panel.m_pPTZControl->IsWiper()) << "a refused toggle notes nothing";
}

TEST_F(PTZControlWndTest, PanelsOnOneCameraAgreeAfterAToggleAndAGonePanelIsNotCalled)
{
    CPTZControlWnd& first = Panel(m_gate.get());
    CPTZControlWnd& second = Panel(m_gate.get());
    CPTZControlWnd& other = Panel(m_desk.get());
    auto gone = std::make_unique<CPTZControlWnd>(nullptr);
    gone->SetCamera(m_gate.get(), std::string());
    gone.reset();
    QTest::mouseClick(Ui(first).m_pBtnLight, Qt::LeftButton);
    for (CPTZControlWnd* panel : {&first, &second}) {
        EXPECT_TRUE(LooksPressed(Ui(*panel).m_pBtnLight));
        EXPECT_FALSE(Ui(*panel).m_pBtnLight->isCheckable()) << "the blink starts on the on icon";
    }
    EXPECT_FALSE(LooksPressed(Ui(other).m_pBtnLight)) << "another camera's panel is not refreshed";
    QTest::mouseClick(Ui(second).m_pBtnLight, Qt::LeftButton);
    EXPECT_FALSE(Channel(1).light);
    EXPECT_FALSE(LooksPressed(Ui(first).m_pBtnLight));
}

TEST_F(PTZControlWndTest, APanelGivenANewCameraNoLongerHearsTheOldOne)
{
    CPTZControlWnd& watcher = Panel(m_gate.get());
    CPTZControlWnd& actor = Panel(m_gate.get());
    watcher.SetCamera(m_desk.get(), std::string());
    QTest::mouseClick(Ui(actor).m_pBtnMiddle, Qt::LeftButton);
    EXPECT_TRUE(Channel(1).autoScan);
    EXPECT_TRUE(LooksPressed(Ui(actor).m_pBtnMiddle));
    EXPECT_FALSE(LooksPressed(Ui(watcher).m_pBtnMiddle));
    watcher.SetCamera(nullptr, std::string());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(&watcher)) << "a panel without camera is not registered";
    EXPECT_FALSE(watcher.IsEnableControl());
}

TEST_F(PTZControlWndTest, ACloudSessionCallsNoPresetAndAPatrolEndsARunningPattern)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_FALSE(panel.PtzControl(Ptz::GotoPreset, false, 3, -1, false, "skylet://SN/1"));
    EXPECT_TRUE(Calls("Preset").empty());
    panel.m_pPTZControl->SetRunPattern(true);
    EXPECT_TRUE(panel.PtzControl(Ptz::RunPatrol, false, 2, -1, false, std::string()));
    EXPECT_FALSE(panel.m_pPTZControl->IsRunPattern());
    EXPECT_EQ(Calls("Cruise"), (std::vector<std::vector<std::string>>{{"37", "2", "0", "0"}}));
    EXPECT_TRUE(panel.m_pPTZControl->IsRunPatrol());
    EXPECT_FALSE(Ui(panel).m_pBtnPatrolRun->isEnabled());
}

TEST_F(PTZControlWndTest, TheSpeedStaysWithinItsRange)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    CorvaGUIToolkit::CSlider* slider = Ui(panel).m_pSliderSpeed;
    EXPECT_EQ(slider->value(), 4);
    for (int i = 0; i < 5; ++i)
        panel.SetPtzSpeed(true);
    EXPECT_EQ(slider->value(), 7);
    for (int i = 0; i < 9; ++i)
        panel.SetPtzSpeed(false);
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(PTZControlWndTest, TheSameCameraTwiceOnlyTakesTheNewSession)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    panel.SetCamera(m_gate.get(), "skylet://SN/1");
    EXPECT_EQ(CallCount(), 0u) << "no ability is asked again";
    QTest::mousePress(Ui(panel).m_pBtnRight, Qt::LeftButton);
    EXPECT_EQ(Site().GetCalls("Livecore.PTZ.ControlSkylet").size(), 1u);
}

TEST_F(PTZControlWndTest, AbilityFailuresAreShownExceptTheSilentCodes)
{
    const struct
    {
        const char* shows;
        std::uint32_t eventCode;
        std::uint32_t ptzCode;
        int shown;
    } cases[] = {
        {"event ability 23 and no PTZ ability 1000", 23, 1000, 0},
        {"event ability 23, PTZ ability 5", 23, 5, 1},
        {"event ability 9, PTZ 23", 9, 23, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Information().ClearEventList();
        Site().ScriptOutcome("Featrix_EventAbility", simsite::Outcome::Failure(c.eventCode));
        Site().ScriptOutcome("Featrix_PTZAbility", simsite::Outcome::Failure(c.ptzCode));
        CPTZControlWnd panel(nullptr);
        QSignalSpy updated(&panel, &CPTZControlWnd::SignalUpdateAbility);
        panel.SetCamera(m_gate.get(), std::string());
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(ShownCount(), c.shown);
    }
}

// Enabling the panel leaves it disabled for a camera whose device has no PTZ
// ability; a PTZ camera, or one whose device failed otherwise, takes commands.
TEST_F(PTZControlWndTest, ACameraWithoutPtzKeepsThePanelDisabled)
{
    const struct
    {
        const char* shows;
        std::optional<std::uint32_t> ptzFailure;
        bool enabled;
    } cases[] = {
        {"a PTZ camera", std::nullopt, true},
        {"no PTZ ability (23)", 23u, false},
        {"no PTZ ability (1000)", 1000u, false},
        {"another device failure", 5u, true},
        {"a PTZ camera again", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        if (c.ptzFailure)
            Site().ScriptOutcome("Featrix_PTZAbility", simsite::Outcome::Failure(*c.ptzFailure));
        CPTZControlWnd& panel = Panel(nullptr);
        panel.SetCamera(m_gate.get(), std::string());
        panel.SetEnableControl(true);
        EXPECT_EQ(panel.IsEnableControl(), c.enabled);
        EXPECT_EQ(Ui(panel).m_pBtnUp->isEnabled(), c.enabled) << "what the operator sees";
        Site().ClearJournal();
        QTest::mousePress(Ui(panel).m_pBtnUp, Qt::LeftButton);
        QTest::mouseRelease(Ui(panel).m_pBtnUp, Qt::LeftButton);
        EXPECT_EQ(Calls("Control").size(), c.enabled ? 2u : 0u);
    }
}

TEST_F(PTZControlWndTest, TheAbilityCacheSavesDeviceRequests)
{
    SetCapability("PTZAbility:1", "<PTZAbility><isSupport>true</isSupport></PTZAbility>");
    CPTZControlWnd asking(nullptr, false, false, true);
    QSignalSpy needed(&asking, &CPTZControlWnd::SignalNeedGetAbilityFromDevice);
    asking.SetCamera(m_gate.get(), std::string());
    EXPECT_EQ(needed.count(), 1) << "nothing kept yet: the host is asked";
    EXPECT_TRUE(Site().GetCalls("Featrix_PTZAbility").empty());
    EXPECT_TRUE(asking.GetAbilityFromDevice(m_gate.get()));
    Site().ClearJournal();
    CPTZControlWnd cached(nullptr, false, false, true);
    QSignalSpy updated(&cached, &CPTZControlWnd::SignalUpdateAbility);
    cached.SetCamera(m_gate.get(), std::string());
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(Site().GetCalls("Featrix_PTZAbility").empty());
    EXPECT_TRUE(Site().GetCalls("Featrix_EventAbility").empty());
}

TEST_F(PTZControlWndTest, TheConstructionFlagsShapeThePanel)
{
    CPTZControlWnd normal(nullptr);
    CPTZControlWnd reduced(nullptr, true, false, false);
    CPTZControlWnd hostDriven(nullptr, false, true, false);
    EXPECT_EQ(Ui(normal).m_pTabWidget->count(), 3);
    EXPECT_EQ(Ui(reduced).m_pTabWidget->count(), 2);
    EXPECT_TRUE(Ui(reduced).pChoosenWidget->isHidden());
    EXPECT_EQ(Ui(reduced).m_pComboPatrol->count(), 32);
    EXPECT_EQ(Ui(normal).m_pComboPatrol->count(), 16);
    EXPECT_TRUE(Ui(hostDriven).m_pBtnLeftUp->isHidden());
    EXPECT_FALSE(Ui(normal).m_pBtnLeftUp->isHidden());
    EXPECT_EQ(Ui(normal).combPatternID->count(), 1);
    EXPECT_EQ(Ui(normal).combPatternID->currentText(), QStringLiteral("1"));
}

TEST_F(PTZControlWndTest, AHostDrivenPanelReportsItsMovementsAndAutoScan)
{
    CPTZControlWnd& panel = Panel(nullptr, false, true);
    QSignalSpy started(&panel, &CPTZControlWnd::SignalPTZControlStart);
    QSignalSpy scan(&panel, &CPTZControlWnd::SignalPTZAutoScanClicked);
    QTest::mousePress(Ui(panel).m_pBtnLeft, Qt::LeftButton);
    QTest::mouseClick(Ui(panel).m_pBtnMiddle, Qt::LeftButton);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), 23);
    ASSERT_EQ(scan.count(), 1);
    EXPECT_EQ(scan.at(0).at(0).toInt(), 4);
    EXPECT_EQ(CallCount(), 0u);
}

TEST_F(PTZControlWndTest, TheDeicingHeaterTellsEachRefusalApart)
{
    const struct
    {
        const char* shows;
        int refusal;
        QString message;
        bool heating;
    } cases[] = {
        {"done", 0, QString(), true},
        {"3003", 3003, QStringLiteral("Failed to enable manual de-icing heater."), false},
        {"3001", 3001,
         QStringLiteral("Manual de-icing heater is not supported, switch POE mode to POE+, 24VAC, or 12VDC power supply "
                        "mode."),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        ChangeChannel(1, [&](simsite::PTZChannelInfo& info) {
            info.deicing = 0;
            info.deicingRefusal = c.refusal;
        });
        CPTZControlWnd& panel = Panel(m_gate.get());
        m_texts.clear();
        Answer(1);
        Answer(1);
        QTest::mouseClick(Ui(panel).m_pBtnDeicing, Qt::LeftButton);
        ASSERT_GE(m_texts.size(), 1);
        EXPECT_TRUE(m_texts.front().startsWith("Sure to enable manual de-icing heater?"));
        EXPECT_EQ(m_texts.size() > 1 ? m_texts.at(1) : QString(), c.message);
        EXPECT_EQ(Channel(1).deicing == 1, c.heating);
        EXPECT_EQ(LooksPressed(Ui(panel).m_pBtnDeicing), c.heating);
        CorvaGUIToolkit::CDialogScript::Clear();
    }
}

TEST_F(PTZControlWndTest, ClosingWithPositioningOnTellsTheWindowThenDetaches)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    QStringList order;
    QObject::connect(&panel, &CPTZControlWnd::SignalPTZWndClosed, [&] { order << "closed"; });
    QObject::connect(&panel, &CPTZControlWnd::SignalOpen3DPos, [&](bool open) { order << (open ? "open" : "off"); });
    QTest::mouseClick(Ui(panel).m_pBtn3D, Qt::LeftButton);
    ASSERT_TRUE(panel.Is3DPosition());
    panel.ClosePtzWnd();
    // The panel's own handler hears the close first and switches positioning off.
    EXPECT_EQ(order, (QStringList{"open", "off", "closed"}));
    EXPECT_FALSE(panel.Is3DPosition());
    EXPECT_EQ(panel.m_pPTZControl->m_pCamera, nullptr);
    order.clear();
    panel.ClosePtzWnd();
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(PTZControlWndTest, TheMenuStopsARunningPatternThenPatrol)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    panel.m_pPTZControl->SetRunPattern(true);
    panel.m_pPTZControl->SetRunPatrol(true);
    QTest::mouseClick(Ui(panel).m_pBtnMenu, Qt::LeftButton);
    EXPECT_FALSE(panel.m_pPTZControl->IsRunPattern());
    EXPECT_FALSE(panel.m_pPTZControl->IsRunPatrol());
    const std::vector<simsite::SdkCall> journal = Site().GetJournal();
    std::vector<std::string> functions;
    for (const simsite::SdkCall& call : journal)
        functions.push_back(call.function.substr(13) + ":" + call.arguments.at(1));
    EXPECT_EQ(functions, (std::vector<std::string>{"Control:56", "Track:44", "Cruise:38"}));
}

}  // namespace ptz_control_wnd_test
