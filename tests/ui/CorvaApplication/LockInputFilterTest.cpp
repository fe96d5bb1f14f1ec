// While locked only the unlock path takes the operator's input: which events
// the lock refuses where, a dialog the client opens by itself that must not
// shut the unlock path, and the unlock path brought forward over what comes up.
#include "ui/CorvaApplication/LockInputFilter.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QWindow>

#include "CorvaGUIToolkit/FullScreenWidget.h"
#include "LockFilterForTest.h"
#include "LoggedInUsersTest.h"
#include "support/WindowSystemClick.h"
#include "ui/CorvaApplication/FullScreenLockFilter.h"
#include "ui/CorvaApplication/FullScreenLockWidget.h"
#include "ui/CorvaApplication/LockDlg.h"

namespace corvane::test {
namespace lock_input_filter_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CCorvaApplicationManager;
using Corvane::SoftWare::Locked;
using Corvane::SoftWare::Unlocked;

class LockInputFilterTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("admin"));
        m_pBar = std::make_unique<Corvane::CFullScreenLockWidget>();
        m_pBar->hide();
        m_pBarFilter = std::make_unique<Corvane::CFullScreenLockFilter>(m_pBar.get());
        m_pLock = std::make_unique<CLockFilterForTest>(m_pBarFilter.get());
        m_pMainWindow = std::make_unique<QWidget>();
        m_pMainWindow->setGeometry(100, 100, 800, 600);
        m_pMainWindow->show();
    }

    void TearDown() override
    {
        m_pLock.reset();
        m_pMainWindow.reset();
        m_pBarFilter.reset();
        m_pBar.reset();
        LoggedInUsersTest::TearDown();
    }

    // The lock dialog over the main window, modal as the title bar runs it.
    std::unique_ptr<CLockDlg> ShowLockDialog() const
    {
        auto dialog = std::make_unique<CLockDlg>(m_pMainWindow.get());
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static QPushButton& UnlockButton(const CLockDlg& dialog) { return *dialog.findChild<QPushButton*>("pBtnUnlock"); }

    std::unique_ptr<Corvane::CFullScreenLockWidget> m_pBar;
    std::unique_ptr<Corvane::CFullScreenLockFilter> m_pBarFilter;
    std::unique_ptr<CLockFilterForTest> m_pLock;
    std::unique_ptr<QWidget> m_pMainWindow;
};

