#include "ui/CorvaApplication/FullScreenLockWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include "CorvaGUIToolkit/WindowUtil.h"
#include "LoggedInUsersTest.h"
#include "ui/CorvaApplication/ScreenPlacement.h"

namespace corvane::test {
namespace full_screen_lock_widget_test {

using Corvane::CCorvaApplicationManager;
using Corvane::CFullScreenLockWidget;
using Corvane::SoftWare::Locked;
using Corvane::SoftWare::Unlocked;

const char kWrongPassword[] = "Incorrect username or password, please try again.";

class FullScreenLockWidgetTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("admin"));
        m_pBar = std::make_unique<CFullScreenLockWidget>();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_pBar->setGeometry(screen.left(), screen.top(), screen.width(), 45);
    }

    void TearDown() override
    {
        m_pBar.reset();
        LoggedInUsersTest::TearDown();
    }

    QToolButton* Button(const char* name) const { return m_pBar->findChild<QToolButton*>(name); }

    // The texts of the buttons the bar shows, left to right.
    QStringList ShownButtons() const
    {
        QStringList texts;
        for (const char* name : {"m_pLockBtn", "m_pExitBtn", "m_pPrevBtn", "m_pNextBtn"}) {
            if (!Button(name)->isHidden())
                texts.append(Button(name)->text());
        }
        return texts;
    }

    static Corvane::SoftWare::LockState State() { return CCorvaApplicationManager::Instance()->GetLockState(); }
    static bool ShowsLockCursor()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::BitmapCursor;
    }

    void ClickLockButton() { QTest::mouseClick(Button("m_pLockBtn"), Qt::LeftButton); }

    std::unique_ptr<CFullScreenLockWidget> m_pBar;
};

TEST_F(FullScreenLockWidgetTest, IsAHiddenToolTipWindowOfferingLockAndExit)
{
    EXPECT_EQ(m_pBar->objectName(), "_kelmar_FullScreenLockWidget");
    EXPECT_EQ(m_pBar->windowType(), Qt::ToolTip);
    EXPECT_FALSE(m_pBar->isVisible());
    EXPECT_EQ(ShownButtons(), (QStringList{"Lock", "Exit Full Screen"}));
    EXPECT_EQ(Button("m_pPrevBtn")->text(), "Previous");
    EXPECT_EQ(Button("m_pNextBtn")->text(), "Next");
    EXPECT_EQ(State(), Unlocked);
    for (const char* name : {"m_pLockBtn", "m_pExitBtn", "m_pPrevBtn", "m_pNextBtn"})
        EXPECT_FALSE(Button(name)->icon().isNull()) << name << ": its picture is compiled in";
}

TEST_F(FullScreenLockWidgetTest, EveryButtonHoldsItsTextAndIconLockedOrNot)
{
    struct Form
    {
        const char* name;
        QSize size;
    };
    const Form forms[] = {
        {"m_pLockBtn", {80, 30}}, {"m_pExitBtn", {120, 30}}, {"m_pPrevBtn", {100, 30}}, {"m_pNextBtn", {100, 30}}};
    const auto expectFits = [&] {
        for (const Form& form : forms) {
            SCOPED_TRACE(form.name);
            const QToolButton* button = Button(form.name);
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(button->width(), form.size.width());
            EXPECT_EQ(button->height(), form.size.height());
            EXPECT_EQ(button->minimumWidth(), button->maximumWidth()) << "the width stays fixed";
        }
    };
    emit Controller()->SingalCycleToFullScreen(true);
    m_pBar->show();
    expectFits();
    ClickLockButton();
    ASSERT_EQ(ShownButtons(), QStringList{"UnLock"});
    expectFits();
}

