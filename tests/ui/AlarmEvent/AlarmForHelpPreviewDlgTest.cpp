// The help-call window's slots: which dragged call rows a slot takes, what a
// drop does to the row and the slot, the slot's states, and the split menu's
// image button; then the window over stations of the simulated site: where
// calls go, what the end of a call does, splits, closing and polling.
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <memory>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "HelpCallFixture.h"
#include "support/CutTexts.h"
#include "Livecore/Livecore.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/CallListModel.h"
#include "CorvaApplication/LockFilterForTest.h"
#include "ui/CorvaApplication/LockDlg.h"
#include "support/PaintCount.h"
#include "support/WindowSystemClick.h"

namespace alarm_for_help_preview_dlg_test {

using Corvane::CCallListModel;
using Corvane::SplitWidget;

class SplitWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<Corvane::AlarmForHelpPreviewDlg>(nullptr, nullptr);
        m_slot = new SplitWidget(nullptr, &m_calls, m_window.get());
        m_row = Call(QStringLiteral("Gate"), 7, Corvane::CallWaiting);
    }

    CorvaGUIToolkit::CStandardItem* Call(const QString& name, unsigned int alarmIndex, int status)
    {
        CCallListModel::CallListStruct call;
        call.uAlarmIndex = alarmIndex;
        call.guidDevice = "ST-1";
        call.qstrDeviceName = name;
        call.uCameraID = 3;
        call.iStatus = status;
        return m_calls.AppendRow(m_calls.RootItem(), call);
    }
    static QString Text(const QStandardItem* row) { return *Corvane::CallDragText(*row); }
    // Whether the slot accepts the drag (QDragEnterEvent) or the drop (QDropEvent) of that text.
    template <class Event>
    static bool Accepts(SplitWidget* slot, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        Event event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &event);
        return event.isAccepted();
    }
    static bool Enters(SplitWidget* slot, const QString& text) { return Accepts<QDragEnterEvent>(slot, text); }
    static bool Drops(SplitWidget* slot, const QString& text) { return Accepts<QDropEvent>(slot, text); }

    CCallListModel m_calls;
    std::unique_ptr<Corvane::AlarmForHelpPreviewDlg> m_window;
    SplitWidget* m_slot = nullptr;
    CorvaGUIToolkit::CStandardItem* m_row = nullptr;
};

TEST_F(SplitWidgetTest, ASlotRefusesEveryDragThatFailsACheck)
{
    CorvaGUIToolkit::CStandardItem* noName = Call(QString(), 8, Corvane::CallWaiting);
    CorvaGUIToolkit::CStandardItem* noAlarm = Call(QStringLiteral("Hall"), 0xFFFFFFFF, Corvane::CallWaiting);
    CorvaGUIToolkit::CStandardItem* piped = Call(QStringLiteral("Gate|3"), 9, Corvane::CallWaiting);
    const struct
    {
        const char* name;
        QString text;
    } cases[] = {
        {"no separator", QStringLiteral("0Gate")},
        {"two separators", Text(piped)},
        {"a first part that is no number", QStringLiteral("x|Gate")},
        {"a negative number", QStringLiteral("-1|Gate")},
        {"no such row", QStringLiteral("0|Hall")},
        {"the root row's name", QStringLiteral("0|Alarm List")},
        {"an empty device name", QStringLiteral("1|")},
        {"the alarm index of no alarm", Text(noAlarm)},
    };
    ASSERT_NE(noName, nullptr) << "row 1, dragged as \"1|\"";
    for (const auto& c : cases) {
        EXPECT_FALSE(Enters(m_slot, c.text)) << c.name;
        EXPECT_FALSE(Drops(m_slot, c.text)) << c.name;
        EXPECT_TRUE(m_slot->Available()) << c.name;
        EXPECT_EQ(m_slot->Pane(), nullptr) << c.name;
    }
    for (int status : {0, 1, 3, 4, 5}) {
        m_row->setData(status, Corvane::CallRoleStatus);
        EXPECT_FALSE(Enters(m_slot, Text(m_row))) << "status " << status;
        EXPECT_FALSE(Drops(m_slot, Text(m_row))) << "status " << status;
        EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), status) << "the row stays as it was";
    }
}

