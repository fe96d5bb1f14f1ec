#include "ui/CorvaApplication/TethraPortConfigureDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "CorvaGUIToolkit/DialogScript.h"
#include "KeyPress.h"
#include "PortFixtures.h"

namespace corvane::test {
namespace tethra_port_configure_dialog_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CTethraPortConfigureDialog;

const QString kRangeText = "Port numbers range from 2000 to 65535.";
const QString kEmptyText = "The port number can not be empty.";

QString Occupation(const QString& port, const QString& owner)
{
    return QString("The %1 port is the process of %2 occupation, please configure.").arg(port, owner);
}

class TethraPortConfigureDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogScript::Clear();
        HideBalloon();
    }
    void TearDown() override
    {
        CDialogScript::Clear();
        HideBalloon();
    }

    static QLineEdit* CmsEdit(const CTethraPortConfigureDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>("m_pLineEditCMSPort");
    }
    static QLineEdit* AmsEdit(const CTethraPortConfigureDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>("m_pLineEditAMSPort");
    }
    static QString Message(const CTethraPortConfigureDialog& dialog)
    {
        return dialog.findChild<QTextBrowser*>("textBrowser")->toPlainText();
    }

    // Types the ports and presses OK on a dialog shown as the start-up shows it.
    static void PressOK(CTethraPortConfigureDialog& dialog, const QString& cms, const QString& ams)
    {
        dialog.show();
        CmsEdit(dialog)->setText(cms);
        AmsEdit(dialog)->setText(ams);
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    }
};

TEST_F(TethraPortConfigureDialogTest, OpensWithThePortsAndOneSentencePerNamedOwner)
{
    struct Case
    {
        const char* what;
        QString cmsOwner;
        QString amsOwner;
        QString message;
    };
    const Case cases[] = {
        {"both taken", "nginx", "java", Occupation("7660", "nginx") + "\n" + Occupation("7661", "java")},
        {"only CMS taken", "nginx", "", Occupation("7660", "nginx") + "\n"},
        {"only AMS taken, no line break", "", "java", Occupation("7661", "java")},
        {"none named", "", "", ""},
    };
    for (const Case& c : cases) {
        CTethraPortConfigureDialog dialog("7660", "7661", c.cmsOwner, c.amsOwner);
        EXPECT_EQ(Message(dialog), c.message) << c.what;
        EXPECT_EQ(dialog.GetTitle(), "Tethra Port Configure");
        EXPECT_EQ(dialog.windowTitle(), "Tethra Port Configure");
        EXPECT_EQ(dialog.findChild<QLabel*>("labelCMS")->text(), "Tethra CMS Port:");
        EXPECT_EQ(dialog.findChild<QLabel*>("labelAMS")->text(), "Tethra AMS Port:");
        EXPECT_EQ(CmsEdit(dialog)->text(), "7660");
        EXPECT_EQ(AmsEdit(dialog)->text(), "7661");
        EXPECT_EQ(CmsEdit(dialog)->toolTip(), kRangeText);
        EXPECT_EQ(dialog.size(), QSize(324, 240));
        EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    }
}

TEST_F(TethraPortConfigureDialogTest, OKRefusesEmptyAndOutOfRangePortsWithABalloon)
{
    struct Case
    {
        const char* what;
        QString cms;
        QString ams;
        QString balloon;
    };
    const QString free = FreePort();
    const Case cases[] = {
        {"CMS empty", "", free, kEmptyText},
        {"CMS all blank", "   ", free, kEmptyText},
        {"CMS below the range", "1999", free, kRangeText},
        {"CMS above the range", "65536", free, kRangeText},
        {"CMS a port the edit takes but the protocol does not", "1024", free, kRangeText},
        {"AMS empty", free, "", kEmptyText},
        {"AMS below the range", free, "1999", kRangeText},
        {"AMS above the range", free, "65536", kRangeText},
    };
    for (const Case& c : cases) {
        HideBalloon();
        CTethraPortConfigureDialog dialog("7660", "7661", "nginx", "");
        PressOK(dialog, c.cms, c.ams);
        EXPECT_EQ(BalloonText(), c.balloon) << c.what;
        EXPECT_TRUE(dialog.isVisible()) << c.what;
        EXPECT_EQ(Message(dialog), Occupation("7660", "nginx") + "\n") << c.what << ": the message stays";
    }
}

