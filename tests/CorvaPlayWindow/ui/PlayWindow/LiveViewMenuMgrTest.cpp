// The live-view context menu: the fixed order of its entries for a wanted
// list, its looks by state, the signal each choice sends and the entries the
// window and the controller add, remove, enable and hide.
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgr.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaPlayWindow/ui/PlayWindow/LiveViewMenuMgrLooks.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace live_view_menu_mgr_test {

using Kind = CLiveViewMenuMgr::LiveViewActionType;
using corvane::test::LogCapture;
using corvane::test::TestTranslationDir;

constexpr int kLastKind = CLiveViewMenuMgr::ActionAdvancedConfig;
const QString kSeparator = QStringLiteral("-");

QList<Kind> Kinds(std::initializer_list<int> numbers)
{
    QList<Kind> kinds;
    for (int number : numbers)
        kinds.append(static_cast<Kind>(number));
    return kinds;
}

QList<Kind> EveryKindBackwards()
{
    QList<Kind> kinds;
    for (int number = kLastKind; number >= 1; --number)
        kinds.append(static_cast<Kind>(number));
    return kinds;
}

// A menu's entries as a user reads them, separators as "-".
QStringList Layout(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->isSeparator() ? kSeparator : action->text());
    return entries;
}

QImage PictureOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage PictureAt(const char* path)
{
    return PictureOf(QIcon(QString::fromLatin1(path)));
}

bool HasVisiblePixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
        }
    }
    return false;
}

// One SignalLiveViewActionTriggered as received.
struct Choice
{
    int kind;
    int relayTime;
    uint voiceChannel;

    bool operator==(const Choice& other) const
    {
        return kind == other.kind && relayTime == other.relayTime && voiceChannel == other.voiceChannel;
    }
};

std::ostream& operator<<(std::ostream& out, const Choice& choice)
{
    return out << "(" << choice.kind << ", " << choice.relayTime << ", " << choice.voiceChannel << ")";
}

std::vector<Choice> Choices(const QSignalSpy& spy)
{
    std::vector<Choice> choices;
    for (const QList<QVariant>& arguments : spy)
        choices.push_back(
            {static_cast<int>(arguments.at(0).value<Kind>()), arguments.at(1).toInt(), arguments.at(2).toUInt()});
    return choices;
}

class LiveViewMenuMgrTest : public ::testing::Test
{
protected:
    LiveViewMenuMgrTest() : m_menu(&m_window), m_chosen(&m_menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered) {}

    CorvaGUIToolkit::CAction* Action(int kind) const { return m_menu.GetAction(static_cast<Kind>(kind)); }

