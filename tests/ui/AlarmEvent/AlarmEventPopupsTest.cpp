#include "ui/AlarmEvent/AlarmEvent.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QIcon>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <set>

#include "AlarmPanelTest.h"
#include "Dataloom/EmailManager.h"
#include "logical/ACCEventManage/MultiAuthEvent.h"
#include "logical/ACCEventManage/MultiAuthEventFixture.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemConfig.h"
#include "support/LogCapture.h"
#include "support/SmtpSink.h"
#include "support/ReshownWindow.h"
#include "support/WindowSystemClick.h"
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"

namespace corvane::test {
namespace alarm_event_popups_test {

using Corvane::AlarmForHelpPreviewDlg;
using Corvane::CAlarmEvent;
using Corvane::CAlarmInfoEvent;

// A guard only: the closed port refuses a mail at once.
constexpr int kMailAnswerMs = 20000;

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(22, 22).toImage();
}

QImage Picture(const char* fileName)
{
    return Picture(QIcon(QStringLiteral(":/Corvane/Alarm/Images/Alarm/") + fileName));
}

class AlarmEventPopupsTest : public AlarmPanelTest
{
protected:
    void TearDown() override
    {
        m_mainWindow.reset();
        AlarmPanelTest::TearDown();
    }

    static CSystemConfig& Options() { return *Manager()->GetSystemConfig(); }
    QToolButton& Button(const char* name) const { return *Find<QToolButton>(name); }
    // The options as the system database holds them now.
    static void ReloadOptions()
    {
        Manager()->UninitManager();
        Manager()->InitManager();
    }

    // A main window of the client, minimised or not.
    QWidget& MainWindow(bool minimised)
    {
        m_mainWindow = std::make_unique<QWidget>();
        m_mainWindow->show();
        if (minimised)
            m_mainWindow->showMinimized();
        Corvane::CMainWindowManager::Instance()->SetMainWindow(m_mainWindow.get());
        return *m_mainWindow;
    }

    // The alarm indexes of the rows the preview dialog put the list's focus on.
    static std::vector<unsigned int> Indexes(const QSignalSpy& focus)
    {
        std::vector<unsigned int> indexes;
        for (const QList<QVariant>& call : focus)
            indexes.push_back(call.at(0).value<QModelIndex>().data(Corvane::AlarmRoleIndex).toUInt());
        return indexes;
    }