TEST_F(SplitWidgetTest, DroppingAWaitingCallStartsItsPaneAndTheSlotTakesNoOther)
{
    EXPECT_TRUE(Enters(m_slot, Text(m_row)));
    ASSERT_TRUE(Drops(m_slot, Text(m_row)));
    EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), Corvane::CallShown);
    EXPECT_FALSE(m_row->data(Qt::DecorationRole).value<QIcon>().isNull()) << "the wait icon";
    ASSERT_NE(m_slot->Pane(), nullptr);
    EXPECT_EQ(m_slot->Pane()->parentWidget(), m_slot);
    EXPECT_FALSE(m_slot->Available());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().contains(m_slot->Pane())) << "registered with the window";

    CorvaGUIToolkit::CStandardItem* second = Call(QStringLiteral("Hall"), 8, Corvane::CallWaiting);
    EXPECT_FALSE(Enters(m_slot, Text(second))) << "a busy slot";
    EXPECT_FALSE(Drops(m_slot, Text(second)));
    EXPECT_EQ(second->data(Corvane::CallRoleStatus).toInt(), Corvane::CallWaiting);

    m_slot->StopPreview();
    EXPECT_EQ(m_slot->Pane(), nullptr) << "a pane that does not record goes at once";
    EXPECT_TRUE(m_slot->Available());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().isEmpty()) << "the pane unregistered itself";
}

TEST_F(SplitWidgetTest, ASplitKeepsAPaneOutsideTheGridAndFreesOnlyEmptySlots)
{
    m_slot->ClosePreviewOnSplit();
    EXPECT_FALSE(m_slot->Available());
    EXPECT_FALSE(Drops(m_slot, Text(m_row))) << "a slot out of the grid takes no call";
    m_slot->SetAvailableOnSplit();
    EXPECT_TRUE(m_slot->Available());

    m_slot->StartPreview(m_row);
    ASSERT_NE(m_slot->Pane(), nullptr);
    m_slot->ClosePreviewOnSplit();
    EXPECT_NE(m_slot->Pane(), nullptr) << "the pane stays";
    m_slot->SetAvailableOnSplit();
    EXPECT_FALSE(m_slot->Available()) << "it still holds its pane";
    m_slot->StartPreview(Call(QStringLiteral("Hall"), 8, Corvane::CallWaiting));
    EXPECT_EQ(m_slot->Pane()->GetAlarmSource(), QStringLiteral("Gate")) << "one pane per slot";
    m_slot->DestroyAlarmForHelpDlg();
    EXPECT_TRUE(m_slot->Available());
    m_slot->StartPreview(nullptr);
    EXPECT_EQ(m_slot->Pane(), nullptr);
}

TEST_F(SplitWidgetTest, ASlotUnderAnotherParentHasNoLayoutAndTakesNoDrops)
{
    QWidget other;
    auto* slot = new SplitWidget(nullptr, &m_calls, &other);
    EXPECT_FALSE(slot->acceptDrops());
    EXPECT_EQ(slot->layout(), nullptr);
    EXPECT_FALSE(Enters(slot, Text(m_row)));
    EXPECT_FALSE(Drops(slot, Text(m_row)));
    EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), Corvane::CallWaiting);
    EXPECT_TRUE(m_slot->acceptDrops());
    EXPECT_EQ(m_slot->objectName(), QStringLiteral("SplitWidget"));
}

TEST_F(SplitWidgetTest, TheSelectedSlotIsFramedInRed)
{
    m_slot->resize(40, 30);
    const auto pixelAtEdge = [this] {
        QImage image(m_slot->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        m_slot->render(&image);
        return image.pixelColor(0, 15);
    };
    // The 1-pixel frame is antialiased over the slot's edge: judge its hue.
    const QColor plain = pixelAtEdge();
    EXPECT_EQ(plain.red(), plain.green());
    EXPECT_EQ(plain.green(), plain.blue());
    m_slot->SetBorderVisible(true);
    const QColor framed = pixelAtEdge();
    EXPECT_GT(framed.red(), framed.green() + 60);
    EXPECT_EQ(framed.green(), framed.blue());
}

class ImageButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_button.resize(20, 20);
        m_button.m_pixmapBase = Filled(QColor(0, 0, 0, 0));
        m_button.m_pixmapNormal = Filled(Qt::blue);
        m_button.m_pixmapHover = Filled(Qt::green);
        m_button.m_pixmapDisable = Filled(Qt::gray);
    }
    static QPixmap Filled(const QColor& colour)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(colour);
        return pixmap;
    }
    QColor Centre()
    {
        QImage image(m_button.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        m_button.render(&image);
        return image.pixelColor(10, 10);
    }

    CImageButton m_button;
};