    // The entry of a menu with the given text, or null.
    static QAction* Entry(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Clicks an entry of a shown menu as a user would.
    static void Click(QMenu* menu, QAction* action)
    {
        menu->popup(QPoint(0, 0));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        menu->hide();
    }

    QWidget m_window;
    CLiveViewMenuMgr m_menu;
    QSignalSpy m_chosen;
};

// ---------------------------------------------------------------- building

TEST_F(LiveViewMenuMgrTest, EveryWantedKindIsBuiltInTheFixedOrder)
{
    m_menu.CreateMenu(EveryKindBackwards());

    ASSERT_NE(m_menu.m_pMainMenu, nullptr);
    const QStringList expected = {kSeparator,
                                  "Stop Preview",
                                  kSeparator,
                                  "Snapshot",
                                  "Other Snapshot",
                                  "Start Recording",
                                  "Open Window PTZ Control",
                                  "Open Zoom",
                                  "Enable Track",
                                  "Playback",
                                  kSeparator,
                                  "Open Sound",
                                  kSeparator,
                                  "Camera State",
                                  "Config",
                                  "VCA Configuration",
                                  "Synchronize Time",
                                  "FishEye Expansion",
                                  "Start Ball Linkage",
                                  kSeparator};
    EXPECT_EQ(Layout(m_menu.m_pMainMenu), expected);
    const QAction* otherSnapshot = Entry(m_menu.m_pMainMenu, "Other Snapshot");
    EXPECT_EQ(Layout(otherSnapshot->menu()), QStringList({"Email Snapshot", "Custom Snapshot"}));
    EXPECT_EQ(PictureOf(otherSnapshot->icon()),
              PictureAt(":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotCustom.png"));
    EXPECT_EQ(Layout(Action(13)->menu()), QStringList({"30s", "1min", "3min", "5min", "8min", "10min"}));
    EXPECT_EQ(Action(13)->menu(), m_menu.GetPlaybackRelayTimeMenu());
}

TEST_F(LiveViewMenuMgrTest, BuiltActionsStartWithTheirTextIconAndEnabledState)
{
    m_menu.CreateMenu(EveryKindBackwards());

    const struct
    {
        int kind;
        const char* text;
        const char* icon;  // null: no icon
        bool enabled;
    } cases[] = {
        {2, "Open Siren", ":/Corvane/Images/AlarmForHelp/btn-alarmlight-on.png", true},
        {3, "Stop Preview", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StopSmall.png", false},
        {4, "Snapshot", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/SnapshotSmall.png", false},
        {6, "Custom Snapshot", nullptr, true},
        {8, "Email Snapshot", nullptr, true},
        {9, "Start Recording", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Record.png", false},
        {10, "Open Window PTZ Control", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/PTZ.png", false},
        {11, "Open Zoom", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/EZoom.png", false},
        {12, "Enable Track", ":/Corvane/Icon/Images/Public/Icon/Search.png", false},
        {13, "Playback", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/Switch.png", true},
        {16, "Open Sound", ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png", false},
        {17, "Camera State", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StreamState.png", false},
        {18, "Config", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/RemoteConfigure.png", false},
        {19, "VCA Configuration", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/VCAConfigure.png", false},
        {20, "Synchronize Time", ":/Corvane/Menu/Images/System/Menu/Synchronization.png", false},
        {21, "FishEye Expansion", ":/Corvane/Icon/Images/Public/Icon/FishEyeExpansion.png", true},
        {22, "Start Ball Linkage", ":/Corvane/Toolbar/Images/Public/Control/Toolbar/StartBallLinkage.png", true},
    };
    for (const auto& c : cases) {
        const CorvaGUIToolkit::CAction* action = Action(c.kind);
        ASSERT_NE(action, nullptr) << c.text;
        EXPECT_EQ(action->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.text;
        if (c.icon) {
            ASSERT_TRUE(QFile::exists(QString::fromLatin1(c.icon))) << c.icon;
            EXPECT_EQ(PictureOf(action->icon()), PictureAt(c.icon)) << c.text;
        } else {
            EXPECT_TRUE(action->icon().isNull()) << c.text;
        }
    }
    EXPECT_TRUE(Action(2)->isCheckable());
    EXPECT_FALSE(m_menu.m_pMainMenu->actions().contains(Action(2))) << "the siren shows only once added";
}

TEST_F(LiveViewMenuMgrTest, SmallListsBuildOnlyTheirEntriesAndSeparators)
{
    const struct
    {
        const char* name;
        QList<Kind> wanted;
        QStringList layout;
    } cases[] = {
        {"playback alone", Kinds({13}), {"Playback", kSeparator}},
        {"snapshot sub-menu without snapshot", Kinds({5}), {"Other Snapshot", kSeparator}},
        {"snapshot without its sub-menu", Kinds({4}), {"Snapshot", kSeparator}},
        {"siren and stop", Kinds({3, 2}), {kSeparator, "Stop Preview", kSeparator}},
        {"sound", Kinds({16}), {"Open Sound", kSeparator}},
        {"device entry closes its group", Kinds({21, 17}), {"Camera State", "FishEye Expansion", kSeparator}},
        {"fish-eye and ball linkage need no separator", Kinds({22, 21}), {"FishEye Expansion", "Start Ball Linkage"}},
        {"list order does not matter",
         Kinds({22, 9, 3}),
         {"Stop Preview", kSeparator, "Start Recording", kSeparator, "Start Ball Linkage"}},
        {"kinds this menu never shows",
         Kinds({1, 7, 14, 15, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}),
         {}},
    };
    for (const auto& c : cases) {
        QWidget window;
        CLiveViewMenuMgr menu(&window);
        menu.CreateMenu(c.wanted);
        ASSERT_NE(menu.m_pMainMenu, nullptr) << c.name;
        EXPECT_EQ(Layout(menu.m_pMainMenu), c.layout) << c.name;
    }
}

TEST_F(LiveViewMenuMgrTest, AnEmptyListBuildsNoMenuAndEveryOperationIsHarmless)
{
    QSignalSpy shown(&m_menu, &CLiveViewMenuMgr::SignalMenuShow);
    m_menu.CreateMenu({});

    EXPECT_EQ(m_menu.m_pMainMenu, nullptr);
    for (int kind = 0; kind <= kLastKind; ++kind) {
        EXPECT_EQ(Action(kind), nullptr) << kind;
        m_menu.SetActionEnable(static_cast<Kind>(kind), true);
        m_menu.SetActionVisiable(static_cast<Kind>(kind), false);
        EXPECT_FALSE(m_menu.GetActionState(static_cast<Kind>(kind))) << kind;
    }
    m_menu.SetLiveViewState(true);
    m_menu.SetWindowPTZState(true);
    m_menu.SetSirenState(true);
    m_menu.AddSirenAction();
    m_menu.SetProxyWebConfigEnabled(true);
    m_menu.ShowMenu(QPoint(10, 10), false);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(m_menu.GetPlaybackRelayTimeMenu(), nullptr);
    EXPECT_TRUE(m_window.findChildren<QMenu*>().isEmpty());
}

TEST_F(LiveViewMenuMgrTest, OnlyTheFirstListBuildsTheMainMenu)
{
    m_menu.CreateMenu(Kinds({3, 13}));
    const QStringList firstLayout = Layout(m_menu.m_pMainMenu);
    CorvaGUIToolkit::CMenu* relayTimes = m_menu.GetPlaybackRelayTimeMenu();

    m_menu.CreateMenu(Kinds({4, 5}));
    EXPECT_EQ(Layout(m_menu.m_pMainMenu), firstLayout);
    EXPECT_EQ(Action(4), nullptr);
    EXPECT_EQ(Action(13), nullptr) << "the playback flag follows the last list";
    EXPECT_EQ(m_menu.GetPlaybackRelayTimeMenu(), nullptr);
    ASSERT_NE(Action(8), nullptr) << "the snapshot sub-menu is made when first asked for";

    // A relay time chosen while playback is not wanted gives no action kind.
    relayTimes->actions().at(2)->trigger();
    EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{0, -1, 1}}));
}

// The thermometry, unlock and door kinds are built neither for the menu nor
// for the tool bar, even when a host lists them.
TEST_F(LiveViewMenuMgrTest, KindsWithoutAnActionAnswerNone)
{
    m_menu.CreateMenu(EveryKindBackwards());
    for (int kind : {0, 1, 5, 7, 14, 15, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40})
        EXPECT_EQ(Action(kind), nullptr) << kind;
    EXPECT_EQ(m_menu.GetManualThermoemtryMenu(), nullptr);
    EXPECT_EQ(m_menu.GetVoiceTalkChannelMenu(), nullptr);
    EXPECT_EQ(m_menu.GetDoorAction(), nullptr);

    for (int unknown : {-1, 41, 1000}) {
        LogCapture log;
        EXPECT_EQ(Action(unknown), nullptr) << unknown;
        m_menu.SetActionEnable(static_cast<Kind>(unknown), true);
        EXPECT_TRUE(log.Contains("ERROR PlayWindow Unknown live-view menu action kind " + std::to_string(unknown)))
            << unknown;
    }
}

// ------------------------------------------------------------------ choosing

TEST_F(LiveViewMenuMgrTest, ChoosingAnActionSendsItsKind)
{
    m_menu.CreateMenu(EveryKindBackwards());
    m_menu.SetProxyWebConfigEnabled(true);
    for (int kind : {3, 4, 6, 8, 9, 10, 11, 12, 16, 17, 19, 20, 21, 22, 40}) {
        m_chosen.clear();
        Action(kind)->setEnabled(true);
        Action(kind)->trigger();
        EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{kind, -1, 1}})) << kind;
    }
}

TEST_F(LiveViewMenuMgrTest, ARelayTimeAsksForPlaybackThatLongAgo)
{
    m_menu.CreateMenu(Kinds({13}));
    const struct
    {
        const char* text;
        int seconds;
    } cases[] = {{"30s", 30}, {"1min", 60}, {"3min", 180}, {"5min", 300}, {"8min", 480}, {"10min", 600}};
    CorvaGUIToolkit::CMenu* relayTimes = m_menu.GetPlaybackRelayTimeMenu();
    for (const auto& c : cases) {
        m_chosen.clear();
        Click(relayTimes, Entry(relayTimes, c.text));
        EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{13, c.seconds, 1}})) << c.text;
    }
}

TEST_F(LiveViewMenuMgrTest, ADisabledEntryIsNotChosenUntilEnabled)
{
    m_menu.CreateMenu(Kinds({3, 4}));
    Click(m_menu.m_pMainMenu, Action(4));
    EXPECT_TRUE(m_chosen.isEmpty());

    m_menu.SetActionEnable(CLiveViewMenuMgr::ActionSnapshot, true);
    Click(m_menu.m_pMainMenu, Action(4));
    EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{4, -1, 1}}));
}