    std::unique_ptr<QWidget> m_mainWindow;
};

TEST_F(AlarmEventPopupsTest, TheSwitchesStartFromTheStoredOptions)
{
    const struct
    {
        bool voice;
        bool autoPreview;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        Options().SetEnableAlarmVoice(c.voice);
        Options().SetEnableFlipAlarmPic(c.autoPreview);
        RebuildPanel();
        const auto& model = Model();
        const auto& voice = Button("m_pVoiceBtn");
        const auto& preview = Button("m_pAlarmAutoPreviewBtn");
        const std::string name =
            std::string("voice ") + (c.voice ? "on" : "off") + ", automatic preview " + (c.autoPreview ? "on" : "off");
        EXPECT_EQ(model.IsVoiceOpened(), c.voice) << name;
        EXPECT_EQ(voice.toolTip(), c.voice ? "Close Sound" : "Open Sound") << name;
        EXPECT_EQ(Picture(voice.icon()), Picture(c.voice ? "VolumeOpen.png" : "VolumeOff.png")) << name;
        EXPECT_EQ(model.IsAutoPreview(), c.autoPreview) << name;
        EXPECT_EQ(preview.toolTip(), c.autoPreview ? "Close AutoPreview" : "Open AutoPreview") << name;
        EXPECT_EQ(Picture(preview.icon()), Picture(c.autoPreview ? "AlarmImageOn.png" : "AlarmImageOff.png")) << name;
    }
}

TEST_F(AlarmEventPopupsTest, ASwitchClickIsStored)
{
    const struct
    {
        const char* button;
        bool (CSystemConfig::*stored)() const;
        bool (Corvane::CAlarmModel::*state)() const;
        const char* onTip;
        const char* offTip;
    } switches[] = {
        {"m_pVoiceBtn", &CSystemConfig::IsEnableAlarmVoice, &Corvane::CAlarmModel::IsVoiceOpened, "Close Sound",
         "Open Sound"},
        {"m_pAlarmAutoPreviewBtn", &CSystemConfig::IsEnableFlipAlarmPic, &Corvane::CAlarmModel::IsAutoPreview,
         "Close AutoPreview", "Open AutoPreview"},
    };
    for (const auto& s : switches) {
        for (bool on : {true, false}) {
            QTest::mouseClick(&Button(s.button), Qt::LeftButton);
            EXPECT_EQ((Model().*s.state)(), on) << s.button;
            EXPECT_EQ(Button(s.button).toolTip(), on ? s.onTip : s.offTip) << s.button;
            ReloadOptions();
            EXPECT_EQ((Options().*s.stored)(), on) << s.button << ": saved";
        }
    }
}

TEST_F(AlarmEventPopupsTest, AChangeMadeElsewhereSwitchesAutomaticPreviewWithoutStoringIt)
{
    emit Controller()->SignalEnableAutoPopupAlarmImage(true);
    EXPECT_TRUE(Model().IsAutoPreview());
    EXPECT_EQ(Button("m_pAlarmAutoPreviewBtn").toolTip(), "Close AutoPreview");
    ReloadOptions();
    EXPECT_FALSE(Options().IsEnableFlipAlarmPic());
    emit Controller()->SignalEnableAutoPopupAlarmImage(false);
    EXPECT_FALSE(Model().IsAutoPreview());
    EXPECT_EQ(Button("m_pAlarmAutoPreviewBtn").toolTip(), "Open AutoPreview");
}

TEST_F(AlarmEventPopupsTest, AnAutomaticPreviewOpensTheDialogOnTheNewAlarm)
{
    QSignalSpy focus(&PreviewDlg(), &Corvane::CAlarmPreviewDlg::SignalUpdateCurAlarmFocus);
    Raise(kMotion, 1, CAlarmInfoEvent::AlarmStart, 101, true);
    EXPECT_FALSE(PreviewDlg().isVisible()) << "automatic preview is off";

    QTest::mouseClick(&Button("m_pAlarmAutoPreviewBtn"), Qt::LeftButton);
    Raise(kMotion, 2, CAlarmInfoEvent::AlarmStart, 102, true);
    EXPECT_TRUE(PreviewDlg().isVisible());
    EXPECT_FALSE(PreviewDlg().isMinimized());
    EXPECT_TRUE(PreviewDlg().GetAlarmShowCur()) << "the stored show-current switch";
    ASSERT_FALSE(focus.isEmpty());
    EXPECT_EQ(Indexes(focus).back(), 2u);

    // Already open: the dialog follows the alarms itself.
    focus.clear();
    Raise(kMotion, 3, CAlarmInfoEvent::AlarmStart, 103, true);
    EXPECT_TRUE(Indexes(focus).empty() || Indexes(focus).back() != 3u);
}

TEST_F(AlarmEventPopupsTest, IndexNoughtPreviewsTheOldestPreviewableAlarm)
{
    // A panel whose preview shows the alarm it is given rather than the latest ones.
    AlarmWindowStruct chosenAlarm;
    chosenAlarm.bShowCur = false;
    Manager()->GetAlarmWindowConfig()->SetAlarmWindowConfig(chosenAlarm);
    RebuildPanel();
    auto& model = Model();
    auto& dialog = PreviewDlg();
    QSignalSpy focus(&dialog, &Corvane::CAlarmPreviewDlg::SignalUpdateCurAlarmFocus);
    QWidget& main = MainWindow(true);
    emit model.SignalAutoPreview(0);
    EXPECT_FALSE(dialog.isVisible()) << "nothing to preview";
    EXPECT_TRUE(main.isMinimized()) << "nothing changes";

    Raise(kMotion, 1);
    Raise(kMotion, 2, CAlarmInfoEvent::AlarmStart, 101, true);
    Raise(kMotion, 3, CAlarmInfoEvent::AlarmStart, 102, true);
    Options().SetEnablePreviewAfterMinimized(true);
    emit model.SignalAutoPreview(0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(main.isMinimized()) << "previews may restore the client";
    ASSERT_FALSE(focus.isEmpty());
    EXPECT_EQ(Indexes(focus).back(), 2u);
}

TEST_F(AlarmEventPopupsTest, AMinimisedClientStaysMinimisedUnlessItMayShowPreviews)
{
    const struct
    {
        const char* name;
        bool previewWhenMinimised;
        bool dialogOpen;
        bool mainMinimised;
        bool dialogMinimised;
    } cases[] = {
        {"previews kept out of a minimised client", false, false, true, true},
        {"previews restore the client", true, false, false, false},
        {"the open dialog: the client is minimised again", false, true, true, false},
        {"the open dialog: the client is restored", true, true, false, false},
    };
    for (const auto& c : cases) {
        Options().SetEnablePreviewAfterMinimized(c.previewWhenMinimised);
        QWidget& main = MainWindow(true);
        if (c.dialogOpen)
            PreviewDlg().show();
        Raise(kMotion, 5, CAlarmInfoEvent::AlarmStart, 101, false);
        emit Model().SignalAutoPreview(
            Model().index(0, Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleIndex).toUInt());
        EXPECT_EQ(main.isMinimized(), c.mainMinimised) << c.name;
        EXPECT_TRUE(PreviewDlg().isVisible()) << c.name;
        EXPECT_EQ(PreviewDlg().isMinimized(), c.dialogMinimised) << c.name;
        PreviewDlg().showNormal();
        PreviewDlg().hide();
    }
}

TEST_F(AlarmEventPopupsTest, WhileAutomaticPreviewIsOnAMinimiseDecidesWhetherPreviewsActivateTheClient)
{
    QSignalSpy active(&Panel(), &CAlarmEvent::SignalShowActiveStatus);
    QTest::mouseClick(&Button("m_pAlarmAutoPreviewBtn"), Qt::LeftButton);
    emit Panel().SignalShowMinSize();
    Raise(kMotion, 1, CAlarmInfoEvent::AlarmStart, 101, true);
    EXPECT_EQ(active.size(), 1) << "previews kept out of a minimised client activate it";

    Options().SetEnablePreviewAfterMinimized(true);
    emit Panel().SignalShowMinSize();
    Raise(kMotion, 2, CAlarmInfoEvent::AlarmStart, 101, true);
    EXPECT_EQ(active.size(), 1);

    // Automatic preview off: a minimise changes nothing any more.
    QTest::mouseClick(&Button("m_pAlarmAutoPreviewBtn"), Qt::LeftButton);
    Options().SetEnablePreviewAfterMinimized(false);
    emit Panel().SignalShowMinSize();
    QTest::mouseClick(&Button("m_pAlarmAutoPreviewBtn"), Qt::LeftButton);
    Raise(kMotion, 3, CAlarmInfoEvent::AlarmStart, 101, true);
    EXPECT_EQ(active.size(), 1);
}

TEST_F(AlarmEventPopupsTest, TheDialogsHooksRestoreFocusAndClose)
{
    ShowExpanded();
    Raise(kMotion, 1);
    Raise(kMotion, 2);
    Raise(kMotion, 3);
    // The dialog names a row of the alarm model: the list selects it whole.
    emit PreviewDlg().SignalUpdateCurAlarmFocus(Model().index(1, Corvane::AlarmColumnPreview));
    const QModelIndexList selected = View().selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), ShownList().columnCount());
    for (const QModelIndex& cell : selected)
        EXPECT_EQ(ShownList().mapToSource(cell).row(), 1);