TEST_F(TethraPortConfigureDialogTest, TheRangeEndsPassAndTheTakenPortIsNamed)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    for (const QString& lowOrHigh : {QString("2000"), QString("65535")}) {
        HideBalloon();
        CTethraPortConfigureDialog dialog("7660", "7661", "", "");
        PressOK(dialog, lowOrHigh, held.Text());
        EXPECT_EQ(BalloonText(), "") << lowOrHigh.toStdString() << " is in range";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Message(dialog).endsWith(Occupation(held.Text(), CHeldPort::OwnerName())))
            << Message(dialog).toStdString();
    }
}

TEST_F(TethraPortConfigureDialogTest, TheSamePortTwiceIsAConflictEvenWithBlanksAround)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    CTethraPortConfigureDialog dialog("7660", "7661", "", "");

    PressOK(dialog, " " + held.Text(), held.Text() + " ");

    EXPECT_EQ(Message(dialog), "TethraCMSPort conflicts with TethraAMSPort, please configure.")
        << "no port test ran: it would have named the held port's owner";
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(TethraPortConfigureDialogTest, OnlyTheTakenPortIsNamedAndTheDialogStaysOpen)
{
    CHeldPort held;
    ASSERT_TRUE(held.IsHeld());
    const QString free = FreePort();
    CTethraPortConfigureDialog dialog("7660", "7661", "nginx", "java");

    PressOK(dialog, free, held.Text());

    EXPECT_EQ(Message(dialog), Occupation(held.Text(), CHeldPort::OwnerName()));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(TethraPortConfigureDialogTest, FreePortsAreAcceptedTrimmed)
{
    const QString cms = FreePort();
    const QString ams = FreePort(cms);
    CTethraPortConfigureDialog dialog("7660", "7661", "nginx", "");
    CDialogScript::Push({"Corvane::CTethraPortConfigureDialog", std::nullopt, [&](CorvaGUIToolkit::CBaseDialog& shown) {
                             CmsEdit(dialog)->setText(" " + cms);
                             AmsEdit(dialog)->setText(ams + " ");
                             QTest::mouseClick(static_cast<CTethraPortConfigureDialog&>(shown).GetConfirmBtn(),
                                               Qt::LeftButton);
                         }});

    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetTethraCMSPortString(), cms);
    EXPECT_EQ(dialog.GetTethraAMSPortString(), ams);
}

TEST_F(TethraPortConfigureDialogTest, ReturnAndSelectConfirmWhileCancelAndCloseReject)
{
    const QString cms = FreePort();
    const QString ams = FreePort(cms);
    struct Case
    {
        const char* what;
        std::function<void(CTethraPortConfigureDialog&)> act;
        int result;
    };
    const Case cases[] = {
        {"Return", [](auto& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"keypad Enter", [](auto& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); }, QDialog::Accepted},
        {"Select", [](auto& d) { PressKey(&d, Qt::Key_Select); }, QDialog::Accepted},
        {"Cancel", [](auto& d) { QTest::mouseClick(d.GetCancelBtn(), Qt::LeftButton); }, QDialog::Rejected},
        {"close button", [](auto& d) { QTest::mouseClick(d.GetCloseBtn(), Qt::LeftButton); }, QDialog::Rejected},
        {"Escape", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        CTethraPortConfigureDialog dialog(cms, ams, "", "");
        CDialogScript::Push({"", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) { c.act(dialog); }});
        EXPECT_EQ(dialog.exec(), c.result) << c.what;
    }
}

}  // namespace tethra_port_configure_dialog_test
}  // namespace corvane::test