TEST_F(LiveViewMenuMgrTest, HoldersSirenAndFullScreenSendNoChoice)
{
    m_menu.CreateMenu(EveryKindBackwards());
    CorvaGUIToolkit::CAction fullScreen(QStringLiteral("Full Screen"), &m_window);
    m_menu.SetFullScreenAction(&fullScreen);
    QSignalSpy toggled(&m_menu, &CLiveViewMenuMgr::SignalLiveViewActionToggled);

    Action(13)->trigger();
    Entry(m_menu.m_pMainMenu, "Other Snapshot")->trigger();
    fullScreen.trigger();
    EXPECT_TRUE(m_chosen.isEmpty());

    Action(2)->trigger();
    Action(2)->trigger();
    EXPECT_TRUE(m_chosen.isEmpty());
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled.at(0).at(0).value<Kind>(), CLiveViewMenuMgr::ActionSiren);
    EXPECT_TRUE(toggled.at(0).at(1).toBool());
    EXPECT_FALSE(toggled.at(1).at(1).toBool());
}

TEST_F(LiveViewMenuMgrTest, SlotsCalledWithoutAnActionSendNothing)
{
    m_menu.CreateMenu(EveryKindBackwards());
    QSignalSpy toggled(&m_menu, &CLiveViewMenuMgr::SignalLiveViewActionToggled);
    QSignalSpy checked(&m_menu, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered);
    QSignalSpy door(&m_menu, &CLiveViewMenuMgr::SignalDoorActionTriggered);

    m_menu.OnActionTriggered();
    m_menu.OnActionToggled(true);
    m_menu.OnCheckActionTriggered(true);
    m_menu.OnDoorActionTriggered();
    QObject plainSender;
    QObject::connect(&plainSender, &QObject::objectNameChanged, &m_menu, &CLiveViewMenuMgr::OnActionTriggered);
    plainSender.setObjectName(QStringLiteral("not an action"));

    EXPECT_TRUE(m_chosen.isEmpty());
    EXPECT_TRUE(toggled.isEmpty());
    EXPECT_TRUE(checked.isEmpty());
    EXPECT_TRUE(door.isEmpty());

    // An action this menu does not know maps to no kind.
    CorvaGUIToolkit::CAction stranger(QStringLiteral("Stranger"), &m_window);
    QObject::connect(&stranger, &QAction::triggered, &m_menu, &CLiveViewMenuMgr::OnActionTriggered);
    QObject::connect(&stranger, &QAction::triggered, &m_menu, &CLiveViewMenuMgr::OnDoorActionTriggered);
    stranger.trigger();
    EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{0, -1, 1}}));
    ASSERT_EQ(door.count(), 1);
    EXPECT_EQ(door.at(0).at(0).value<Kind>(), CLiveViewMenuMgr::ActionNone);
}

