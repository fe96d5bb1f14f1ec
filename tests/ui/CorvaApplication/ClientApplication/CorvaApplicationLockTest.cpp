// The client's application object hands every event to the lock first: while
// locked a click outside the unlock path goes nowhere, one on it is taken.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "support/WindowSystemClick.h"
#include "ui/CorvaApplication/CorvaApplication.h"
#include "ui/CorvaApplication/CorvaApplicationManager.h"

namespace Corvane {

class CorvaApplicationLockTestAccess
{
public:
    static void InitLock(CCorvaApplication& application) { application.InitFullScreenLockWidget(); }
};

}  // namespace Corvane

namespace corva_application_lock_test {

using Corvane::CCorvaApplicationManager;
using Corvane::SoftWare::LockState;
using Corvane::SoftWare::Locked;
using Corvane::SoftWare::Unlocked;

TEST(CorvaApplicationLockTest, LockedTheApplicationRefusesClicksOutsideTheUnlockPath)
{
    auto* application = qobject_cast<Corvane::CCorvaApplication*>(qApp);
    ASSERT_NE(application, nullptr) << "the client's application object runs these tests";
    Corvane::CorvaApplicationLockTestAccess::InitLock(*application);

    QWidget mainWindow;
    auto* answer = new QPushButton(QStringLiteral("Answer"), &mainWindow);
    mainWindow.setGeometry(100, 100, 300, 200);
    mainWindow.show();
    QWidget lockDialog(nullptr, Qt::Dialog);
    lockDialog.setObjectName(QStringLiteral("_kelmar_lockwnd"));
    auto* unlock = new QPushButton(QStringLiteral("UnLock"), &lockDialog);
    lockDialog.setGeometry(500, 100, 200, 100);
    lockDialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lockDialog));

    const struct
    {
        const char* what;
        LockState state;
        QPushButton* button;
        bool taken;
    } cases[] = {
        {"unlocked, a click in the main window", Unlocked, answer, true},
        {"locked, a click in the main window", Locked, answer, false},
        {"locked, a click on UnLock", Locked, unlock, true},
        {"unlocked again, a click in the main window", Unlocked, answer, true},
    };
    for (const auto& c : cases) {
        CCorvaApplicationManager::Instance()->SetLockState(c.state);
        EXPECT_EQ(corvane::test::ClickTakes(*c.button), c.taken) << c.what;
    }
    CCorvaApplicationManager::Instance()->SetLockState(Unlocked);
    CCorvaApplicationManager::ReleaseInstance();
}

}  // namespace corva_application_lock_test