TEST_F(ImageButtonTest, TheBackgroundFollowsTheButtonsState)
{
    EXPECT_TRUE(m_button.m_pixmapShow.isNull()) << "nothing to paint before it is first shown";
    m_button.show();
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(&m_button, &enter);
    EXPECT_EQ(Centre(), QColor(Qt::green));
    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(&m_button, &leave);
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    m_button.setEnabled(false);
    EXPECT_EQ(Centre(), QColor(Qt::gray));
    m_button.setEnabled(true);
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    EXPECT_TRUE(m_button.testAttribute(Qt::WA_Hover));
}

TEST_F(ImageButtonTest, TheBaseImageIsDrawnOverACopyOfTheBackground)
{
    QPixmap base(4, 4);
    base.fill(Qt::transparent);
    {
        QPainter painter(&base);
        painter.fillRect(0, 0, 2, 4, Qt::red);
    }
    m_button.m_pixmapBase = base;
    m_button.AttachBasePixmap(m_button.m_pixmapNormal);
    const QImage shown = m_button.m_pixmapShow.toImage();
    EXPECT_EQ(shown.pixelColor(1, 4), QColor(Qt::red)) << "left half: the base image, scaled";
    EXPECT_EQ(shown.pixelColor(6, 4), QColor(Qt::blue)) << "right half: the background";
    EXPECT_EQ(m_button.m_pixmapNormal.toImage().pixelColor(1, 4), QColor(Qt::blue)) << "the background is kept";
}

}  // namespace alarm_for_help_preview_dlg_test

namespace alarm_preview_test {

using Corvane::AlarmForHelpDlg;
using Corvane::AlarmForHelpMgr;
using Corvane::SplitWidget;

class AlarmForHelpPreviewDlgTest : public CHelpCallFixture
{
protected:
    // A call of the station: its alarm row plays the camera, the call names callCamera.
    CorvaGUIToolkit::CStandardItem* Call(unsigned int index, unsigned int callCamera, const char* station = kStation,
                                         unsigned int playCamera = kNone)
    {
        AddCallAlarm(index, playCamera == kNone ? StationCamera() : playCamera);
        const int rows = int(m_window->CallList().Rows().size());
        m_window->SetPreview(index, station, callCamera, QStringLiteral("1129"));
        Settle(kConnectDelayMs + 100);
        const QList<CorvaGUIToolkit::CStandardItem*>& all = m_window->CallList().Rows();
        return all.size() > rows ? all.back() : nullptr;
    }
    static int Status(const QStandardItem* row) { return row->data(Corvane::CallRoleStatus).toInt(); }
    // What the pane's title bar says.
    static QString Title(const AlarmForHelpDlg& pane)
    {
        const auto* title = pane.findChild<QLabel*>(QStringLiteral("m_pLabelArea"));
        return title ? title->text() : QStringLiteral("no title");
    }
    SplitWidget* Slot(int index) const { return m_window->SplitWidgets()[index]; }
    QAction* SplitAction(const char* text) const
    {
        for (QAction* action : m_window->findChildren<QAction*>()) {
            if (action->text() == QLatin1String(text))
                return action;
        }
        return nullptr;
    }
    int Polled() const { return m_window->StatusThread().Registrations(kStationLogin); }
    static bool Asked(const char* title)
    {
        const auto journal = CorvaGUIToolkit::CDialogScript::Journal();
        return std::any_of(journal.begin(), journal.end(),
                           [title](const auto& shown) { return shown.Title == QLatin1String(title); });
    }
};

TEST_F(AlarmForHelpPreviewDlgTest, CallsTakeTheFreeSlotsInOrderAndThenWaitRed)
{
    ASSERT_EQ(m_window->SplitRows(), 2);
    std::vector<CorvaGUIToolkit::CStandardItem*> rows;
    for (unsigned int i = 1; i <= 5; ++i)
        rows.push_back(Call(i, 1000 + i));
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_NE(Slot(slot)->Pane(), nullptr) << "slot " << slot;
        EXPECT_EQ(Slot(slot)->Pane()->m_pStandardItem, rows[std::size_t(slot)]) << "slot " << slot;
    }
    EXPECT_EQ(Slot(4)->Pane(), nullptr) << "outside the 2 x 2 grid";
    EXPECT_FALSE(Slot(4)->Available());
    ASSERT_NE(rows[4], nullptr);
    EXPECT_EQ(Status(rows[4]), Corvane::CallWaiting);
    EXPECT_FALSE(rows[4]->data(Qt::DecorationRole).value<QIcon>().isNull()) << "the red wait icon";
    Slot(1)->DestroyAlarmForHelpDlg();
    EXPECT_TRUE(Slot(1)->Available());
    EXPECT_EQ(Status(rows[4]), Corvane::CallWaiting) << "a freed slot does not take the waiting call";
    EXPECT_EQ(m_window->AvailableSplitWidget(), Slot(1));
}

