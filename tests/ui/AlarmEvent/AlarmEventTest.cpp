#include "ui/AlarmEvent/AlarmEvent.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "AlarmPanelTest.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/SystemConfig.h"

namespace corvane::test {
namespace alarm_event_test {

using Corvane::CAlarmEvent;

const char kLampOn[] = "image: url(:/Corvane/Alarm/Images/Alarm/AlarmOn.png);";
const char kLampOff[] = "image: url(:/Corvane/Alarm/Images/Alarm/AlarmOff.png);";
const char kPinned[] = "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Ding.png); }";
const char kReleased[] =
    "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/DingRelease.png); }";
const char kShowLook[] = "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Show.png); }";
const char kHideLook[] = "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Hide.png); }";

class AlarmEventTest : public AlarmPanelTest
{
protected:
    QWidget* Widget(const char* name) const { return Find<QWidget>(name); }
    // Hidden by the panel itself, whether or not the panel is on screen.
    bool Hidden(const char* name) const { return Widget(name)->isHidden(); }
    QString LampStyle() const { return Widget("m_pLabelAlarmIcon")->styleSheet(); }
    QTimer& Timer(const char* name) const { return *Find<QTimer>(name); }
    void Click(const char* name) const { QTest::mouseClick(Widget(name), Qt::LeftButton); }
    void Send(QEvent::Type type) const
    {
        QEvent event(type);
        QCoreApplication::sendEvent(&Panel(), &event);
    }
    // A start or end of an alarm as the alarm listener reports it.
    static void Status(bool start)
    {
        emit CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::Instance()->SignalAlarmStatusChanged(
            start);
    }
};

TEST_F(AlarmEventTest, TheStripIsBuiltFromItsForm)
{
    EXPECT_EQ(Panel().windowTitle(), "CAlarmEvent");
    EXPECT_TRUE(Panel().windowFlags().testFlag(Qt::FramelessWindowHint));
    const struct
    {
        const char* name;
        QSize minimum;
        QSize maximum;
        const char* styleSheet;
    } widgets[] = {
        {"pFrameUp",
         {0, 35},
         {QWIDGETSIZE_MAX, 35},
         "QFrame#pFrameUp{border-image: url(:/Corvane/Alarm/Images/Alarm/AlarmInfo.png);}"},
        {"m_pLabelAlarmIcon", {38, 38}, {38, 38}, kLampOn},
        {"m_pClearAlarmBtn", {0, 0}, {22, 22}, "QToolButton{border:transparent;}"},
        {"m_pAlarmAutoPreviewBtn", {0, 0}, {22, 22}, "QToolButton{border:transparent;}"},
        {"m_pVoiceBtn", {22, 22}, {22, 22}, "QToolButton{border:transparent;}"},
        {"m_pInformationLabel",
         {150, 0},
         {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX},
         "QLabel\n{\n    color: rgb(255, 255, 255);\n    border:transparent;\n}"},
        {"m_pLockBtn",
         {24, 23},
         {24, 23},
         "QPushButton{border: none;margin:0;\nborder-image:url(:/Corvane/Alarm/Images/Alarm/Ding.png);}\n"},
        {"m_pBtnMaxsize",
         {24, 23},
         {24, 23},
         "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/FullScreen.png);}"},
        {"m_pBtnShowHideContent", {24, 23}, {24, 23}, kShowLook},
        {"pFrameDown", {0, 35}, {QWIDGETSIZE_MAX, 35}, ""},
        {"m_pBtnAlarm", {80, 24}, {80, QWIDGETSIZE_MAX}, ""},
        {"m_pBtnEventsUnSel", {80, 24}, {80, QWIDGETSIZE_MAX}, ""},
    };
    for (const auto& w : widgets) {
        QWidget* widget = Widget(w.name);
        ASSERT_NE(widget, nullptr) << w.name;
        EXPECT_EQ(widget->minimumSize(), w.minimum) << w.name;
        EXPECT_EQ(widget->maximumSize(), w.maximum) << w.name;
        EXPECT_EQ(widget->styleSheet(), w.styleSheet) << w.name;
    }
    EXPECT_EQ(Find<QToolButton>("m_pClearAlarmBtn")->text(), "Clear Alarm");
    EXPECT_EQ(Find<QToolButton>("m_pAlarmAutoPreviewBtn")->text(), "Alarm");
    EXPECT_EQ(Find<QToolButton>("m_pBtnAlarm")->text(), "Alarm");
    EXPECT_EQ(Find<QToolButton>("m_pBtnEventsUnSel")->text(), "Event");
    EXPECT_TRUE(Find<QPushButton>("m_pBtnShowHideContent")->isCheckable());
    EXPECT_EQ(Find<QPushButton>("m_pBtnMaxsize")->iconSize(), QSize(19, 19));
    EXPECT_EQ(Find<QLabel>("m_pInformationLabel")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(Widget("m_pLockBtn")->inherits("CorvaGUIToolkit::CPushButton"));
    EXPECT_TRUE(Widget("m_pAlarmView")->inherits("CorvaGUIToolkit::CTableView"));

    // The category boxes, in the filter bar's order.
    const struct
    {
        const char* name;
        const char* text;
        bool clickFocus;
    } boxes[] = {
        {"m_pMotionChBox", "Motion", true},
        {"m_pVideoChBox", "Audio | Video Abnormal", true},
        {"m_pInputChBox", "Alarm Input", true},
        {"m_pDeviceChBox", "Device Abnormal", true},
        {"m_pIntellChBox", "Intelligent Alarm", true},
        {"m_pCIDChBox", "CID Alarm", false},
        {"m_pACSChBox", "ACS Alarm", false},
        {"m_pFerrantChBox", "Ferrant Alarm", false},
        {"m_pOtherChBox", "Other Alarm", true},
    };
    auto* boxRow = Panel().findChild<QHBoxLayout*>("horizontalLayout_2");
    ASSERT_NE(boxRow, nullptr);
    // A stretch keeps the boxes to the right; a narrow window scrolls them
    // rather than cutting their texts.
    ASSERT_EQ(boxRow->count(), 1 + int(std::size(boxes)));
    EXPECT_NE(boxRow->itemAt(0)->spacerItem(), nullptr);
    auto* filterArea = Panel().findChild<QScrollArea*>("m_pFilterArea");
    ASSERT_NE(filterArea, nullptr);
    EXPECT_EQ(filterArea->widget()->layout(), boxRow);
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        auto* box = qobject_cast<QCheckBox*>(boxRow->itemAt(i + 1)->widget());
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->objectName(), boxes[i].name);
        EXPECT_EQ(box->text(), boxes[i].text);
        EXPECT_TRUE(box->inherits("CorvaGUIToolkit::CCheckBox")) << boxes[i].name;
        EXPECT_EQ(box->focusPolicy() == Qt::ClickFocus, boxes[i].clickFocus) << boxes[i].name;
        EXPECT_TRUE(box->isChecked()) << "every category shows at the start: " << boxes[i].name;
    }
    const struct
    {
        const char* name;
        const char* toolTip;
    } tips[] = {
        {"m_pClearAlarmBtn", "Clear Info"},
        {"m_pLockBtn", "Auto Hide"},
        {"m_pBtnMaxsize", "Maximize"},
        {"m_pBtnShowHideContent", "Show"},
    };
    for (const auto& tip : tips)
        EXPECT_EQ(Widget(tip.name)->toolTip(), tip.toolTip) << tip.name;
}

TEST_F(AlarmEventTest, ThePageInterfaceNamesTheAlarmPage)
{
    const corvane::IAbstractWidget& page = Panel();
    EXPECT_EQ(page.GetFrameID(), "AlarmEvent");
    EXPECT_EQ(page.GetPanelName(), "Alarm Event");
    EXPECT_EQ(page.GetTabName(), "Alarm Event");
    EXPECT_EQ(page.GetMenuName(), "Alarm Event");
    EXPECT_EQ(page.GetPanelDescription(), "Display the alarm event.");
    EXPECT_FALSE(page.GetPanelIcon().isNull());
    EXPECT_TRUE(page.GetMenuIcon().isNull());
    EXPECT_EQ(page.GetOperatorView(), &Panel());
    EXPECT_FALSE(page.IsWorking());
    EXPECT_TRUE(page.GetWorkInfomation().isEmpty());
}

// What the preview dialog shows of the alarms it has followed: its unread
// tip and its page buttons.
QStringList PreviewState(Corvane::CAlarmPreviewDlg& dialog)
{
    QStringList state;
    for (const char* name : {"m_pNextLable", "m_pPreBtn", "m_pNextBtn"}) {
        const auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        const auto* label = qobject_cast<const QLabel*>(widget);
        state << QStringLiteral("%1 hidden=%2 enabled=%3 %4")
                     .arg(QString::fromLatin1(name))
                     .arg(widget && widget->isHidden())
                     .arg(widget && widget->isEnabled())
                     .arg(label ? label->text() : QString());
    }
    return state;
}

// The strip is built at start; its preview dialog only when the alarm list
// first fills, and it then follows the alarms exactly as one built at start.
TEST_F(AlarmEventTest, ThePreviewDialogBuiltWithTheFirstAlarmFollowsTheListAsOneBuiltAtStart)
{
    struct Alarm
    {
        const char* what;
        int linkCamera;
        bool autoPreview;
    };
    const Alarm alarms[] = {
        {"a linked camera without automatic preview", 1, false},
        {"automatic preview", 2, true},
        {"no linked camera", -1, false},
        {"automatic preview again", 3, true},
    };
    const auto follow = [&] {
        QStringList states;
        unsigned int alarmID = 1;
        for (const Alarm& alarm : alarms) {
            Raise(kMotion, alarmID++, Corvane::CAlarmInfoEvent::AlarmStart, alarm.linkCamera, alarm.autoPreview);
            QCoreApplication::processEvents();
            EXPECT_NE(Panel().findChild<Corvane::CAlarmPreviewDlg*>(), nullptr) << alarm.what;
            states << QString::fromLatin1(alarm.what) << PreviewState(PreviewDlg());
        }
        return states;
    };
    EXPECT_EQ(Panel().findChild<Corvane::CAlarmPreviewDlg*>(), nullptr) << "no dialog before it is needed";
    const QStringList late = follow();
    RebuildPanel();
    PreviewDlg();
    EXPECT_EQ(late, follow());
}

TEST_F(AlarmEventTest, TheStripCollapsesExpandsAndFillsATab)
{
    QSignalSpy raise(&Panel(), &CAlarmEvent::SignalRaise);
    QSignalSpy maxSize(&Panel(), &CAlarmEvent::SignalShowMaxSize);
    QSignalSpy closeFromTab(&Panel(), &CAlarmEvent::SignalCloseAlarmFromTab);
    // Collapsed at the start: the bar alone.
    EXPECT_FALSE(Panel().IsRaise());
    EXPECT_EQ(Panel().maximumHeight(), 35);
    EXPECT_TRUE(Hidden("m_pAlarmView"));
    EXPECT_TRUE(Hidden("pFrameDown"));

    Click("m_pBtnShowHideContent");
    EXPECT_TRUE(Panel().IsRaise());
    EXPECT_EQ(Panel().minimumHeight(), 215);
    EXPECT_EQ(Panel().maximumHeight(), 215);
    EXPECT_FALSE(Hidden("m_pAlarmView"));
    EXPECT_FALSE(Hidden("pFrameDown"));
    EXPECT_EQ(Widget("m_pBtnShowHideContent")->styleSheet(), kHideLook);
    EXPECT_EQ(Widget("m_pBtnShowHideContent")->toolTip(), "Hide");
    ASSERT_EQ(raise.size(), 1);
    EXPECT_TRUE(raise.takeFirst().at(0).toBool());

    Click("m_pBtnShowHideContent");
    EXPECT_FALSE(Panel().IsRaise());
    EXPECT_TRUE(Hidden("m_pAlarmView"));
    EXPECT_EQ(Widget("m_pBtnShowHideContent")->styleSheet(), kShowLook);
    EXPECT_EQ(Widget("m_pBtnShowHideContent")->toolTip(), "Show");
    ASSERT_EQ(raise.size(), 1);
    EXPECT_FALSE(raise.takeFirst().at(0).toBool());

    // The page's tab: the list without a height limit and without the strip's own buttons.
    Click("m_pBtnShowHideContent");
    raise.clear();
    EXPECT_TRUE(Panel().ShowView());
    EXPECT_FALSE(Panel().IsRaise());
    EXPECT_EQ(maxSize.size(), 1);
    EXPECT_EQ(Panel().minimumHeight(), 0);
    EXPECT_EQ(Panel().maximumHeight(), QWIDGETSIZE_MAX);
    for (const char* hidden : {"m_pLockBtn", "m_pBtnShowHideContent", "m_pBtnMaxsize"})
        EXPECT_TRUE(Hidden(hidden)) << hidden;
    EXPECT_FALSE(Hidden("m_pAlarmView"));
    EXPECT_FALSE(Hidden("pFrameDown"));
    EXPECT_TRUE(raise.isEmpty());

    // Out of the tab: the collapsed bar comes back with its buttons.
    Panel().HideView();
    EXPECT_EQ(closeFromTab.size(), 1);
    ASSERT_EQ(raise.size(), 1);
    EXPECT_FALSE(raise.takeFirst().at(0).toBool());
    EXPECT_FALSE(Panel().IsRaise());
    EXPECT_EQ(Panel().maximumHeight(), 35);
    for (const char* shown : {"m_pLockBtn", "m_pBtnShowHideContent", "m_pBtnMaxsize"})
        EXPECT_FALSE(Hidden(shown)) << shown;
    EXPECT_TRUE(Hidden("m_pAlarmView"));
    EXPECT_EQ(Widget("m_pLockBtn")->styleSheet(), kPinned);
    EXPECT_EQ(Widget("m_pLockBtn")->toolTip(), "Auto Hide");
}

TEST_F(AlarmEventTest, TheMaximiseButtonLeavesTheStripWhenTheTabIsRefused)
{
    ASSERT_TRUE(Users()->UserLogout());
    ASSERT_TRUE(Login("guard"));
    QSignalSpy maxSize(&Panel(), &CAlarmEvent::SignalShowMaxSize);
    Click("m_pBtnMaxsize");
    EXPECT_TRUE(maxSize.isEmpty());
    EXPECT_FALSE(Hidden("m_pLockBtn"));
    EXPECT_EQ(Panel().maximumHeight(), 35);
}

TEST_F(AlarmEventTest, TheListButtonsExpandACollapsedStripButOnlySwitchInATab)
{
    const struct
    {
        const char* name;
        bool inTab;
    } cases[] = {{"floating strip", false}, {"tab", true}};
    for (const auto& c : cases) {
        if (c.inTab)
            Panel().ShowView();
        QSignalSpy raise(&Panel(), &CAlarmEvent::SignalRaise);
        Click("m_pBtnEventsUnSel");
        EXPECT_NE(Panel().findChild<QWidget*>("m_pBtnEvents"), nullptr) << c.name;
        EXPECT_NE(Panel().findChild<QWidget*>("m_pBtnAlarmUnSel"), nullptr) << c.name;
        EXPECT_EQ(View().model()->columnCount(), 2) << c.name << ": the event list is shown";
        EXPECT_EQ(Panel().IsRaise(), !c.inTab) << c.name;
        EXPECT_EQ(raise.size(), c.inTab ? 0 : 1) << c.name;

        Click("m_pBtnAlarmUnSel");
        EXPECT_NE(Panel().findChild<QWidget*>("m_pBtnAlarm"), nullptr) << c.name;
        EXPECT_NE(Panel().findChild<QWidget*>("m_pBtnEventsUnSel"), nullptr) << c.name;
        EXPECT_EQ(View().model()->columnCount(), Corvane::AlarmColumnCount) << c.name;
        Panel().HideView();
    }
}

TEST_F(AlarmEventTest, AutoHideCollapsesTheStripASecondAfterThePointerLeaves)
{
    QTimer& timer = Timer("m_pAutoHideTimer");
    Click("m_pLockBtn");
    EXPECT_EQ(Widget("m_pLockBtn")->styleSheet(), kReleased);
    EXPECT_EQ(Widget("m_pLockBtn")->toolTip(), "Lock");

    Send(QEvent::Enter);
    EXPECT_TRUE(Panel().IsRaise()) << "the pointer over the collapsed strip expands it";
    Send(QEvent::Leave);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);

