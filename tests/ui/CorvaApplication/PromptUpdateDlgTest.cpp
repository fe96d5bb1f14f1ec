#include "ui/CorvaApplication/PromptUpdateDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "LoggedInUsersTest.h"
#include "logical/System/SystemConfig.h"
#include "support/UrlCatcher.h"

namespace corvane::test {
namespace prompt_update_dlg_test {

using CorvaGUIToolkit::CDialogScript;

class PromptUpdateDlgTest : public LoggedInUsersTest
{
protected:
    static CSystemConfig* Config() { return Manager()->GetSystemConfig(); }

    // What the next start reads.
    static bool StoredPromptOption()
    {
        Config()->InitConfig();
        return Config()->GetInitiativePromptClientUpdate();
    }

    static void SetStoredPromptOption(bool prompt)
    {
        Config()->SetInitiativePromptClientUpdate(prompt);
        ASSERT_TRUE(Config()->Save());
    }

    static QCheckBox* NotPrompt(QWidget& dialog) { return dialog.findChild<QCheckBox*>("pCheckBox_NotPrompt"); }

    CUrlCatcher m_urls{{QStringLiteral("http"), QStringLiteral("https")}};
};

TEST_F(PromptUpdateDlgTest, NamesTheVersionAndOffersTheUpgrade)
{
    SetStoredPromptOption(true);
    corvane::PromptUpdateDlg dialog("V2.1.0.3", "https://example.com/package.zip", nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Version Upgrade");
    EXPECT_EQ(dialog.findChild<QLabel*>("pLabel_version")->text(), "Find a new version V2.1.0.3");
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Upgrade");
    EXPECT_EQ(dialog.GetCancelBtn()->text(), "Cancel");
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.findChild<QLabel*>("pLabel_pic")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(NotPrompt(dialog)->text(), "Don't initiative prompts again");
    EXPECT_FALSE(NotPrompt(dialog)->isChecked());

    SetStoredPromptOption(false);
    corvane::PromptUpdateDlg again("V2.1.0.3", "https://example.com/package.zip", nullptr);
    EXPECT_TRUE(NotPrompt(again)->isChecked());
}

TEST_F(PromptUpdateDlgTest, UpgradeOpensTheAddressAndCancelOpensNothing)
{
    const struct
    {
        const char* button;
        int result;
        QList<QUrl> opened;
    } cases[] = {
        {"upgrade", QDialog::Accepted, {QUrl("https://example.com/v2/package.zip")}},
        {"cancel", QDialog::Rejected, {}},
    };
    for (const auto& c : cases) {
        m_urls.m_listOpened.clear();
        CDialogScript::Push({"corvane::PromptUpdateDlg", 1, [&c](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto& prompt = static_cast<corvane::PromptUpdateDlg&>(dialog);
                                 QPushButton* button =
                                     QByteArray(c.button) == "upgrade" ? prompt.GetConfirmBtn() : prompt.GetCancelBtn();
                                 button->click();
                             }});
        corvane::PromptUpdateDlg dialog("V2", "https://example.com/v2/package.zip", nullptr);
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
        EXPECT_EQ(m_urls.m_listOpened, c.opened) << c.button;
    }
}

TEST_F(PromptUpdateDlgTest, TheCheckBoxStoresTheChoiceAtOnceEvenWhenCancelled)
{
    SetStoredPromptOption(true);
    CDialogScript::Push(
        {"corvane::PromptUpdateDlg", 0, [](CorvaGUIToolkit::CBaseDialog& dialog) { NotPrompt(dialog)->click(); }});
    corvane::PromptUpdateDlg dialog("V2", "https://example.com/v2", nullptr);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(StoredPromptOption());

    CDialogScript::Push(
        {"corvane::PromptUpdateDlg", 0, [](CorvaGUIToolkit::CBaseDialog& dialog) { NotPrompt(dialog)->click(); }});
    corvane::PromptUpdateDlg again("V2", "https://example.com/v2", nullptr);
    again.exec();
    EXPECT_TRUE(StoredPromptOption()) << "unticking turns the prompts on again";
    EXPECT_TRUE(m_urls.m_listOpened.isEmpty());
}

}  // namespace prompt_update_dlg_test
}  // namespace corvane::test