TEST_F(FullScreenLockWidgetTest, LockThenUnlockWithTheLoggedInUsersPassword)
{
    m_pBar->show();
    ClickLockButton();

    EXPECT_EQ(State(), Locked);
    EXPECT_EQ(CCorvaApplicationManager::Instance()->GetLockScreenIndex(), Corvane::ScreenNumberAt(QCursor::pos()));
    EXPECT_TRUE(ShowsLockCursor());
    EXPECT_EQ(ShownButtons(), QStringList{"UnLock"});
    EXPECT_EQ(SystemLogKinds(), std::vector<std::int32_t>{SystemLogStruct::Lock});

    QPoint unlockAt;
    QPoint centred;
    ScriptUnlock("admin", Password("admin"), [&](CorvaGUIToolkit::CBaseDialog& window) {
        unlockAt = window.pos();
        centred = CorvaGUIToolkit::CentredTopLeft(Corvane::ScreenGeometryOf(*m_pBar), window.size());
    });
    ClickLockButton();

    EXPECT_EQ(unlockAt, centred) << "the unlock window is centred on the bar's screen";
    EXPECT_EQ(State(), Unlocked);
    EXPECT_EQ(CCorvaApplicationManager::Instance()->GetLockScreenIndex(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ShownButtons(), (QStringList{"Lock", "Exit Full Screen"}));
    EXPECT_EQ(SystemLogKinds(), (std::vector<std::int32_t>{SystemLogStruct::Lock, SystemLogStruct::Unlock}));
    EXPECT_EQ(LoggedInName(), "admin");
}

TEST_F(FullScreenLockWidgetTest, AWrongPasswordKeepsTheClientLocked)
{
    ClickLockButton();
    bool stayedOpen = false;
    QString password = "not empty";
    QString userName;
    ScriptUnlock("admin", "wrong", [&](CorvaGUIToolkit::CBaseDialog& window) {
        stayedOpen = window.isVisible();
        password = window.findChild<QLineEdit*>("pPassword")->text();
        userName = window.findChild<QLineEdit*>("pUserEdit")->text();
    });
    ClickLockButton();

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(password, "") << "only the password is cleared";
    EXPECT_EQ(userName, "admin");
    EXPECT_EQ(OpenNotices(), QStringList{kWrongPassword});
    EXPECT_EQ(State(), Locked);
    EXPECT_TRUE(ShowsLockCursor());
    EXPECT_EQ(ShownButtons(), QStringList{"UnLock"});
    EXPECT_EQ(SystemLogKinds(), std::vector<std::int32_t>{SystemLogStruct::Lock}) << "no UnLock entry";
}

TEST_F(FullScreenLockWidgetTest, PageButtonsFollowTheCycleAndAreHiddenWhileLocked)
{
    QSignalSpy previous(Controller(), &CPublicClientController::SingalCyclePrevPage);
    QSignalSpy next(Controller(), &CPublicClientController::SingalCycleNextPage);

    emit Controller()->SingalCycleToFullScreen(true);
    EXPECT_EQ(ShownButtons(), (QStringList{"Lock", "Exit Full Screen", "Previous", "Next"}));
    QTest::mouseClick(Button("m_pPrevBtn"), Qt::LeftButton);
    QTest::mouseClick(Button("m_pNextBtn"), Qt::LeftButton);
    QTest::mouseClick(Button("m_pNextBtn"), Qt::LeftButton);
    EXPECT_EQ(previous.count(), 1);
    EXPECT_EQ(next.count(), 2);

    ClickLockButton();
    EXPECT_EQ(ShownButtons(), QStringList{"UnLock"});

    ScriptUnlock("admin", Password("admin"));
    ClickLockButton();
    EXPECT_EQ(ShownButtons(), (QStringList{"Lock", "Exit Full Screen", "Previous", "Next"}));

    emit Controller()->SingalCycleToFullScreen(false);
    EXPECT_EQ(ShownButtons(), (QStringList{"Lock", "Exit Full Screen"}));
}

TEST_F(FullScreenLockWidgetTest, EscapeWithoutModifierHidesTheBarAndLeavesFullScreenOnlyWhileUnlocked)
{
    QSignalSpy exitFullScreen(Controller(), &CPublicClientController::SignalMWExitFullScreen);
    struct Case
    {
        const char* what;
        bool locked;
        Qt::KeyboardModifiers modifiers;
        bool hides;
    };
    const Case cases[] = {
        {"unlocked, no modifier", false, Qt::NoModifier, true},
        {"unlocked, with Shift", false, Qt::ShiftModifier, false},
        {"locked", true, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        if (c.locked)
            m_pBar->SetLockState(Locked);
        m_pBar->show();
        const int exitsBefore = exitFullScreen.count();

        QTest::keyClick(m_pBar.get(), Qt::Key_Escape, c.modifiers);

        EXPECT_EQ(m_pBar->isHidden(), c.hides) << c.what;
        EXPECT_EQ(exitFullScreen.count() - exitsBefore, c.hides ? 1 : 0) << c.what;
    }
}

TEST_F(FullScreenLockWidgetTest, TheExitButtonHidesTheBarAndLeavesFullScreen)
{
    QSignalSpy exitFullScreen(Controller(), &CPublicClientController::SignalMWExitFullScreen);
    m_pBar->show();
    QTest::mouseClick(Button("m_pExitBtn"), Qt::LeftButton);
    EXPECT_TRUE(m_pBar->isHidden());
    EXPECT_EQ(exitFullScreen.count(), 1);
}

TEST_F(FullScreenLockWidgetTest, TheHideTickKeepsTheBarOnlyWhileThePointerRestsOnIt)
{
    m_pBar->show();
    QCursor::setPos(m_pBar->mapToGlobal(QPoint(10, 10)));
    QMetaObject::invokeMethod(m_pBar.get(), "OnTimeOut");
    EXPECT_TRUE(m_pBar->isVisible());

    QCursor::setPos(m_pBar->mapToGlobal(QPoint(10, m_pBar->height() + 5)));
    QMetaObject::invokeMethod(m_pBar.get(), "OnTimeOut");
    EXPECT_FALSE(m_pBar->isVisible());
}

}  // namespace full_screen_lock_widget_test
}  // namespace corvane::test
