#include "ui/MainWindow/ToolDialogs/AboutDialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaneVersion.h"
#include "Dataloom/CustomConfigMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/Screenshot.h"
#include "support/UpdateService.h"
#include "support/UrlCatcher.h"
#include "ui/MainWindow/ToolDialogs/AboutStornixDialog.h"
#include "ui/MainWindow/ToolDialogs/QuitDialog.h"

namespace corvane::test {
namespace about_dialog_test {

using Corvane::CAboutDialog;
using Corvane::tagTranslationLanguage;
using Branding = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>;
using UpdateManager = CorvaGUIToolkit::CUiSingleton<ClientUpdateManager>;

class AboutDialogTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Branding::ReleaseInstance();
        UpdateManager::ReleaseInstance();
        simsite::CSite::Instance()->Reset();
    }

    void TearDown() override
    {
        simsite::CSite::Instance()->Reset();
        UpdateManager::ReleaseInstance();
        Branding::ReleaseInstance();
        CorvaGUIToolkit::CDialogScript::Clear();
        DataDirTest::TearDown();
    }

    // The installation's branding file with the items given.
    void SetBranding(const QByteArray& items)
    {
        QFile file(DataDir() + "CustomConfig.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Custom>" + items + "</Custom>");
        file.close();
        ASSERT_TRUE(Branding::Instance()->LoadCustomConfig(DataDir() + "CustomConfig.xml"));
    }

    static QLabel* Label(const CAboutDialog& dialog, const char* name) { return dialog.findChild<QLabel*>(name); }
    static QPushButton* Button(const CAboutDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(name);
    }
};

TEST_F(AboutDialogTest, TheBuildDateReadsAsTheCompilerWritesIt)
{
    const struct
    {
        const char* buildDate;
        int year;
        const char* date;
    } cases[] = {
        {"Mar  5 2020", 2020, "20200305"},
        {"Nov 28 2019", 2019, "20191128"},
        {"Jan  1 2021", 2021, "20210101"},
        {"Dec 31 1999", 1999, "19991231"},
        // No English month in it: month 0.
        {"Xyz  9 2024", 2024, "20240009"},
    };
    for (const auto& c : cases) {
        int year = 0;
        QString date;
        CAboutDialog::ParseCompileDate(QString::fromLatin1(c.buildDate), year, date);
        EXPECT_EQ(year, c.year) << c.buildDate;
        EXPECT_EQ(date, c.date) << c.buildDate;
    }
}

TEST_F(AboutDialogTest, ShowsTheClientsOneVersionWithTheBuildDate)
{
    CAboutDialog dialog(nullptr);
    int year = 0;
    QString date;
    dialog.GetCompileDate(year, date);
    EXPECT_EQ(Label(dialog, "m_pLabelVersion")->text(), QStringLiteral(CORVANE_VERSION " build") + date);
    EXPECT_EQ(Label(dialog, "m_pNameLabel")->text(), dialog.GetAppName());
    EXPECT_TRUE(Label(dialog, "m_pRightsLabel")->text().contains(QString::number(year)));
    EXPECT_EQ(dialog.GetTitle(), "About");
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
    for (const char* hidden : {"m_pManageDeviceLabel", "m_pManageDeviceNumLabel"})
        EXPECT_FALSE(Label(dialog, hidden)->isVisibleTo(&dialog)) << hidden;
    EXPECT_FALSE(Label(dialog, "m_pLogoLabel")->pixmap(Qt::ReturnByValue).isNull());
    Screenshot(QStringLiteral("about"), &dialog);
}

TEST_F(AboutDialogTest, TheVersionShowsWholeInTheClientsFont)
{
    const ClientLook look;
    CAboutDialog dialog(nullptr);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(*dialog.GetSetUpUiWidget()), "");
}

TEST_F(AboutDialogTest, RowsAndSizeFollowTheBrandingAndTheLanguage)
{
    const struct
    {
        const char* shows;
        int versionType;
        tagTranslationLanguage::LanguageType language;
        QSize size;
        bool telephoneAndMail;
        bool homePageAndRights;
    } cases[] = {
        {"branded build", 1, tagTranslationLanguage::Chinese, {520, 200}, false, false},
        {"English interface", 0, tagTranslationLanguage::English, {520, 220}, false, true},
        {"German interface", 0, tagTranslationLanguage::German, {520, 220}, false, true},
        {"Chinese interface", 0, tagTranslationLanguage::Chinese, {520, 280}, true, true},
    };
    CAboutDialog dialog(nullptr);
    for (const auto& c : cases) {
        dialog.SetVersionType(c.versionType, c.language);
        EXPECT_EQ(dialog.size(), c.size) << c.shows;
        for (const char* row : {"m_pTelLabel", "m_pTelContent", "m_pEmailLabel", "m_pEmailContent"})
            EXPECT_EQ(Label(dialog, row)->isVisibleTo(&dialog), c.telephoneAndMail) << c.shows << " " << row;
        for (const char* row : {"m_pHomePageLabel", "m_pHomePageContent", "m_pRightsLabel"})
            EXPECT_EQ(Label(dialog, row)->isVisibleTo(&dialog), c.homePageAndRights) << c.shows << " " << row;
        for (const char* row : {"label_5", "m_pNameLabel", "label_7", "m_pLabelVersion"})
            EXPECT_TRUE(Label(dialog, row)->isVisibleTo(&dialog)) << c.shows << " " << row;
        EXPECT_EQ(Label(dialog, "m_pNameLabel")->text(), dialog.GetWindowTitle()) << c.shows;
    }
}