    // The pointer comes back in time: the strip stays.
    Send(QEvent::Enter);
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(Panel().IsRaise());

    Send(QEvent::Leave);
    Run("OnAutoHide");
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(Panel().IsRaise());

    // Pinned again: leaving starts nothing.
    Click("m_pLockBtn");
    EXPECT_EQ(Widget("m_pLockBtn")->styleSheet(), kPinned);
    EXPECT_EQ(Widget("m_pLockBtn")->toolTip(), "Auto Hide");
    Send(QEvent::Enter);
    EXPECT_FALSE(Panel().IsRaise());
    Click("m_pBtnShowHideContent");
    Send(QEvent::Leave);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(AlarmEventTest, InATabTheLockOnlySwitchesAutoHideOffAndThePointerChangesNothing)
{
    Click("m_pLockBtn");
    Panel().ShowView();
    Run("OnLock");
    EXPECT_EQ(Widget("m_pLockBtn")->styleSheet(), kReleased) << "the look is left as it was";
    Send(QEvent::Leave);
    Send(QEvent::Enter);
    EXPECT_FALSE(Timer("m_pAutoHideTimer").isActive());
    EXPECT_FALSE(Panel().IsRaise());
    Run("OnAutoHide");
    EXPECT_FALSE(Hidden("m_pAlarmView")) << "a time-out leaves the tab alone";

    // Back on the strip auto hide is off: leaving the expanded strip starts nothing.
    Panel().HideView();
    Click("m_pBtnShowHideContent");
    Send(QEvent::Leave);
    EXPECT_FALSE(Timer("m_pAutoHideTimer").isActive());
}

TEST_F(AlarmEventTest, TheLampBlinksWhileAlarmsRun)
{
    QTimer& lamp = Timer("m_pAlarmTimer");
    const struct
    {
        const char* name;
        std::vector<bool> reports;  // true a start, false an end
        bool blinking;
    } cases[] = {
        {"one start", {true}, true},
        {"two starts and one end", {true, true, false}, true},
        {"two starts and two ends", {true, true, false, false}, false},
        {"an end before any start leaves the count at nought", {false, true, true, false}, true},
        {"extra ends do not make the count negative", {true, false, false, true, true, false}, true},
    };
    for (const auto& c : cases) {
        for (bool start : c.reports)
            Status(start);
        EXPECT_EQ(lamp.isActive(), c.blinking) << c.name;
        if (lamp.isActive()) {
            EXPECT_EQ(lamp.interval(), 500) << c.name;
        } else {
            EXPECT_EQ(LampStyle(), kLampOn) << c.name;
        }
        // Every alarm ends.
        while (lamp.isActive())
            Status(false);
    }
}

TEST_F(AlarmEventTest, TheLampAlternatesFromOffAndStopsLit)
{
    Status(true);
    Run("AlarmOnTimer");
    EXPECT_EQ(LampStyle(), kLampOff) << "the first tick darkens the lamp";
    Run("AlarmOnTimer");
    EXPECT_EQ(LampStyle(), kLampOn);
    Run("AlarmOnTimer");
    EXPECT_EQ(LampStyle(), kLampOff);
    Status(false);
    EXPECT_EQ(LampStyle(), kLampOn) << "a stopped lamp is lit";
    // The phase is not reset: the next blink goes on from where it was.
    Status(true);
    Run("AlarmOnTimer");
    EXPECT_EQ(LampStyle(), kLampOn);
}

TEST_F(AlarmEventTest, RemovingTheLastAlarmRowStopsTheLamp)
{
    Raise(kMotion, 7);
    Raise(kMotion, 8);
    QTimer& lamp = Timer("m_pAlarmTimer");
    ASSERT_TRUE(lamp.isActive()) << "the alarm model reports the starts";
    Run("AlarmOnTimer");

    Model().removeRow(0);
    EXPECT_TRUE(lamp.isActive()) << "a row is left";
    Model().removeRow(0);
    EXPECT_FALSE(lamp.isActive());
    EXPECT_EQ(LampStyle(), kLampOn);
    // The count went to nought with the rows: one new start and its end stop the lamp.
    Status(true);
    Status(false);
    EXPECT_FALSE(lamp.isActive());
}

class AlarmPlacementTest : public AlarmEventTest
{
protected:
    static corvane::CAlarmWindowConfig& Placement() { return *Manager()->GetAlarmWindowConfig(); }
    static QRect Screen() { return QGuiApplication::screens().constLast()->geometry(); }
    // Centred on the window that shows the panel as it is now, kept whole on the screen.
    QRect Centred() const
    {
        const QSize size = PreviewDlg().size();
        const QRect over = PreviewDlg().parentWidget()->window()->frameGeometry();
        const QRect centred(over.center() - QPoint((size.width() - 1) / 2, (size.height() - 1) / 2), size);
        return CorvaGUIToolkit::FitOnArea(centred, QGuiApplication::screens().constLast()->availableGeometry());
    }
    // The panel in a frameless client window away from the screen's corner.
    void ShowInClientWindow(QWidget& client)
    {
        Panel().setParent(&client);
        const QRect screen = QGuiApplication::screens().constLast()->availableGeometry();
        client.setGeometry(QRect(screen.topLeft() + QPoint(16, 24), screen.size() - QSize(20, 28)));
        client.show();
    }
    // A Preview click on a previewable row opens the hidden dialog.
    void OpenPreview()
    {
        ShowExpanded();
        Raise(kMotion, 5, Corvane::CAlarmInfoEvent::AlarmStart, 101, true);
        const QModelIndex preview = ShownList().index(0, Corvane::AlarmColumnPreview);
        // The list holds still under the row selected before: the new row is above, scrolled to first.
        View().scrollTo(preview);
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().visualRect(preview).center());
    }
};