TEST_F(AlarmForHelpPreviewDlgTest, AnotherCallOfTheSameStationAndCameraWaitsForItsRowToEnd)
{
    const struct
    {
        const char* name;
        int status;
        bool appended;
    } cases[] = {
        {"shown", Corvane::CallShown, false},
        {"waiting", Corvane::CallWaiting, false},
        {"answered", Corvane::CallAnswered, false},
        {"over", Corvane::CallOver, true},
    };
    unsigned int index = 1;
    for (const auto& c : cases) {
        CorvaGUIToolkit::CStandardItem* first = Call(index, 2000 + index);
        ++index;
        ASSERT_NE(first, nullptr) << c.name;
        first->setData(c.status, Corvane::CallRoleStatus);
        const unsigned int camera = first->data(Corvane::CallRoleCameraID).toUInt();
        const int before = int(m_window->CallList().Rows().size());
        m_window->SetPreview(index++, kStation, camera, QStringLiteral("1129"));
        EXPECT_EQ(int(m_window->CallList().Rows().size()) - before, c.appended ? 1 : 0) << c.name;
        m_window->StopAllPreview();
    }
}

TEST_F(AlarmForHelpPreviewDlgTest, ACallAgainAfterTheTimeOutReArmsItsPane)
{
    CorvaGUIToolkit::CStandardItem* row = Call(1, StationCamera());
    ASSERT_NE(row, nullptr);
    AlarmForHelpDlg* pane = Slot(0)->Pane();
    ASSERT_NE(pane, nullptr);
    m_window->SetTimeout(kStation);
    EXPECT_EQ(Status(row), Corvane::CallTimedOut);
    AddCallAlarm(7, StationCamera());
    m_window->SetPreview(7, kStation, StationCamera(), QStringLiteral("1129"));
    EXPECT_EQ(m_window->CallList().Rows().size(), 1) << "no new row";
    EXPECT_EQ(row->data(Corvane::CallRoleAlarmIndex).toUInt(), 7u);
    EXPECT_EQ(Status(row), Corvane::CallShown) << "the pane started over";
    EXPECT_EQ(Slot(0)->Pane(), pane);
    EXPECT_EQ(pane->CallState(), 0);
    EXPECT_EQ(Title(*pane), QString::fromLatin1(kStationName)) << "ringing again, no word of the ended call";
    EXPECT_EQ(Polled(), 1) << "registering again keeps one registration";
}

