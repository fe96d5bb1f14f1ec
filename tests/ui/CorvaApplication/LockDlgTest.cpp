#include "ui/CorvaApplication/LockDlg.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "KeyPress.h"
#include "LoggedInUsersTest.h"
#include "ui/CorvaApplication/ScreenPlacement.h"

namespace corvane::test {
namespace lock_dlg_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CCorvaApplicationManager;
using Corvane::SoftWare::Locked;
using Corvane::SoftWare::Unlocked;

// The title bar's lock: the lock dialog over the main window.
class LockDlgTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("admin"));
        m_pMainWindow = std::make_unique<QWidget>();
        m_pMainWindow->setGeometry(100, 100, 600, 400);
        m_pMainWindow->show();
    }

    void TearDown() override
    {
        m_pMainWindow.reset();
        LoggedInUsersTest::TearDown();
    }

    static Corvane::SoftWare::LockState State() { return CCorvaApplicationManager::Instance()->GetLockState(); }
    static QPushButton* UnlockButton(const CLockDlg& dialog) { return dialog.findChild<QPushButton*>("pBtnUnlock"); }

    std::unique_ptr<QWidget> m_pMainWindow;
};

TEST_F(LockDlgTest, BuildingTheDialogLocksTheClient)
{
    ASSERT_EQ(State(), Unlocked);
    CLockDlg dialog(m_pMainWindow.get());

    EXPECT_EQ(State(), Locked);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(dialog.objectName(), "_kelmar_lockwnd");
    EXPECT_EQ(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    const QLabel* info = dialog.findChild<QLabel*>("pInfoLbl");
    EXPECT_EQ(info->text(), "Software currently be locked.");
    // The form's 60-pixel button, and the dialog with it, grow only where the font needs it.
    const int buttonGrowth = UnlockButton(dialog)->width() - 60;
    EXPECT_GE(buttonGrowth, 0);
    EXPECT_EQ(dialog.size(), QSize(info->sizeHint().width() + 130 + buttonGrowth, 70));
    EXPECT_EQ(UnlockButton(dialog)->text(), "UnLock");
}

TEST_F(LockDlgTest, TheButtonHoldsItsWholeTextInTheInstalledFont)
{
    const QString directory = ":/CorvaGUIToolKit/Qss/Qss/CorvaGUIToolkit/";
    const QString clientStyle = CorvaGUIToolkit::CFile::ReadAll(QDir(directory).entryList(QDir::Files), directory);
    ASSERT_FALSE(clientStyle.isEmpty());
    for (const QString& styleSheet : {QString(), clientStyle}) {
        SCOPED_TRACE(styleSheet.isEmpty() ? "Qt's own look" : "the client's style sheet");
        qApp->setStyleSheet(styleSheet);
        CLockDlg dialog(m_pMainWindow.get());
        dialog.show();
        const QPushButton* button = UnlockButton(dialog);
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_EQ(button->height(), 60);
        EXPECT_LE(dialog.findChild<QLabel*>("pInfoLbl")->sizeHint().width(),
                  dialog.findChild<QLabel*>("pInfoLbl")->width())
            << "the notice is not squeezed by the wider button";
        CCorvaApplicationManager::Instance()->SetLockState(Unlocked);
    }
    qApp->setStyleSheet(QString());
}

TEST_F(LockDlgTest, EscapeAndCloseLeaveItOpenWhileReturnAsksForTheCredentials)
{
    CLockDlg dialog(m_pMainWindow.get());
    dialog.show();

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(CDialogScript::Journal().empty());

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        CDialogScript::Push(QDialog::Rejected, "CLockWnd");
        PressKey(&dialog, key);
    }
    const auto journal = CDialogScript::Journal();
    ASSERT_EQ(journal.size(), 3u);
    for (const auto& shown : journal)
        EXPECT_EQ(shown.ClassName, "CLockWnd");
    EXPECT_TRUE(dialog.isVisible()) << "a closed unlock window leaves the client locked";
    EXPECT_EQ(State(), Locked);
}

TEST_F(LockDlgTest, TheRightPasswordUnlocksAndClosesTheDialog)
{
    CLockDlg dialog(m_pMainWindow.get());
    QString filledIn;
    QString password = "not empty";
    CDialogScript::Push({"CLockWnd", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& window) {
                             filledIn = window.findChild<QLineEdit*>("pUserEdit")->text();
                             password = window.findChild<QLineEdit*>("pPassword")->text();
                         }});
    QTest::mouseClick(UnlockButton(dialog), Qt::LeftButton);
    EXPECT_EQ(filledIn, "admin") << "the logged-in user's name is filled in";
    EXPECT_EQ(password, "");
    EXPECT_EQ(State(), Locked);

    ScriptUnlock("admin", Password("admin"));
    QTest::mouseClick(UnlockButton(dialog), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(State(), Unlocked);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(SystemLogKinds(), std::vector<std::int32_t>{SystemLogStruct::Unlock})
        << "the title bar writes the Lock entry itself";
}

TEST_F(LockDlgTest, TheUnlockWindowIsCentredOnTheMainWindowOrOnItsScreenWhenItDoesNotFit)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        const char* what;
        QRect mainWindow;
        bool onScreen;
    };
    const Case cases[] = {
        {"fits", QRect(100, 100, 600, 400), false},
        {"would leave the screen", QRect(screen.right() - 120, screen.bottom() - 60, 100, 40), true},
    };
    for (const Case& c : cases) {
        m_pMainWindow->setGeometry(c.mainWindow);
        CLockDlg dialog(m_pMainWindow.get());
        QPoint at;
        QPoint expected;
        CDialogScript::Push({"CLockWnd", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& window) {
                                 at = window.pos();
                                 const QRect area = c.onScreen ? screen : m_pMainWindow->geometry();
                                 expected = CorvaGUIToolkit::CentredTopLeft(area, window.size());
                             }});
        QTest::mouseClick(UnlockButton(dialog), Qt::LeftButton);
        EXPECT_EQ(at, expected) << c.what;
    }
}

TEST_F(LockDlgTest, WithoutAWindowToHoldItTheButtonDoesNothing)
{
    CLockDlg dialog;
    CDialogScript::Push(QDialog::Accepted, "CLockWnd");
    QTest::mouseClick(UnlockButton(dialog), Qt::LeftButton);
    EXPECT_TRUE(CDialogScript::Journal().empty());
    EXPECT_EQ(State(), Locked);
}

}  // namespace lock_dlg_test
}  // namespace corvane::test