TEST_F(LiveViewMenuMgrTest, ChoicesTravelThroughQueuedConnections)
{
    m_menu.CreateMenu(Kinds({3}));
    QObject receiver;
    std::vector<Choice> received;
    QObject::connect(
        &m_menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, &receiver,
        [&](CLiveViewMenuMgr::LiveViewActionType kind, int relayTime, uint channel) {
            received.push_back({static_cast<int>(kind), relayTime, channel});
        },
        Qt::QueuedConnection);
    Action(3)->setEnabled(true);
    Action(3)->trigger();
    EXPECT_TRUE(received.empty()) << "queued, not yet delivered";
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<Choice>({{3, -1, 1}}));
    for (const char* name : {"CLiveViewMenuMgr::LiveViewActionType", "CLiveViewMenuMgr::CheckActionType",
                             "CLiveViewMenuMgr::ManualThermomrtryActionType"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
}

// --------------------------------------------------------------- relabelling

TEST_F(LiveViewMenuMgrTest, StateSettersRelabelTheirAction)
{
    m_menu.CreateMenu(EveryKindBackwards());
    const char* const toolbar = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/";
    const auto at = [&](const char* name) { return QByteArray(toolbar) + name; };
    const struct
    {
        const char* name;
        int kind;
        void (CLiveViewMenuMgr::*setter)(bool);
        const char* onText;
        QByteArray onIcon;  // empty: the icon stays as built
        const char* offText;
        QByteArray offIcon;
    } cases[] = {
        {"live view", 3, &CLiveViewMenuMgr::SetLiveViewState, "Stop Preview", at("StopSmall.png"), "Start Preview",
         at("PlaySmall.png")},
        {"record", 9, &CLiveViewMenuMgr::SetRecordState, "Stop Recording", at("Recording.png"), "Start Recording",
         at("Record.png")},
        {"window PTZ",
         10,
         &CLiveViewMenuMgr::SetWindowPTZState,
         "Close Window PTZ Control",
         {},
         "Open Window PTZ Control",
         {}},
        {"zoom", 11, &CLiveViewMenuMgr::SetEZoomState, "Close Zoom", {}, "Open Zoom", {}},
        {"track names its state", 12, &CLiveViewMenuMgr::SetTrackState, "Enable Track", {}, "Disable Track", {}},
        {"sound", 16, &CLiveViewMenuMgr::SetSoundState, "Close Sound",
         ":/CorvaGUIToolkit/Volume/Images/Volume/OpenSound.png", "Open Sound",
         ":/CorvaGUIToolkit/Volume/Images/Volume/CloseSound.png"},
        {"ball linkage", 22, &CLiveViewMenuMgr::SetManulTraceState, "Stop Ball Linkage", at("StopBallLinkage.png"),
         "Start Ball Linkage", at("StartBallLinkage.png")},
        {"siren", 2, &CLiveViewMenuMgr::SetSirenState, "Close Siren",
         ":/Corvane/Images/AlarmForHelp/btn-alarmlight-close.png", "Open Siren",
         ":/Corvane/Images/AlarmForHelp/btn-alarmlight-on.png"},
    };
    for (const auto& c : cases) {
        const CorvaGUIToolkit::CAction* action = Action(c.kind);
        const QImage builtIcon = PictureOf(action->icon());
        for (bool on : {true, false, true}) {
            (m_menu.*c.setter)(on);
            const QByteArray& icon = on ? c.onIcon : c.offIcon;
            EXPECT_EQ(action->text(), QString::fromLatin1(on ? c.onText : c.offText)) << c.name << " " << on;
            EXPECT_EQ(PictureOf(action->icon()), icon.isEmpty() ? builtIcon : PictureAt(icon.constData()))
                << c.name << " " << on;
        }
    }
}

TEST_F(LiveViewMenuMgrTest, WindowPtzAndZoomRememberTheirState)
{
    m_menu.CreateMenu(EveryKindBackwards());
    EXPECT_FALSE(m_menu.GetActionState(CLiveViewMenuMgr::ActionWindowPTZ)) << "never set";

    m_menu.SetWindowPTZState(true);
    EXPECT_TRUE(m_menu.GetActionState(CLiveViewMenuMgr::ActionWindowPTZ));
    EXPECT_FALSE(m_menu.GetActionState(CLiveViewMenuMgr::ActionEZoom));
    m_menu.SetEZoomState(true);
    m_menu.SetWindowPTZState(false);
    EXPECT_FALSE(m_menu.GetActionState(CLiveViewMenuMgr::ActionWindowPTZ));
    EXPECT_TRUE(m_menu.GetActionState(CLiveViewMenuMgr::ActionEZoom));

    m_menu.SetActionEnable(CLiveViewMenuMgr::ActionStopPreview, true);
    EXPECT_FALSE(m_menu.GetActionState(CLiveViewMenuMgr::ActionStopPreview)) << "only PTZ and zoom keep a state";
}

TEST_F(LiveViewMenuMgrTest, SettersOfUnbuiltActionsChangeNothing)
{
    m_menu.CreateMenu(EveryKindBackwards());
    const QStringList layout = Layout(m_menu.m_pMainMenu);
    const QList<QAction*> entries = m_window.findChildren<QAction*>();
    QStringList texts;
    for (const QAction* entry : entries)
        texts.append(entry->text());

    m_menu.SetElecState(true);
    m_menu.SetElecActionCheckState(true);
    m_menu.SetVoiceTalkState(true);
    m_menu.SetIPVoiceTalkState(true);
    m_menu.SetVantixExpandState(true);
    m_menu.SetVoiceTalkMenu(4);
    m_menu.ChangeVoiceTalkMenu(true);
    m_menu.InitFireInfoEnable(true);
    m_menu.AddElecLockerAction();

    EXPECT_EQ(Layout(m_menu.m_pMainMenu), layout);
    EXPECT_EQ(m_window.findChildren<QAction*>(), entries);
    QStringList textsAfter;
    for (const QAction* entry : entries)
        textsAfter.append(entry->text());
    EXPECT_EQ(textsAfter, texts);
}

// Even with the thermal kinds listed, the thermometry setters have nothing to
// relabel and the show flags stay as they started.
TEST_F(LiveViewMenuMgrTest, ThermometrySettersNeedTheirEntries)
{
    m_menu.CreateMenu(EveryKindBackwards());
    const QList<QAction*> entries = m_window.findChildren<QAction*>();
    m_menu.SetTemperatureState(true);
    m_menu.SetManualThermoemtryShowState(false);
    for (int state = -1; state <= 4; ++state)
        m_menu.SetManualThermometryState(state);
    EXPECT_EQ(m_window.findChildren<QAction*>(), entries);
    EXPECT_EQ(m_menu.GetManualThermoemtryMenu(), nullptr);
    EXPECT_TRUE(m_menu.IsShowManualThermometry()) << "kept until a manual-temperature entry exists";
    EXPECT_TRUE(m_menu.GetShowManualThermomtryData());
}

TEST_F(LiveViewMenuMgrTest, TheSirenCheckAndNamesFollowTheController)
{
    m_menu.CreateMenu(EveryKindBackwards());
    m_menu.SetSirenActionCheckState(true);
    EXPECT_TRUE(Action(2)->isChecked());
    m_menu.SetSirenActionCheckState(false);
    EXPECT_FALSE(Action(2)->isChecked());

    m_menu.SetStreamStateActionName(QStringLiteral("Transcoder State"));
    EXPECT_EQ(Action(17)->text(), QStringLiteral("Transcoder State"));
    m_menu.SetGotoPlaybackActionName(QStringLiteral("Instant Playback"));
    EXPECT_EQ(Action(13)->text(), QStringLiteral("Instant Playback"));
}

TEST_F(LiveViewMenuMgrTest, EnableAndVisibleReachTheActionAndItsLinkedButton)
{
    m_menu.CreateMenu(EveryKindBackwards());
    for (int kind : {3, 4, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22}) {
        const Kind k = static_cast<Kind>(kind);
        for (bool on : {true, false}) {
            m_menu.SetActionEnable(k, on);
            EXPECT_EQ(Action(kind)->isEnabled(), on) << kind;
            m_menu.SetActionVisiable(k, on);
            EXPECT_EQ(Action(kind)->isVisible(), on) << kind;
        }
    }
}

// ------------------------------------------------------- entries that come and go

TEST_F(LiveViewMenuMgrTest, TheSirenGoesBeforeTheFirstRealEntry)
{
    m_menu.CreateMenu(Kinds({2, 3, 4}));
    m_menu.AddSirenAction();
    m_menu.AddSirenAction();
    EXPECT_EQ(Layout(m_menu.m_pMainMenu),
              QStringList({kSeparator, "Open Siren", "Stop Preview", kSeparator, "Snapshot", kSeparator}));

    m_menu.RemoveSirenAction();
    m_menu.RemoveSirenAction();
    EXPECT_EQ(Layout(m_menu.m_pMainMenu),
              QStringList({kSeparator, "Stop Preview", kSeparator, "Snapshot", kSeparator}));
}

TEST_F(LiveViewMenuMgrTest, TheSirenHasNowhereToGoInAMenuOfSeparators)
{
    m_menu.CreateMenu(Kinds({2}));
    m_menu.AddSirenAction();
    EXPECT_EQ(Layout(m_menu.m_pMainMenu), QStringList({kSeparator}));
}

TEST_F(LiveViewMenuMgrTest, TheFullScreenEntryStaysLastAndIsReplaced)
{
    CorvaGUIToolkit::CAction first(QStringLiteral("Full Screen"), &m_window);
    m_menu.SetFullScreenAction(&first);
    m_menu.CreateMenu(Kinds({3, 21}));
    EXPECT_EQ(Layout(m_menu.m_pMainMenu),
              QStringList({"Stop Preview", kSeparator, "FishEye Expansion", "Full Screen"}));

    auto* second = new CorvaGUIToolkit::CAction(QStringLiteral("Exit Full Screen"), &m_window);
    m_menu.SetFullScreenAction(second);
    EXPECT_EQ(Layout(m_menu.m_pMainMenu),
              QStringList({"Stop Preview", kSeparator, "FishEye Expansion", "Exit Full Screen"}));

    // Its owner may delete it; the menu forgets it then.
    delete second;
    m_menu.SetFullScreenAction(nullptr);
    EXPECT_EQ(Layout(m_menu.m_pMainMenu), QStringList({"Stop Preview", kSeparator, "FishEye Expansion"}));
}

TEST_F(LiveViewMenuMgrTest, ProxyWebConfigTurnsConfigIntoASubMenu)
{
    m_menu.CreateMenu(Kinds({18}));
    CorvaGUIToolkit::CAction* config = Action(18);
    config->setEnabled(true);

    m_menu.SetProxyWebConfigEnabled(true);
    m_menu.SetProxyWebConfigEnabled(true);
    ASSERT_NE(config->menu(), nullptr);
    EXPECT_EQ(Layout(config->menu()), QStringList({"Advanced"}));
    config->trigger();
    EXPECT_TRUE(m_chosen.isEmpty()) << "Config only opens its sub-menu";
    Click(config->menu(), config->menu()->actions().first());
    EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{40, -1, 1}}));

    m_chosen.clear();
    m_menu.SetProxyWebConfigEnabled(false);
    EXPECT_EQ(config->menu(), nullptr);
    config->trigger();
    EXPECT_EQ(Choices(m_chosen), std::vector<Choice>({{18, -1, 1}})) << "exactly one connection again";

    m_chosen.clear();
    m_menu.SetProxyWebConfigEnabled(false);
    config->trigger();
    EXPECT_EQ(m_chosen.count(), 1);
}