TEST_F(AlarmForHelpPreviewDlgTest, TheEndOfACallFinishesItsWaitingRowsAndTimesOutItsRingingPanes)
{
    ASSERT_TRUE(AddStation("ST-2", "Garage Call Point", 150));
    CorvaGUIToolkit::CStandardItem* ringing = Call(1, StationCamera());
    CorvaGUIToolkit::CStandardItem* answered = Call(2, 3001);
    answered->setData(int(Corvane::CallAnswered), Corvane::CallRoleStatus);
    Call(3, 3002);
    Call(4, StationCamera("Garage Call Point"), "ST-2", StationCamera("Garage Call Point"));
    CorvaGUIToolkit::CStandardItem* waiting = Call(5, 3003);
    CorvaGUIToolkit::CStandardItem* otherWaiting =
        Call(6, 3004, "ST-2", StationCamera("Garage Call Point"));
    ASSERT_EQ(Status(waiting), Corvane::CallWaiting);
    ASSERT_EQ(Status(otherWaiting), Corvane::CallWaiting);
    m_window->SetTimeout(kStation);
    EXPECT_EQ(Status(waiting), Corvane::CallOver);
    EXPECT_FALSE(waiting->isEnabled());
    EXPECT_EQ(Status(otherWaiting), Corvane::CallWaiting) << "another station's call";
    EXPECT_TRUE(otherWaiting->isEnabled());
    EXPECT_EQ(Status(ringing), Corvane::CallTimedOut);
    EXPECT_EQ(Slot(0)->Pane()->CallState(), 5);
    EXPECT_TRUE(Title(*Slot(0)->Pane()).contains(QStringLiteral("nanswered"))) << "the pane says why it greyed";
    EXPECT_EQ(Title(*Slot(3)->Pane()), QStringLiteral("Garage Call Point")) << "another station's call rings on";
    EXPECT_EQ(Status(answered), Corvane::CallAnswered) << "an answered call is left alone";
    EXPECT_NE(Slot(1)->Pane()->CallState(), 5);
}

// The pane of a call that rang out says so, as fully as its slot has room
// for: no word is cut, in the 2 x 2 grid or in the 4 x 4 one. Its video runs on.
TEST_F(AlarmForHelpPreviewDlgTest, AnEndedCallSaysSoWholeInAnySplit)
{
    m_window->show();
    ASSERT_NE(Call(1, StationCamera()), nullptr);
    AlarmForHelpDlg* pane = Slot(0)->Pane();
    ASSERT_NE(pane, nullptr);
    m_window->SetTimeout(kStation);
    Settle(0);
    EXPECT_EQ(Title(*pane), QStringLiteral("Lobby Call Point: the call ended unanswered"));
    EXPECT_EQ(corvane::test::CutTexts(*pane), "");
    EXPECT_TRUE(pane->findChild<CStreamPlayWindow*>()->GetLiveViewController()->GetPreview()->IsPreview());
    SplitAction("16 Split")->trigger();
    Settle(0);
    ASSERT_EQ(m_window->SplitRows(), 4);
    EXPECT_TRUE(Title(*pane).contains(QStringLiteral("nanswered"))) << Title(*pane).toStdString();
    EXPECT_EQ(corvane::test::CutTexts(*pane), "") << Title(*pane).toStdString();
    const auto* title = pane->findChild<QLabel*>(QStringLiteral("m_pLabelArea"));
    EXPECT_EQ(title->toolTip(), QStringLiteral("Lobby Call Point: the call ended unanswered"));
}

// The client locked from the title bar, its help-call window a window of the
// alarm panel: docked in the main window, or shown in a tab, inside the main
// window's scrolling page area. The application's lock sees every event.
class CLockedClient
{
public:
    CLockedClient(Corvane::AlarmForHelpPreviewDlg& window, bool alarmPageInTab)
        : m_window(window), m_pageArea(new QScrollArea(&m_mainWindow)), m_panel(new QWidget)
    {
        m_mainWindow.setGeometry(0, 0, 1024, 768);
        if (alarmPageInTab)
            m_pageArea->setWidget(m_panel);
        else
            m_panel->setParent(&m_mainWindow);
        m_mainWindow.show();
        m_window.setParent(m_panel, m_window.windowFlags());
        m_window.show();
        m_lock = std::make_unique<CLockDlg>(&m_mainWindow);
        m_lock->setWindowModality(Qt::ApplicationModal);
        m_lock->show();
    }
    ~CLockedClient()
    {
        m_lock.reset();
        // The fixture owns the window.
        m_window.setParent(nullptr, m_window.windowFlags());
    }
    QAbstractButton& UnlockButton() const { return *m_lock->findChild<QAbstractButton*>("pBtnUnlock"); }

private:
    Corvane::AlarmForHelpPreviewDlg& m_window;
    QWidget m_mainWindow;
    QScrollArea* m_pageArea;
    QWidget* m_panel;
    corvane::test::CLockFilterForTest m_lockFilter;
    std::unique_ptr<CLockDlg> m_lock;
};

// Whether the alarm page is shown in a tab.
class AlarmForHelpLockedTest : public AlarmForHelpPreviewDlgTest, public ::testing::WithParamInterface<bool>
{
};