TEST_F(LockInputFilterTest, WhileLockedOnlyTheUnlockPathTakesTheOperatorsInput)
{
    // A call window of a page inside the main window's scrolling page area.
    auto* pageArea = new QScrollArea(m_pMainWindow.get());
    auto* page = new QWidget;
    pageArea->setWidget(page);
    auto* callWindow = new QWidget(page, Qt::Dialog);
    auto* answer = new QPushButton(QStringLiteral("Answer"), callWindow);
    auto* callShortcut = new QAction(callWindow);
    auto* mainButton = new QPushButton(QStringLiteral("Main"), m_pMainWindow.get());
    // The lock dialog, the unlock window it opens and a message over that.
    auto* lockDialog = new QWidget(m_pMainWindow.get(), Qt::Dialog);
    lockDialog->setObjectName(QStringLiteral("_kelmar_lockwnd"));
    auto* unlock = new QPushButton(QStringLiteral("UnLock"), lockDialog);
    auto* unlockWindow = new QWidget(lockDialog, Qt::Dialog);
    auto* password = new QLineEdit(unlockWindow);
    auto* message = new QWidget(unlockWindow, Qt::Dialog);
    auto* messageOk = new QPushButton(QStringLiteral("OK"), message);
    QWidget* barUnlock = m_pBar->findChild<QWidget*>(QStringLiteral("m_pLockBtn"));
    ASSERT_NE(barUnlock, nullptr);
    CorvaGUIToolkit::CFullScreenWidget fullView;
    fullView.setObjectName(QStringLiteral("_kelmar_MainView_Lock"));
    auto* fullVideo = new QWidget(&fullView);
    fullView.SetFullScreen(true);
    CorvaGUIToolkit::CFullScreenWidget windowedView;
    windowedView.setObjectName(QStringLiteral("_kelmar_MainView_Lock"));
    auto* windowedVideo = new QWidget(&windowedView);
    QWindow bareWindow;

    const struct
    {
        const char* what;
        QObject* receiver;
        QEvent::Type type;
        bool refused;
        bool spontaneous;
    } cases[] = {
        {"a click on the call's Answer", answer, QEvent::MouseButtonPress, true, false},
        {"its release", answer, QEvent::MouseButtonRelease, true, false},
        {"a double click", answer, QEvent::MouseButtonDblClick, true, false},
        {"the pointer over it", answer, QEvent::MouseMove, true, false},
        {"a key on it", answer, QEvent::KeyPress, true, false},
        {"a key let go", answer, QEvent::KeyRelease, true, false},
        {"the wheel", answer, QEvent::Wheel, true, false},
        {"its context menu", answer, QEvent::ContextMenu, true, false},
        {"the pointer entering", answer, QEvent::Enter, true, false},
        {"a tool tip asked for", answer, QEvent::ToolTip, true, false},
        {"a drop", answer, QEvent::Drop, true, false},
        {"the call window's shortcut", callShortcut, QEvent::Shortcut, true, false},
        {"the window system closing it", callWindow, QEvent::Close, true, true},
        {"a click in the main window", mainButton, QEvent::MouseButtonPress, true, false},
        {"a click on a main view not full screen", windowedVideo, QEvent::MouseButtonPress, true, false},
        {"a double click on the full-screen main view", fullVideo, QEvent::MouseButtonDblClick, true, false},
        {"the wheel on it", fullVideo, QEvent::Wheel, true, false},
        {"a click on it is the lock bar's", fullVideo, QEvent::MouseButtonPress, false, false},
        {"a key on it is the lock bar's", fullVideo, QEvent::KeyPress, false, false},
        {"a click on UnLock", unlock, QEvent::MouseButtonPress, false, false},
        {"a key on the lock dialog", unlock, QEvent::KeyPress, false, false},
        {"typing the password", password, QEvent::KeyPress, false, false},
        {"the unlock window's message", messageOk, QEvent::MouseButtonPress, false, false},
        {"the bar's UnLock", barUnlock, QEvent::MouseButtonPress, false, false},
        {"the wheel on the lock dialog", unlock, QEvent::Wheel, true, false},
        {"the wheel on the bar", barUnlock, QEvent::Wheel, true, false},
        {"the call window repaints", answer, QEvent::Paint, false, false},
        {"its update request", callWindow, QEvent::UpdateRequest, false, false},
        {"its timers", answer, QEvent::Timer, false, false},
        {"it is shown", callWindow, QEvent::Show, false, false},
        {"it is hidden", callWindow, QEvent::Hide, false, false},
        {"the pointer leaving", answer, QEvent::Leave, false, false},
        {"a queued call", answer, QEvent::MetaCall, false, false},
        {"a close of the client's own", callWindow, QEvent::Close, false, false},
        {"a window's input, decided at its widgets", &bareWindow, QEvent::MouseButtonPress, false, false},
    };
    m_pLock->SetLockState(Locked);
    for (const auto& c : cases) {
        QEvent event(c.type);
        if (c.spontaneous)
            QSpontaneKeyEvent::setSpontaneous(&event);
        EXPECT_EQ(m_pLock->Refuses(c.receiver, event), c.refused) << c.what;
    }
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    ASSERT_TRUE(m_pLock->Refuses(callWindow, close));
    EXPECT_FALSE(close.isAccepted()) << "the window stays open";

    m_pLock->SetLockState(Unlocked);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress, QEvent::Wheel, QEvent::Shortcut}) {
        QEvent event(type);
        EXPECT_FALSE(m_pLock->Refuses(type == QEvent::Shortcut ? static_cast<QObject*>(callShortcut) : answer, event))
            << "unlocked, event " << type;
    }
}

// A modal dialog the client opens by itself while locked takes no input, so it
// must not keep the operator from the lock dialog either.
TEST_F(LockInputFilterTest, ADialogThatComesUpByItselfLeavesUnLockItsClick)
{
    const std::unique_ptr<CLockDlg> lock = ShowLockDialog();
    QDialog failure(m_pMainWindow.get());
    QPushButton ok(QStringLiteral("OK"), &failure);
    failure.setWindowModality(Qt::ApplicationModal);
    failure.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&failure));

    EXPECT_FALSE(ClickTakes(ok)) << "locked";
    CDialogScript::Push(QDialog::Accepted, "CLockWnd");
    EXPECT_TRUE(ClickTakes(UnlockButton(*lock)));
    ASSERT_EQ(CDialogScript::Journal().size(), 1u) << "the unlock window opened";
    EXPECT_EQ(CCorvaApplicationManager::Instance()->GetLockState(), Unlocked);
    EXPECT_TRUE(ClickTakes(ok)) << "unlocked";
}

// A call window that comes up over the lock dialog neither hides it nor takes
// the keyboard: Return still asks for the credentials.
TEST_F(LockInputFilterTest, AWindowThatComesUpLeavesTheLockDialogOnTopWithTheKeyboard)
{
    const std::unique_ptr<CLockDlg> lock = ShowLockDialog();
    QDialog call(m_pMainWindow.get());
    // As the help-call window: no modal dialog blocks it.
    call.setAttribute(Qt::WA_GroupLeader);
    call.setGeometry(m_pMainWindow->geometry());
    call.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&call));
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), lock.get());
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    CDialogScript::Push(QDialog::Rejected, "CLockWnd");
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal().front().ClassName, "CLockWnd");
}

// In the full-screen lock a click on a window that does not take it brings
// the bar, and its UnLock, up on the screen of the lock.
TEST_F(LockInputFilterTest, InTheFullScreenLockARefusedClickBringsTheBarUp)
{
    m_pBar->SetLockState(Locked);
    QDialog call;
    QPushButton answer(QStringLiteral("Answer"), &call);
    call.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&call));

    EXPECT_FALSE(ClickTakes(answer));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pBar->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(m_pBar->geometry(), QRect(screen.topLeft(), QSize(screen.width(), 45)));
}

}  // namespace lock_input_filter_test
}  // namespace corvane::test