    // The event list shown: the alarm stays unselected there.
    QTest::mouseClick(Find<QWidget>("m_pBtnEventsUnSel"), Qt::LeftButton);
    emit PreviewDlg().SignalUpdateCurAlarmFocus(Model().index(2, Corvane::AlarmColumnPreview));
    EXPECT_TRUE(View().selectionModel()->selectedIndexes().isEmpty());

    PreviewDlg().show();
    PreviewDlg().showMinimized();
    emit Panel().SignalMainWindowShow();
    EXPECT_FALSE(PreviewDlg().isMinimized()) << "the client came back: so does its preview";

    Panel().OnUpdate();
    EXPECT_FALSE(PreviewDlg().isVisible());
}

TEST_F(AlarmEventPopupsTest, ClosingThePageKeepsThePreviewsPlace)
{
    PreviewDlg().show();
    PreviewDlg().move(PreviewDlg().screen()->geometry().topLeft() + QPoint(15, 25));
    const QPoint at = PreviewDlg().pos();
    Panel().Close();
    const AlarmWindowStruct stored = Manager()->GetAlarmWindowConfig()->GetAlarmWindowConfig();
    EXPECT_EQ(QPoint(stored.iX, stored.iY), at);
}

// The linkage's e-mail goes out with the stored settings. Where the operator
// set none, or may not send, each alarm sends nothing and shows nothing, and
// missing settings are logged once. No question is asked.
TEST_F(AlarmEventPopupsTest, AnAlarmEmailNeedsTheRightAndTheSettingsAndAsksNothing)
{
    CEmailConfig& email = *Manager()->GetEmailConfig();
    CEmailManager::Instance()->SetEmailConfig(&email);
    const struct
    {
        const char* name;
        const char* user;
        const char* server;
        bool sent;
        std::size_t logged;  // "not sent" lines over two alarms
    } cases[] = {
        {"granted, no e-mail set", "super", "", false, 1},
        {"granted, e-mail set", "super", "127.0.0.1", true, 0},
        {"refused, silently", "guard", "127.0.0.1", false, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Users()->UserLogout());
        ASSERT_TRUE(Login(c.user));
        ASSERT_TRUE(email.SetSMTPAddress(c.server));
        ASSERT_TRUE(email.SetSMTPPort(CSmtpSink::ClosedPort()));
        ASSERT_TRUE(email.SetEmialTo("guard@example.org"));
        QSignalSpy finished(CEmailManager::Instance(), &CEmailManager::SignalEmailFinished);
        LogCapture log;
        for (int alarm = 0; alarm < 2; ++alarm)
            emit Model().SignalAutoEmail("Motion Detection Alarm Start", "Alarm Time: 2024-01-01 00:00:00");
        QCoreApplication::processEvents();
        EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << c.name << ": no question";
        while (c.sent && finished.size() < 2 && finished.wait(kMailAnswerMs)) {
        }
        EXPECT_EQ(finished.size(), c.sent ? 2 : 0) << c.name;
        EXPECT_EQ(log.Count("Alarm e-mails are not sent: no e-mail server or recipient is set."), c.logged)
            << c.name;
        if (!c.sent) {
            EXPECT_TRUE(OpenNotices().isEmpty()) << c.name << ": " << OpenNotices().join(" | ").toStdString();
            EXPECT_FALSE(log.Contains("E-mail (send type 0, operation type 1)")) << c.name << ": nothing made";
        }
        Dataloom::CInformationMgr().CloseAllNotices();
    }
    CEmailManager::Instance()->SetEmailConfig(nullptr);
}