TEST_F(LiveViewMenuMgrTest, ProxyWebConfigNeedsAConfigEntry)
{
    m_menu.CreateMenu(Kinds({3}));
    m_menu.SetProxyWebConfigEnabled(true);
    EXPECT_EQ(Action(40), nullptr);
    EXPECT_EQ(m_window.findChildren<QMenu*>().size(), 1);
}

// ------------------------------------------------------------------- showing

class ShownMenu
{
public:
    // Closes the menu as soon as it runs, noting where it showed.
    explicit ShownMenu(CLiveViewMenuMgr& menu)
    {
        QObject::connect(&menu, &CLiveViewMenuMgr::SignalMenuShow,
                         [this] { m_signalledBeforeShowing = QApplication::activePopupWidget() == nullptr; });
        QTimer::singleShot(0, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                m_shownAt = popup->pos();
                m_shown = true;
                popup->close();
            }
        });
    }

    bool m_shown = false;
    QPoint m_shownAt;
    std::optional<bool> m_signalledBeforeShowing;
};

TEST_F(LiveViewMenuMgrTest, ShowingAsksTheControllerFirstWhenTrackingIsOffered)
{
    m_menu.CreateMenu(Kinds({3, 12}));
    QSignalSpy aboutToShow(m_menu.m_pMainMenu, &QMenu::aboutToShow);
    ShownMenu shown(m_menu);
    m_menu.ShowMenu(QPoint(40, 30), true);

    EXPECT_TRUE(shown.m_shown);
    EXPECT_EQ(shown.m_shownAt, QPoint(40, 30));
    EXPECT_EQ(shown.m_signalledBeforeShowing, std::optional<bool>(true));
    EXPECT_EQ(aboutToShow.count(), 1);
}