TEST_F(AlarmPlacementTest, ThePreviewOpensWhereItWasOrCentredWhenThatPlaceIsGone)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QRect screen = Screen();
    const struct
    {
        const char* name;
        corvane::AlarmWindowStruct stored;
        bool maximised;
        QPoint at;  // (-1, -1): centred on the panel's window
    } cases[] = {
        {"never placed", {}, false, {-1, -1}},
        {"placed on the screen",
         {1, true, screen.left() + 10, screen.top() + 20, 760, 550, 0, false},
         false,
         screen.topLeft() + QPoint(10, 20)},
        {"on a screen that is gone: the last one",
         {1, true, screen.left() + 12, screen.top() + 4, 760, 550, 5, false},
         false,
         screen.topLeft() + QPoint(12, 4)},
        {"off every screen", {1, true, screen.right() + 100, screen.top(), 760, 550, 0, false}, false, {-1, -1}},
        {"too large for the place", {1, true, screen.right() - 100, screen.top(), 760, 550, 0, false}, false, {-1, -1}},
        {"maximised on its screen", {1, true, screen.left(), screen.top(), 760, 550, 0, true}, true, {-1, -1}},
        {"maximised but off the screen: normal size, centred",
         {1, true, -5000, -5000, 760, 550, 0, true},
         false,
         {-1, -1}},
    };
    for (const auto& c : cases) {
        Placement().SetAlarmWindowConfig(c.stored);
        OpenPreview();
        ASSERT_TRUE(PreviewDlg().isVisible()) << c.name;
        EXPECT_EQ(PreviewDlg().IsMaximize(), c.maximised) << c.name;
        if (!c.maximised) {
            EXPECT_EQ(PreviewDlg().geometry(), c.at == QPoint(-1, -1) ? Centred() : QRect(c.at, PreviewDlg().size()))
                << c.name;
        }
        PreviewDlg().hide();
        PreviewDlg().showNormal();
        PreviewDlg().hide();
    }
}

