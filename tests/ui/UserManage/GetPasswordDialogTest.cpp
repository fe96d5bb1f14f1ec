#include "ui/UserManage/GetPasswordDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "support/Screenshot.h"

namespace get_password_dialog_test {

struct CopyCase
{
    const char* shows;
    const char* code;  // null: none handed in
    const char* shown;
    const char* copied;
};

const CopyCase kCases[] = {
    {"copying before any string was handed in puts an empty text on the clipboard", nullptr, "", ""},
    {"blanks around the string are shown and not copied", "  7F3A-92C1-D04E \t", "  7F3A-92C1-D04E \t",
     "7F3A-92C1-D04E"},
};

class GetPasswordDialogTest : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(GetPasswordDialogTest, TheCopyButtonPutsTheShownStringOnTheClipboard)
{
    const CopyCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    CGetPasswordDialog dialog(nullptr);
    if (c.code)
        dialog.SetEncryptCode(QString::fromLatin1(c.code));
    QApplication::clipboard()->setText(QStringLiteral("left over"));
    EXPECT_EQ(dialog.findChild<QLabel*>("pCodeLabel")->text(), QString::fromLatin1(c.shown));
    QTest::mouseClick(dialog.findChild<QPushButton*>("pCopyBtn"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Clipboard), QString::fromLatin1(c.copied));
}

INSTANTIATE_TEST_SUITE_P(Codes, GetPasswordDialogTest, ::testing::ValuesIn(kCases));

TEST(GetPasswordDialogLookTest, OnlyCloseEndsItAndTheTipsTellWhereThePasswordComesFrom)
{
    CGetPasswordDialog dialog(nullptr);
    dialog.SetEncryptCode(QStringLiteral("7F3A-92C1-D04E"));
    EXPECT_EQ(dialog.GetTitle(), "Retrieve Password");
    EXPECT_TRUE(dialog.GetConfirmBtn()->isHidden());
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Close");
    EXPECT_EQ(dialog.findChild<QLabel*>("pTipsLabelA")->text(), "Tips:please remember the string above.");
    EXPECT_EQ(dialog.findChild<QLabel*>("pTipsLabelB")->text(),
              "you can get password through technical supporter or the client provider.");
    corvane::test::Screenshot(QStringLiteral("password-retrieval"), &dialog);
}

}  // namespace get_password_dialog_test