TEST_F(LiveViewMenuMgrTest, ShowingWithoutVisibleTrackingAsksNothing)
{
    const struct
    {
        const char* name;
        QList<Kind> wanted;
        bool hideTrack;
    } cases[] = {{"no track entry", Kinds({3}), false}, {"track entry hidden", Kinds({3, 12}), true}};
    for (const auto& c : cases) {
        QWidget window;
        CLiveViewMenuMgr menu(&window);
        menu.CreateMenu(c.wanted);
        menu.SetActionVisiable(CLiveViewMenuMgr::ActionTrack, !c.hideTrack);
        ShownMenu shown(menu);
        menu.ShowMenu(QPoint(5, 5));
        EXPECT_TRUE(shown.m_shown) << c.name;
        EXPECT_FALSE(shown.m_signalledBeforeShowing.has_value()) << c.name;
    }
}

// ------------------------------------------------------- words and pictures

TEST_F(LiveViewMenuMgrTest, TextsAreTranslatedInTheMenusContext)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("LiveViewMenuMgrTest.qm"), TestTranslationDir()));
    QCoreApplication::installTranslator(&french);
    m_menu.CreateMenu(Kinds({3, 4, 5, 13}));
    m_menu.SetLiveViewState(false);
    const QString stopped = Action(3)->text();
    m_menu.SetLiveViewState(true);
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(stopped, QStringLiteral("Démarrer l'aperçu"));
    EXPECT_EQ(Action(3)->text(), QStringLiteral("Arrêter l'aperçu"));
    EXPECT_EQ(Entry(m_menu.m_pMainMenu, QStringLiteral("Autre capture"))->menu()->actions().size(), 2);
    EXPECT_EQ(m_menu.GetPlaybackRelayTimeMenu()->actions().at(2)->text(), QStringLiteral("3 min"));
    EXPECT_EQ(Action(4)->text(), QStringLiteral("Snapshot")) << "only the menu's own context counts";
}