TEST_F(AlarmPlacementTest, ThePreviewRestoredFromMaximisedReturnsOverTheClientWindowAndOpensThereAgain)
{
    QWidget client(nullptr, Qt::FramelessWindowHint);
    ShowInClientWindow(client);
    const QRect screen = QGuiApplication::screens().constLast()->availableGeometry();
    auto* maxNormal = PreviewDlg().findChild<QToolButton*>("m_pMaxNormalBtn");
    ASSERT_NE(maxNormal, nullptr);
    const struct
    {
        const char* name;
        corvane::AlarmWindowStruct stored;
    } cases[] = {
        {"opened normal", {}},
        {"opened maximised, as it was closed before the client's restart",
         {1, true, screen.left(), screen.top(), 760, 550, 0, true}},
    };
    for (const auto& c : cases) {
        RebuildPanel();
        Panel().setParent(&client);
        Placement().SetAlarmWindowConfig(c.stored);
        OpenPreview();
        ASSERT_TRUE(PreviewDlg().isVisible()) << c.name;
        maxNormal = PreviewDlg().findChild<QToolButton*>("m_pMaxNormalBtn");
        if (!PreviewDlg().IsMaximize())
            QTest::mouseClick(maxNormal, Qt::LeftButton);
        ASSERT_TRUE(PreviewDlg().IsMaximize()) << c.name;
        QTest::mouseClick(maxNormal, Qt::LeftButton);
        ASSERT_FALSE(PreviewDlg().IsMaximize()) << c.name;
        const QRect over = Centred();
        EXPECT_NE(over.topLeft(), screen.topLeft()) << c.name << ": the client window lies away from the corner";
        EXPECT_EQ(PreviewDlg().geometry(), over) << c.name << ": restored over the client window";

        QTest::mouseClick(PreviewDlg().findChild<QPushButton*>("m_pExitBtn"), Qt::LeftButton);
        ASSERT_FALSE(PreviewDlg().isVisible()) << c.name;
        OpenPreview();
        EXPECT_EQ(PreviewDlg().geometry(), over) << c.name << ": opened again where it was closed";
        PreviewDlg().hide();
    }
    Panel().setParent(nullptr);
}

