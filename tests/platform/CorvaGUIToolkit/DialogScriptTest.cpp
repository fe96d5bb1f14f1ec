#include "CorvaGUIToolkit/DialogScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace dialog_script_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CBaseDialogWithBottom;
using CorvaGUIToolkit::CDialogScript;

// A dialog whose confirm button checks a name field first, as the client's
// input dialogs do with ReConnect.
class CNameDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CNameDialog()
    {
        m_pNameEdit = new QLineEdit(GetSetUpUiWidget());
        (new QVBoxLayout(GetSetUpUiWidget()))->addWidget(m_pNameEdit);
        ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    }

    QLineEdit* m_pNameEdit = nullptr;
    int m_nChecks = 0;

public slots:
    void OnConfirm()
    {
        ++m_nChecks;
        if (!m_pNameEdit->text().isEmpty())
            accept();
    }
};

// Counts how often a widget is shown.
class CShowCounter : public QObject
{
public:
    int m_nShows = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++m_nShows;
        return QObject::eventFilter(watched, event);
    }
};

class DialogScriptTest : public ::testing::Test
{
protected:
    void SetUp() override { CDialogScript::Clear(); }
    void TearDown() override { CDialogScript::Clear(); }
};

TEST_F(DialogScriptTest, AScriptedAnswerEndsTheDialogWithoutShowingIt)
{
    CDialogScript::Push(QDialog::Accepted);
    CBaseDialogWithBottom dialog;
    dialog.SetTitle("Question");
    CShowCounter shows;
    dialog.installEventFilter(&shows);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy finished(&dialog, &QDialog::finished);

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(shows.m_nShows, 0);
    EXPECT_EQ(accepted.count(), 1) << "ends as a real accept does";
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(CDialogScript::PendingCount(), 0);

    const std::vector<CDialogScript::Shown> journal = CDialogScript::Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].ClassName, "CorvaGUIToolkit::CBaseDialogWithBottom");
    EXPECT_EQ(journal[0].Title, "Question");
    EXPECT_TRUE(journal[0].Scripted);
}

TEST_F(DialogScriptTest, KeyedAnswersWaitForTheirDialog)
{
    CDialogScript::Push(7, "dialog_script_test::CNameDialog");  // by class
    CDialogScript::Push(3, "lockWindow");                       // by object name
    CDialogScript::Push(5, "CorvaGUIToolkit::CBaseDialog");     // by base class

    CBaseDialog named;
    named.setObjectName("lockWindow");
    EXPECT_EQ(named.exec(), 3) << "the answer for another class stays queued";
    CNameDialog derived;
    EXPECT_EQ(derived.exec(), 7);
    CBaseDialog plain;
    EXPECT_EQ(plain.exec(), 5);
    EXPECT_EQ(CDialogScript::PendingCount(), 0);
}

TEST_F(DialogScriptTest, TheFillWorksTheDialogAndItsOwnHandlingDecides)
{
    struct Case
    {
        const char* what;
        QString typed;
        std::optional<int> result;
        int expected;
    };
    const Case cases[] = {
        {"a name and OK: the dialog's own check accepts", "operator", std::nullopt, QDialog::Accepted},
        {"no name: the check keeps it open, it ends rejected", "", std::nullopt, QDialog::Rejected},
        {"no name: it ends with the scripted result", "", 9, 9},
        {"the dialog's own accept wins over the scripted result", "operator", QDialog::Rejected, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        CNameDialog dialog;
        QSignalSpy finished(&dialog, &QDialog::finished);
        bool visibleWhileFilled = false;
        CDialogScript::Push({QString(), c.result, [&c, &visibleWhileFilled](CBaseDialog& shown) {
                                 visibleWhileFilled = shown.isVisible();
                                 auto& nameDialog = static_cast<CNameDialog&>(shown);
                                 nameDialog.m_pNameEdit->setText(c.typed);
                                 nameDialog.GetConfirmBtn()->click();
                             }});
        EXPECT_EQ(dialog.exec(), c.expected) << c.what;
        EXPECT_EQ(dialog.m_nChecks, 1) << c.what << ": the confirm button runs the check only";
        EXPECT_EQ(finished.count(), 1) << c.what;
        EXPECT_TRUE(visibleWhileFilled) << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

// A filled dialog that stays alive (a page keeps it for the next time) must
// not stay on the application's modal windows once its exec is over.
TEST_F(DialogScriptTest, AFilledDialogIsNoModalWindowAfterExec)
{
    CNameDialog dialog;
    CDialogScript::Push({QString(), QDialog::Accepted, [](CBaseDialog& shown) {
                             EXPECT_EQ(QGuiApplication::modalWindow(), shown.windowHandle());
                         }});
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_ShowModal)) << "as it was before";
}

TEST_F(DialogScriptTest, AScriptedDialogThatDeletesItselfOnCloseIsGoneAfterExec)
{
    CDialogScript::Push(QDialog::Accepted);
    QPointer<CBaseDialog> dialog = new CBaseDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DialogScriptTest, UnscriptedDialogsRunModallyAsUsual)
{
    CDialogScript::Push(1, "SomeOtherDialog");
    CBaseDialogWithBottom dialog;
    bool wasShownModal = false;
    QTimer::singleShot(20, &dialog, [&dialog, &wasShownModal] {
        wasShownModal = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.GetConfirmBtn()->click();
    });

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(wasShownModal);
    EXPECT_EQ(CDialogScript::PendingCount(), 1);
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_FALSE(CDialogScript::Journal()[0].Scripted);
}

// Dialogs of their own look, not derived from the toolkit's base dialog,
// are answered the same way when run through Exec().
TEST_F(DialogScriptTest, APlainDialogRunThroughExecTakesItsAnswer)
{
    struct Case
    {
        const char* what;
        int answer;
    };
    const Case cases[] = {{"accepted", QDialog::Accepted}, {"rejected", QDialog::Rejected}};
    for (const Case& c : cases) {
        CDialogScript::Clear();
        CDialogScript::Push(c.answer, "warnDialog");
        QDialog dialog;
        dialog.setObjectName("warnDialog");
        dialog.setWindowTitle("Warn");
        CShowCounter shows;
        dialog.installEventFilter(&shows);
        QSignalSpy finished(&dialog, &QDialog::finished);
        EXPECT_EQ(CDialogScript::Exec(dialog), c.answer) << c.what;
        EXPECT_EQ(shows.m_nShows, 0) << c.what;
        EXPECT_EQ(finished.count(), 1) << c.what;
        const std::vector<CDialogScript::Shown> journal = CDialogScript::Journal();
        ASSERT_EQ(journal.size(), 1u) << c.what;
        EXPECT_EQ(journal[0].ClassName, "QDialog");
        EXPECT_EQ(journal[0].Title, "Warn");
        EXPECT_TRUE(journal[0].Scripted);
    }
}

TEST_F(DialogScriptTest, ABaseDialogRunThroughExecIsJournalledOnce)
{
    CDialogScript::Push(QDialog::Accepted);
    CBaseDialog dialog;
    EXPECT_EQ(CDialogScript::Exec(dialog), QDialog::Accepted);
    EXPECT_EQ(CDialogScript::Journal().size(), 1u);
}

}  // namespace dialog_script_test

#include "DialogScriptTest.moc"