// Locked, a call still comes up, rings, plays and follows its end, but none
// of its buttons or keys does anything until the client is unlocked.
TEST_P(AlarmForHelpLockedTest, ACallRingsAndPaintsButTakesNoInputUntilUnlocked)
{
    CLockedClient client(*m_window, GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    CorvaGUIToolkit::CStandardItem* row = Call(1, StationCamera());
    ASSERT_NE(row, nullptr);
    AlarmForHelpDlg* pane = Slot(0)->Pane();
    ASSERT_NE(pane, nullptr);
    auto* video = pane->findChild<QWidget*>(QStringLiteral("AvlinkVideoSurface"));
    ASSERT_NE(video, nullptr);
    corvane::test::CPaintCount videoPaints(*video);
    Settle(500);
    EXPECT_GT(videoPaints.Paints(), 0) << "the call's video plays";

    auto button = [pane](const char* name) -> QAbstractButton& {
        return *pane->findChild<QAbstractButton*>(QLatin1String(name));
    };
    auto lockOpen = [] {
        bool open = false;
        EXPECT_TRUE(AlarmForHelpMgr::Instance()->GetOtherStatus(kStationLogin, AlarmForHelpMgr::StatusElectricLock, open));
        return open;
    };
    for (const char* name : {"m_pAnswerBtn", "m_pElecLockerBtn", "m_pBtnRefuse", "m_pWaitBtn"})
        EXPECT_FALSE(corvane::test::ClickTakes(button(name))) << name;
    // Answered, should Escape ask whether to close with the call pending.
    CorvaGUIToolkit::CDialogScript::Push(0, QStringLiteral("CorvaGUIToolkit::CWarningDlg"));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(pane->CallState(), 0) << "no talk";
    EXPECT_EQ(Status(row), Corvane::CallShown) << "still ringing";
    EXPECT_FALSE(lockOpen()) << "the door stays shut";
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << "Escape asked nothing";
    CorvaGUIToolkit::CDialogScript::Clear();

    corvane::test::CPaintCount statePaints(*pane->findChild<QWidget*>(QStringLiteral("m_pLabelState")));
    m_window->SetTimeout(kStation);
    Settle(0);
    EXPECT_EQ(Status(row), Corvane::CallTimedOut);
    EXPECT_GT(statePaints.Paints(), 0) << "the pane shows that the call ended";

    // The station calls again; the operator unlocks and takes the call.
    AddCallAlarm(2, StationCamera());
    m_window->SetPreview(2, kStation, StationCamera(), QStringLiteral("1129"));
    Settle(kConnectDelayMs + 100);
    ASSERT_EQ(Status(row), Corvane::CallShown);
    CorvaGUIToolkit::CDialogScript::Push(QDialog::Accepted, "CLockWnd");
    ASSERT_TRUE(corvane::test::ClickTakes(client.UnlockButton()));
    ASSERT_EQ(Corvane::CCorvaApplicationManager::Instance()->GetLockState(), Corvane::SoftWare::Unlocked);
    EXPECT_TRUE(corvane::test::ClickTakes(button("m_pAnswerBtn")));
    EXPECT_EQ(pane->CallState(), 1) << "talking";
    EXPECT_EQ(Status(row), Corvane::CallAnswered);
    EXPECT_TRUE(corvane::test::ClickTakes(button("m_pElecLockerBtn")));
    EXPECT_TRUE(lockOpen());
}

INSTANTIATE_TEST_SUITE_P(AlarmPanel, AlarmForHelpLockedTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "InATab" : "Docked";
                         });