TEST(LiveViewMenuWithoutWindowTest, TheManagerOwnsWhatItBuiltAndSaysSo)
{
    LogCapture log;
    QPointer<QMenu> mainMenu;
    QPointer<QMenu> relayTimes;
    QPointer<QAction> stop;
    {
        CLiveViewMenuMgr menu(nullptr);
        menu.CreateMenu(EveryKindBackwards());
        mainMenu = menu.m_pMainMenu;
        relayTimes = menu.GetPlaybackRelayTimeMenu();
        stop = menu.GetAction(CLiveViewMenuMgr::ActionStopPreview);
        ASSERT_FALSE(mainMenu.isNull());
        ASSERT_FALSE(stop.isNull());
    }
    EXPECT_TRUE(mainMenu.isNull());
    EXPECT_TRUE(relayTimes.isNull());
    EXPECT_TRUE(stop.isNull());
    EXPECT_TRUE(log.Contains("ERROR PlayWindow Live-view menu made without a window"));
}

// The whole menu as a user sees it, every entry shown and enabled. With
// CORVANE_LIVE_MENU_SHOT set to a file name the picture is saved there.
TEST_F(LiveViewMenuMgrTest, TheShownMenuFitsEveryText)
{
    m_menu.CreateMenu(EveryKindBackwards());
    m_menu.AddSirenAction();
    m_menu.SetProxyWebConfigEnabled(true);
    for (int kind = 1; kind <= kLastKind; ++kind)
        m_menu.SetActionEnable(static_cast<Kind>(kind), true);
    CorvaGUIToolkit::CMenu* menu = m_menu.m_pMainMenu;
    menu->popup(QPoint(0, 0));
    const QImage picture = menu->grab().toImage();
    const QString shot = qEnvironmentVariable("CORVANE_LIVE_MENU_SHOT");
    if (!shot.isEmpty()) {
        EXPECT_TRUE(picture.save(shot)) << shot.toStdString();
    }
    const QFontMetrics metrics(menu->font());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QRect entry = menu->actionGeometry(action);
        EXPECT_TRUE(menu->rect().contains(entry)) << action->text().toStdString();
        EXPECT_GT(entry.width(), metrics.horizontalAdvance(action->text()) + 16) << action->text().toStdString();
    }
    menu->hide();
}