TEST_F(AlarmPlacementTest, AnExitBeforeThePreviewWasEverOpenedLeavesItToOpenOverTheClientWindow)
{
    // Away from the screen's corner, where the never shown dialog stands.
    QWidget client(nullptr, Qt::FramelessWindowHint);
    ShowInClientWindow(client);
    ASSERT_FALSE(PreviewDlg().isVisible());
    const corvane::AlarmWindowStruct never = Placement().GetAlarmWindowConfig();
    const QPoint unplaced = PreviewDlg().pos();

    Panel().Close();  // as at File > Exit
    EXPECT_EQ(Placement().GetAlarmWindowConfig(), never) << "nothing placed, nothing stored";

    RebuildPanel();  // the next start
    Panel().setParent(&client);
    OpenPreview();
    ASSERT_TRUE(PreviewDlg().isVisible());
    ASSERT_NE(Centred().topLeft(), unplaced);
    EXPECT_EQ(PreviewDlg().geometry(), Centred()) << "the first opening centres it over the client window";
    PreviewDlg().hide();
    Panel().setParent(nullptr);
}

TEST_F(AlarmPlacementTest, TheClosedPreviewLeavesItsPlaceAndSwitch)
{
    PreviewDlg().move(Screen().topLeft() + QPoint(7, 9));
    PreviewDlg().SetAlarmShowCur(false);
    corvane::AlarmWindowStruct reported;
    reported.iSplitNum = 4;
    reported.iWidth = 900;
    reported.iHeight = 700;
    reported.iScreen = 0;
    reported.bMaximized = true;
    emit PreviewDlg().SignalSetWindowLocation(reported);

    const corvane::AlarmWindowStruct stored = Placement().GetAlarmWindowConfig();
    EXPECT_EQ(stored.iSplitNum, 4);
    EXPECT_FALSE(stored.bShowCur) << "the dialog's own switch";
    EXPECT_EQ(QPoint(stored.iX, stored.iY), PreviewDlg().pos());
    EXPECT_EQ(stored.iWidth, 900);
    EXPECT_EQ(stored.iHeight, 700);
    EXPECT_TRUE(stored.bMaximized);
}

}  // namespace alarm_event_test
}  // namespace corvane::test