TEST_F(AlarmForHelpPreviewDlgTest, ASplitKeepsThePanesAndShrinksOnlyOverFreeSlots)
{
    Call(1, 4001);
    Call(2, 4002);
    Call(3, 4003);
    Call(4, 4004);
    AlarmForHelpDlg* fourth = Slot(3)->Pane();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(Slot(0)->width(), 402) << "805 wide in two columns with a gap of 1";

    SplitAction("4 Split")->trigger();
    EXPECT_EQ(m_window->SplitRows(), 2) << "the split in force changes nothing";

    SplitAction("9 Split")->trigger();
    EXPECT_EQ(m_window->SplitRows(), 3);
    EXPECT_EQ(Slot(3)->Pane(), fourth) << "a pane keeps its slot";
    EXPECT_EQ(Slot(0)->width(), 267);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Slot(i)->isVisibleTo(m_window.get()), i < 9) << "slot " << i;
    EXPECT_TRUE(Slot(4)->Available());

    CorvaGUIToolkit::CDialogScript::Push(1);
    SplitAction("1 Split")->trigger();
    EXPECT_TRUE(Asked("Error")) << "It has not handle alarm, can not split!";
    EXPECT_EQ(m_window->SplitRows(), 3);
    EXPECT_TRUE(SplitAction("9 Split")->isChecked()) << "the check mark goes back";

    m_window->StopAllPreview();
    SplitAction("1 Split")->trigger();
    EXPECT_EQ(m_window->SplitRows(), 1);
    EXPECT_TRUE(Slot(0)->Available());
    for (int i = 1; i < 16; ++i) {
        EXPECT_FALSE(Slot(i)->Available()) << "slot " << i;
        EXPECT_FALSE(Slot(i)->isVisibleTo(m_window.get())) << "slot " << i;
    }
}

TEST_F(AlarmForHelpPreviewDlgTest, FoldingTheCallListWidensTheSlots)
{
    auto* fold = m_window->findChild<QPushButton*>(QStringLiteral("m_pBtnFlexible"));
    ASSERT_NE(fold, nullptr);
    fold->toggle();
    EXPECT_TRUE(m_window->findChild<QWidget*>(QStringLiteral("m_pTreeviewCallerList"))->isHidden());
    EXPECT_EQ(Slot(0)->width(), 507);
    fold->toggle();
    EXPECT_EQ(Slot(0)->width(), 402);
}

TEST_F(AlarmForHelpPreviewDlgTest, ClosingAsksOnlyWithCallsPendingAndStopsEveryPaneOnYes)
{
    const struct
    {
        const char* name;
        bool pending;
        int answer;
        bool closed;
        bool byTitleBar;
    } cases[] = {
        {"nothing pending", false, -1, true, false},
        {"pending, the operator stays", true, 0, false, false},
        {"pending, the operator quits", true, 1, true, false},
        {"pending, the title bar's close button", true, 0, false, true},
    };
    unsigned int index = 1;
    for (const auto& c : cases) {
        CorvaGUIToolkit::CDialogScript::Clear();
        m_window->show();
        CorvaGUIToolkit::CStandardItem* row = Call(index, 5000 + index);
        ++index;
        if (!c.pending)
            m_window->StopAllPreview();
        if (!c.pending)
            row->setData(int(Corvane::CallOver), Corvane::CallRoleStatus);
        if (c.answer >= 0)
            CorvaGUIToolkit::CDialogScript::Push(c.answer);
        if (c.byTitleBar)
            m_window->GetCloseBtn()->click();
        else
            m_window->close();
        EXPECT_EQ(Asked("Information"), c.pending) << c.name;
        EXPECT_EQ(m_window->isVisible(), !c.closed) << c.name;
        EXPECT_EQ(m_window->CallList().Rows().isEmpty(), c.closed) << c.name;
        EXPECT_EQ(m_window->PreviewFinished(), c.closed) << c.name;
        m_window->StopAllPreview();
        m_window->CallList().Clear();
    }
}

// A pane that records when the operator quits stays until its file is
// written; the call list is cleared meanwhile, so the pane keeps no row of
// it, and the station ending its call then finds no call in that pane.
TEST_F(AlarmForHelpPreviewDlgTest, APaneStillRecordingAtTheCloseHoldsNoRowOfTheClearedList)
{
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    Livecore::SetSaveFolders(Livecore::SaveFolders{folders.path().toStdString(), folders.path().toStdString(), false});
    m_window->show();
    ASSERT_NE(Call(1, StationCamera()), nullptr);
    AlarmForHelpDlg* pane = Slot(0)->Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(Slot(0)->findChild<CStreamPlayWindow*>()->GetLiveViewController()->StartManualRecord());
    Settle(200);
    ASSERT_TRUE(pane->IsManualRecord());

    CorvaGUIToolkit::CDialogScript::Push(1);
    m_window->close();
    EXPECT_TRUE(Asked("Information"));
    EXPECT_TRUE(m_window->CallList().Rows().isEmpty());
    ASSERT_EQ(Slot(0)->Pane(), pane) << "the recording is being finished";
    EXPECT_EQ(pane->m_pStandardItem, nullptr) << "the list's rows are gone";
    m_window->SetTimeout(kStation);
    EXPECT_NE(pane->CallState(), 5) << "no call of the pane was timed out";
    Settle(200);
    EXPECT_EQ(Slot(0)->Pane(), nullptr) << "the written file ends the pane";
    Livecore::SetSaveFolders(std::nullopt);
}