TEST_F(AlarmEventPopupsTest, AHelpCallOpensTheHelpCallWindowOnceAndRelaysTheAnswer)
{
    QWidget& main = MainWindow(true);
    emit Model().SignalAlarmForHelp(0, "HELP-1", 101, "1129");
    EXPECT_EQ(Panel().findChild<AlarmForHelpPreviewDlg*>(), nullptr) << "no alarm";

    LogCapture log;
    emit Model().SignalAlarmForHelp(4, "HELP-1", 101, "1129");
    auto* window = Panel().findChild<AlarmForHelpPreviewDlg*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main.isMinimized()) << "a help call brings the client back";
    const QRect screen = Panel().screen()->geometry();
    // Centred, its title bar kept on a screen smaller than the window.
    EXPECT_EQ(window->pos(), QPoint(std::max(screen.left(), screen.left() + (screen.width() - window->width()) / 2),
                                    std::max(screen.top(), screen.top() + (screen.height() - window->height()) / 2)));
    EXPECT_TRUE(log.Contains("AlarmForHelpPreviewDlg::SetPreview>>>AlarmIndex:4, DeviceGUID:HELP-1"));

    // A second call: the same window, where the operator left it, one relay of its answer.
    window->move(window->pos() + QPoint(30, 40));
    const QPoint moved = window->pos();
    emit Model().SignalAlarmForHelp(5, "HELP-2", 102, "1976");
    EXPECT_EQ(Panel().findChildren<AlarmForHelpPreviewDlg*>().size(), 1);
    EXPECT_EQ(window->pos(), moved);
    QSignalSpy answered(&Panel(), &CAlarmEvent::SignalAnwserHelpAlarm);
    emit window->SignalAnwserHelpAlarm();
    EXPECT_EQ(answered.size(), 1);

    // The end of a call reaches the window: the pane of that device times out, the other stays.
    const QList<CorvaGUIToolkit::CStandardItem*> calls = window->CallList().Rows();
    ASSERT_EQ(calls.size(), 2);
    emit Model().SignalAlarmForHelpRestore("HELP-1");
    EXPECT_EQ(calls[0]->data(Corvane::CallRoleStatus).toInt(), Corvane::CallTimedOut);
    EXPECT_EQ(calls[1]->data(Corvane::CallRoleStatus).toInt(), Corvane::CallShown);
}