TEST_F(AboutDialogTest, TheVersionButtonSaysWhetherANewerClientIsOffered)
{
    {
        CAboutDialog dialog(nullptr);
        QPushButton* button = Button(dialog, "m_pVersionBtn");
        EXPECT_EQ(button->text(), "  Already the latest version  ");
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(button->isVisibleTo(&dialog));
    }
    CUpdateService service;
    ASSERT_TRUE(service.Start());
    service.Offer("V2.1.0.3", "https://packages.corvane.example/client.tar.gz");
    UpdateManager::Instance()->SyncCheckNewVersion();
    CAboutDialog dialog(nullptr);
    QPushButton* button = Button(dialog, "m_pVersionBtn");
    EXPECT_EQ(button->text(), "  New Version  ");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isVisibleTo(&dialog));

    // Reached by name all the same: it runs the update prompt over the about box.
    CorvaGUIToolkit::CDialogScript::Push(0, QStringLiteral("corvane::PromptUpdateDlg"));
    button->click();
    const auto shown = CorvaGUIToolkit::CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ClassName, "corvane::PromptUpdateDlg");
}

TEST_F(AboutDialogTest, TheInstallationsLogoAndVersionTextReplaceTheBuiltInOnes)
{
    QFile logo(DataDir() + "BrandLogo.png");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write(PictureBytes(40, 30, "PNG"));
    logo.close();
    SetBranding("<Item Key=\"3\" File=\"BrandLogo.png\"/><Item Key=\"5\">Orvel 7.1</Item>");
    CAboutDialog dialog(nullptr);
    EXPECT_EQ(Label(dialog, "m_pLabelVersion")->text(), "Orvel 7.1");
    EXPECT_EQ(Label(dialog, "m_pLogoLabel")->pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
}

TEST_F(AboutDialogTest, ContactLinksOpenWithTheDesktop)
{
    CUrlCatcher catcher({QStringLiteral("mailto"), QStringLiteral("https")});
    CAboutDialog dialog(nullptr);
    dialog.SetVersionType(0, tagTranslationLanguage::Chinese);
    dialog.show();
    const struct
    {
        const char* label;
        const char* url;
    } cases[] = {
        {"m_pEmailContent", "mailto:support@corvane.example"},
        {"m_pHomePageContent", "https://www.corvane.example"},
    };
    for (const auto& c : cases) {
        catcher.m_listOpened.clear();
        QTest::mouseClick(Label(dialog, c.label), Qt::LeftButton);
        EXPECT_EQ(catcher.m_listOpened, QList<QUrl>{QUrl(c.url)}) << c.label;
    }
}

// The support staff's switch: off, then full detail, for both libraries, each
// said in the client's log; the libraries' journal of a login then shows that
// a password was given, never the password.
TEST_F(AboutDialogTest, TheLogosDoubleClickSwitchesTheLibraryLogsAndSaysSo)
{
    LogCapture log;
    CAboutDialog dialog(nullptr);
    auto* logo = Label(dialog, "m_pLogoLabel");
    QTest::mouseDClick(logo, Qt::LeftButton);
    QTest::mouseDClick(logo, Qt::LeftButton);

    const std::string sdkFolder = DataPath("log/nuvexsdk/");
    const std::string utilsFolder = DataPath("log/nuvexutils/");
    const std::vector<simsite::SdkCall> expected = {
        {"NVX_SetLogToFile", {"0", sdkFolder, "1"}},
        {"NUtils_SetLogToFile", {"0", utilsFolder, "1"}},
        {"NVX_SetLogToFile", {"3", sdkFolder, "1"}},
        {"NUtils_SetLogToFile", {"3", utilsFolder, "1"}},
    };
    EXPECT_EQ(simsite::CSite::Instance()->GetJournal(), expected);
    EXPECT_TRUE(log.Contains("switched off (level 0)"));
    EXPECT_TRUE(log.Contains("switched on (level 3)"));

    simsite::CSite::Instance()->AddDevice(
        7, simsite::DeviceInfo{"GUID-7", "Yard recorder", "10.0.0.7", 8000, 4, simsite::DeviceFamily::Marb});
    NVX_DEVICEINFO_V30 info{};
    NVX_Login_V30("10.0.0.7", 8000, "admin", "Gate-Secret-42", &info);
    for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetJournal()) {
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find("Gate-Secret-42"), std::string::npos) << call.function;
    }
    EXPECT_FALSE(log.Contains("Gate-Secret-42"));
}

TEST(QuitDialogContentTest, TheQuestionCanBeReplaced)
{
    CQuitDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetText(), "Are you sure you want to exit?");
    dialog.SetContentText(QStringLiteral("Close the client now?"));
    EXPECT_EQ(dialog.GetText(), "Close the client now?");
    dialog.SetContentText(QStringLiteral("Are you sure you want to exit?"));
    dialog.setFixedSize(270, 183);
    Screenshot(QStringLiteral("quit-dialog"), &dialog);
}

TEST_F(AboutDialogTest, TheRecorderEditionHasItsOwnNameAndLogo)
{
    Corvane::CAboutStornixDialog dialog(nullptr);
    EXPECT_EQ(Label(dialog, "m_pNameLabel")->text(), "Corvane Stornix");
    const QImage logo = Label(dialog, "m_pLogoLabel")->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(logo, QImage(":/Corvane/Title/Images/System/Title/EyeAboutStornix.png").convertToFormat(logo.format()));
}

}  // namespace about_dialog_test
}  // namespace corvane::test