TEST_F(AlarmForHelpPreviewDlgTest, ALeftClickMovesTheSelectionToItsSlot)
{
    for (int index : {1, 2}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Slot(index), &press);
        EXPECT_EQ(m_window->SelectedSplitWidget(), Slot(index));
    }
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Slot(3), &right);
    EXPECT_EQ(m_window->SelectedSplitWidget(), Slot(2));
}

// Two calls of one station give two panes under one login: while either is
// open the station is polled and its reports reach the one left.
TEST_F(AlarmForHelpPreviewDlgTest, AStationStaysPolledWhileAnyOfItsPanesIsOpen)
{
    Call(1, StationCamera());
    Call(2, 6002);
    ASSERT_NE(Slot(1)->Pane(), nullptr);
    ASSERT_EQ(Slot(1)->Pane()->m_lUserID, kStationLogin) << "both panes play the station's camera";
    EXPECT_EQ(Polled(), 2);
    int answered = 0;
    QObject::connect(m_window.get(), &Corvane::AlarmForHelpPreviewDlg::SignalAnwserHelpAlarm,
                     [&answered] { ++answered; });
    Slot(0)->DestroyAlarmForHelpDlg();
    EXPECT_EQ(Polled(), 1);
    AlarmForHelpDlg* left = Slot(1)->Pane();
    emit m_window->StatusThread().SignalOtherStatus(kStationLogin, AlarmForHelpMgr::StatusAlarmLamp, true);
    EXPECT_EQ(left->findChild<QPushButton*>(QStringLiteral("m_pAlarmLampBtn"))->toolTip(),
              QStringLiteral("Close Alarm Lamp"));
    left->OnCloseBtnClicked();
    EXPECT_EQ(answered, 1) << "the pane's answer reaches the window's signal";
    EXPECT_EQ(Polled(), 0);
}

// Four stations polled all the time while their panes open and close and
// the window hides and shows: the run ThreadSanitizer checks. The reports
// reach the panes on the GUI thread.
TEST_F(AlarmForHelpPreviewDlgTest, PanesComeAndGoWhileFourStationsArePolled)
{
    const char* const guids[] = {kStation, "ST-2", "ST-3", "ST-4"};
    const char* const names[] = {kStationName, "Garage Call Point", "Lift Call Point", "Roof Call Point"};
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(AddStation(guids[i], names[i], kStationLogin + i));
    // Brief pauses: the passes follow one another, yet their reports never
    // come faster than the GUI thread takes them.
    m_window->StatusThread().SetPassInterval(20);
    SplitAction("16 Split")->trigger();
    m_window->show();
    unsigned int index = 1;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 4; ++i) {
            AddCallAlarm(index, StationCamera(names[i]));
            m_window->SetPreview(index, guids[i], 7000 + index, QStringLiteral("1129"));
            ++index;
        }
        QApplication::processEvents();
        m_window->setVisible(round % 2 == 1);
        m_window->StopAllPreview();
        QApplication::processEvents();
    }
    m_window->show();
    Call(index, StationCamera());
    AlarmForHelpDlg* pane = Slot(0)->Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(AlarmForHelpMgr::Instance()->AssistantControl(kStationLogin, AlarmForHelpMgr::AssistantSiren, true));
    auto* siren = pane->findChild<QPushButton*>(QStringLiteral("m_pSirenBtn"));
    // A guard only: a pass takes a few station queries.
    QDeadlineTimer guard(20000);
    while (siren->toolTip() != QStringLiteral("Close Siren") && !guard.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(siren->toolTip(), QStringLiteral("Close Siren")) << "the thread's report reached the open pane";
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(m_window->StatusThread().Registrations(kStationLogin + i), 0) << names[i];
}

}  // namespace alarm_preview_test