TEST_F(AlarmEventPopupsTest, ARingingCallTakesNoClicksMeantForOtherWindows)
{
    const struct
    {
        const char* what;
        bool openedBeforeTheCall;
    } cases[] = {
        {"a dialog open when the call comes", true},
        {"a dialog opened over the ringing call", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget& main = MainWindow(false);
        QPushButton mainButton(QStringLiteral("Main"), &main);
        mainButton.show();
        QDialog dialog;
        QPushButton dialogButton(QStringLiteral("Save"), &dialog);
        if (c.openedBeforeTheCall)
            dialog.show();
        emit Model().SignalAlarmForHelp(4, "HELP-1", 101, "1129");
        auto* window = Panel().findChild<AlarmForHelpPreviewDlg*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        if (!c.openedBeforeTheCall)
            dialog.show();
        EXPECT_TRUE(ClickTakes(dialogButton));
        EXPECT_TRUE(ClickTakes(mainButton)) << "the main window";
        EXPECT_TRUE(window->isVisible()) << "the call window stays up";
        delete window;
    }
}

// A guide or another modal dialog open when the call comes: the operator
// still answers the call.
TEST_F(AlarmEventPopupsTest, AModalDialogOpenElsewhereLeavesTheCallWindowItsClicks)
{
    MainWindow(false);
    QDialog guide;
    guide.setWindowModality(Qt::ApplicationModal);
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
    emit Model().SignalAlarmForHelp(4, "HELP-1", 101, "1129");
    auto* window = Panel().findChild<AlarmForHelpPreviewDlg*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* maxNormal = window->findChild<QAbstractButton*>(QStringLiteral("m_pBtnMaxNormal"));
    ASSERT_NE(maxNormal, nullptr);
    EXPECT_TRUE(ClickTakes(*maxNormal));
    delete window;
}

// The help-call window, fixed at a size larger than the tests' screen, is
// placed as AlarmInfo is.
TEST_F(AlarmEventPopupsTest, TheWindowsItOpensByItselfLieOverTheClientWindowAsItIsNow)
{
    // The panel in a frameless main window, as the client holds it.
    QWidget client(nullptr, Qt::FramelessWindowHint);
    Panel().setParent(&client);
    CMultiAuthSite site;
    unsigned int alarm = 0;
    const struct
    {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> window;
    } cases[] = {
        {"AlarmInfo",
         [this, &alarm] {
             Raise(kMotion, ++alarm, CAlarmInfoEvent::AlarmStart, 101, false);
             emit Model().SignalAutoPreview(
                 Model().index(0, Corvane::AlarmColumnPreview).data(Corvane::AlarmRoleIndex).toUInt());
         },
         [this] { return &PreviewDlg(); }},
        {"the door window",
         [this, &alarm] {
             emit Model().SignalMultiAuthenOpenDoor(CMultiAuthSite::kDeviceGuid, CMultiAuthSite::DoorGuid(1),
                                                    CMultiAuthSite::kNow - 4 - int(++alarm % 4));
         },
         [this] { return Panel().findChild<Corvane::CMultiAuthRemoteController*>(); }},
    };
    for (const auto& c : cases)
        ExpectShownOverTheMainWindowAsItIsNow(client, c.open, c.window, c.name);
    Panel().setParent(nullptr);
}

TEST_F(AlarmEventPopupsTest, TheEndOfAHelpCallWithoutItsWindowOpensNothing)
{
    emit Model().SignalAlarmForHelpRestore("HELP-1");
    EXPECT_EQ(Panel().findChild<AlarmForHelpPreviewDlg*>(), nullptr);
}

TEST_F(AlarmEventPopupsTest, ADoorRequestIsListedOrRenewedAndShowsTheDoorWindow)
{
    CMultiAuthSite site;
    const std::string door = CMultiAuthSite::DoorGuid(1);
    auto& requests = CMultiAuthSite::Events();

    emit Model().SignalMultiAuthenOpenDoor(CMultiAuthSite::kDeviceGuid, door, CMultiAuthSite::kNow - 4);
    const auto request = requests.FindMultiAuthEvent(CMultiAuthSite::kDeviceGuid, door);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetInterval(), CMultiAuthSite::kDoorTimeout - 4);
    EXPECT_TRUE(Panel().findChild<Corvane::CMultiAuthRemoteController*>()->isVisible());

    emit Model().SignalMultiAuthenTimeOut(CMultiAuthSite::kDeviceGuid, door);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Timeout);
    emit Model().SignalMultiAuthenException(CMultiAuthSite::kDeviceGuid, door);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Timeout) << "a closed request stays closed";

    // The device asks again: the same request waits anew, or times out at once without time left.
    emit Model().SignalMultiAuthenOpenDoor(CMultiAuthSite::kDeviceGuid, door, CMultiAuthSite::kNow - 1);
    EXPECT_EQ(requests.GetEventCount(), 1);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Waiting);
    EXPECT_EQ(request->GetInterval(), CMultiAuthSite::kDoorTimeout - 1);
    long eventTime = 0;
    std::string deviceName, doorName;
    request->GetEventInfo(deviceName, doorName, eventTime);
    EXPECT_EQ(eventTime, CMultiAuthSite::kNow - 1);
    emit Model().SignalMultiAuthenException(CMultiAuthSite::kDeviceGuid, door);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Exception);
    emit Model().SignalMultiAuthenOpenDoor(CMultiAuthSite::kDeviceGuid, door, CMultiAuthSite::kNow);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Waiting);
    emit Model().SignalMultiAuthenOpenDoor(CMultiAuthSite::kDeviceGuid, door, CMultiAuthSite::kNow - 30);
    EXPECT_EQ(request->GetEventProcessResult(), Corvane::EventProcessEnum::Timeout);
    EXPECT_EQ(request->GetInterval(), 0);

    // The door window logs the device's time-outs and exceptions as they reach it.
    CMultiAuthSite::Flush();
    QCoreApplication::processEvents();
    std::multiset<std::int32_t> doorLogs;
    for (const OperationLogStruct& log : OperationLogs()) {
        if (log.ElementName == "Door 1" && log.DeviceName == CMultiAuthSite::kDeviceName)
            doorLogs.insert(log.LogType);
    }
    EXPECT_EQ(doorLogs, (std::multiset<std::int32_t>{4152, 4152, 4153}));
}

}  // namespace alarm_event_popups_test
}  // namespace corvane::test