// Every picture any look names is in the resources and shows something.
TEST(LiveViewMenuLooksTest, EveryIconExistsAndIsNotBlank)
{
    QWidget window;
    CLiveViewMenuMgr menu(&window);  // registers the menu's resources
    std::vector<const char*> icons;
    for (int kind = 0; kind <= kLastKind; ++kind) {
        if (const live_view_menu::BuiltLook* look = live_view_menu::FindBuiltLook(static_cast<Kind>(kind)))
            icons.push_back(look->icon);
        if (const live_view_menu::OnOffLook* look = live_view_menu::FindOnOffLook(static_cast<Kind>(kind))) {
            icons.push_back(look->onIcon);
            icons.push_back(look->offIcon);
        }
    }
    for (int state = 0; state < live_view_menu::ManualThermometryLookCount(); ++state)
        icons.push_back(live_view_menu::ManualThermometryLook(state).icon);
    icons.push_back(live_view_menu::OtherSnapshotLook().icon);

    int checked = 0;
    for (const char* icon : icons) {
        if (!icon)
            continue;
        ++checked;
        ASSERT_TRUE(QFile::exists(QString::fromLatin1(icon))) << icon;
        EXPECT_TRUE(HasVisiblePixels(PictureAt(icon))) << icon;
    }
    EXPECT_GE(checked, 30);
}

}  // namespace live_view_menu_mgr_test
