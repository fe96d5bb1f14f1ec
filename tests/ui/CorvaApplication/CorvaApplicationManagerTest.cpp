#include "ui/CorvaApplication/CorvaApplicationManager.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace Corvane {
namespace corva_application_manager_test {

using SoftWare::Locked;
using SoftWare::Unlocked;

class CorvaApplicationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCorvaApplicationManager::ReleaseInstance();
        ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    void TearDown() override
    {
        Manager()->SetLockState(Unlocked);
        CCorvaApplicationManager::ReleaseInstance();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    static CCorvaApplicationManager* Manager() { return CCorvaApplicationManager::Instance(); }

    static bool ShowsLockCursor()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::BitmapCursor && cursor->hotSpot() == QPoint(0, 0) &&
               cursor->pixmap().toImage() ==
                   QPixmap(":/Corvane/Toolbar/Images/Public/Control/Toolbar/LockCursor.png").toImage();
    }
};

TEST_F(CorvaApplicationManagerTest, StartsUnlockedOnTheFirstScreenWithTheNormalCursor)
{
    EXPECT_EQ(Manager()->GetLockState(), Unlocked);
    EXPECT_EQ(Manager()->GetLockScreenIndex(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QPixmap(":/Corvane/Toolbar/Images/Public/Control/Toolbar/LockCursor.png").isNull())
        << "the lock cursor's picture is compiled in";
}

TEST_F(CorvaApplicationManagerTest, LockingShowsTheLockCursorAndUnlockingGivesBackTheCursorOfBefore)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));

    Manager()->SetLockState(Locked);
    EXPECT_EQ(Manager()->GetLockState(), Locked);
    EXPECT_TRUE(ShowsLockCursor());

    Manager()->SetLockState(Unlocked);
    EXPECT_EQ(Manager()->GetLockState(), Unlocked);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

TEST_F(CorvaApplicationManagerTest, RepeatingAStateLeavesTheCursorStackBalanced)
{
    // The title bar's lock dialog may lock a client the full-screen bar locked already.
    Manager()->SetLockState(Locked);
    Manager()->SetLockState(Locked);
    Manager()->SetLockState(Unlocked);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one unlock ends the lock cursor";

    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    Manager()->SetLockState(Unlocked);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "unlocking an unlocked client takes no cursor away";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace corva_application_manager_test
}  // namespace Corvane
