#include "ui/MainWindow/HelpMenu.h"

#include <gtest/gtest.h>

#include <functional>

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <optional>

#include "CorvaApplication/ClientLanguageFile.h"
#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "Dataloom/InformationMgr.h"
#include "DragFrameFixture.h"
#include "EmbeddingTestPlugin.h"
#include "TestAppPlugin.h"
#include "support/BuildPaths.h"
#include "support/UrlCatcher.h"
#include "ui/CorvaApplication/ProgramDirectory.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideDialog.h"
#include "ui/MainWindow/ToolDialogs/TextFileDialog.h"
#include "ui/MainWindow/ToolDialogs/AboutDialog.h"
#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusDialog.h"

namespace corvane::test {
namespace help_menu_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CHelpMenu;
using ClientConfig = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>;
using Branding = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>;

QAction* Action(const CHelpMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

// The menu in a title bar of the main window, the client configuration in
// the data directory naming German (19) as the language.
class HelpMenuTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        SetLanguage(19);
        RestrictGuard();
        Branding::ReleaseInstance();
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->show();
    }

    void TearDown() override
    {
        m_pWindow.reset();
        Branding::ReleaseInstance();
        ClientConfig::ReleaseInstance();
        LoggedInUsersTest::TearDown();
    }

    void SetLanguage(int language) { LoadClientLanguage(DataDir(), language); }

    // The installation's branding file with the manual name given.
    void SetManualName(const QByteArray& name)
    {
        QFile file(DataDir() + "CustomConfig.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Custom><Item Key=\"6\">" + name + "</Item></Custom>");
        file.close();
        ASSERT_TRUE(Branding::Instance()->LoadCustomConfig(DataDir() + "CustomConfig.xml"));
    }

    // The operator holds nothing but the right to open pages.
    static void RestrictGuard()
    {
        Permission permission;
        permission.type = Permission::OpenPage;
        ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({permission}));
    }

    CHelpMenu* MakeMenu() { return new CHelpMenu(new QWidget(m_pWindow.get())); }

    static QStringList Texts(const CHelpMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->text());
        return texts;
    }

    static QAction* LanguageAction(const CHelpMenu& menu, int language)
    {
        for (QAction* action : menu.findChild<QActionGroup*>()->actions()) {
            if (action->data().toInt() == language)
                return action;
        }
        ADD_FAILURE() << "no language " << language;
        return nullptr;
    }

    static int CheckedLanguage(const CHelpMenu& menu)
    {
        const QAction* checked = menu.findChild<QActionGroup*>()->checkedAction();
        return checked ? checked->data().toInt() : -1;
    }

    static QStringList DialogTitles()
    {
        QStringList titles;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            titles.append(shown.Title);
        return titles;
    }

    CLoadedAppPlugins m_plugins;
    std::unique_ptr<QWidget> m_pWindow;
};

TEST_F(HelpMenuTest, GuidesAreOfferedOnlyForInstalledPlugins)
{
    const QStringList general{"Open Guide", "Open Alarm Host Guide"};
    const QStringList fixed{"User Manual", " About ", "Resources Overview", "Open Source Software Licenses",
                            "Language"};
    QStringList journal;
    CTestAppPlugin wall("MosaiqPlugin", nullptr, journal);
    CTestAppPlugin door("PortalisPlugin", nullptr, journal);
    CTestAppPlugin roster("RosterPlugin", nullptr, journal);
    CTestAppPlugin other("DoorwatchPlugin", nullptr, journal);
    const struct
    {
        std::vector<std::pair<CTestAppPlugin*, bool>> plugins;
        QStringList guides;
    } cases[] = {
        {{}, {}},
        {{{&other, true}}, {}},
        {{{&roster, true}, {&wall, true}}, {"Open Video Wall Guide", "Open Attendance Guide"}},
        {{{&door, true}, {&roster, true}, {&wall, true}},
         {"Open Video Wall Guide", "Open Door Access And Video Intercom Guide", "Open Attendance Guide"}},
    };
    for (const auto& c : cases) {
        m_plugins.Load(c.plugins);
        std::unique_ptr<CHelpMenu> menu(MakeMenu());
        EXPECT_EQ(menu->title(), "&Help");
        EXPECT_EQ(Texts(*menu), general + c.guides + fixed);
        EXPECT_EQ(Action(*menu, "User Manual")->shortcut(), QKeySequence(Qt::Key_F1));
    }
}

TEST_F(HelpMenuTest, UserManualFollowsTheBrandedName)
{
    CUrlCatcher files({QStringLiteral("file")});
    QFile(DataDir() + "User Manual.pdf").open(QIODevice::WriteOnly);

    std::unique_ptr<CHelpMenu> plain(MakeMenu());
    Action(*plain, "User Manual")->trigger();
    ASSERT_EQ(files.m_listOpened.size(), 1);
    EXPECT_EQ(files.m_listOpened[0].toLocalFile(), DataDir() + "User Manual.pdf");

    SetManualName("Guide Book");
    std::unique_ptr<CHelpMenu> branded(MakeMenu());
    Action(*branded, "User Manual")->trigger();
    EXPECT_EQ(files.m_listOpened.size(), 1) << "the plain manual is not looked at";
    EXPECT_EQ(OpenNotices(), QStringList{"Cannot find the user manual."});

    QFile(DataDir() + "Guide Book.pdf").open(QIODevice::WriteOnly);
    Action(*branded, "User Manual")->trigger();
    ASSERT_EQ(files.m_listOpened.size(), 2);
    EXPECT_EQ(files.m_listOpened[1].toLocalFile(), DataDir() + "Guide Book.pdf");

    SetManualName("1");
    std::unique_ptr<CHelpMenu> hidden(MakeMenu());
    EXPECT_FALSE(Texts(*hidden).contains("User Manual"));
}

// The build writes the operator's guide beside the client; with none in the
// data directory the entry opens that one.
TEST_F(HelpMenuTest, TheManualShippedBesideTheClientOpensWhenTheDataDirectoryHasNone)
{
    const QString shipped = QFileInfo(ClientExecutable()).dir().filePath("User Manual.pdf");
    QFile file(shipped);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << shipped.toStdString();
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    QByteArray title("\xFE\xFF");
    for (const QChar c : QStringLiteral("Corvane User Manual"))
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_TRUE(pdf.contains(title)) << "the guide's own title";

    CUrlCatcher files({QStringLiteral("file")});
    Corvane::SetProgramDirectory(QFileInfo(shipped).path());
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    Action(*menu, "User Manual")->trigger();
    Corvane::SetProgramDirectory(QString());
    ASSERT_EQ(files.m_listOpened.size(), 1);
    EXPECT_EQ(files.m_listOpened[0].toLocalFile(), shipped);
    EXPECT_TRUE(OpenNotices().isEmpty());
}

// The build gathers the licences beside the client; the entry shows that file
// in the client's own viewer, since no desktop may have one.
TEST_F(HelpMenuTest, TheShippedLicencesOpenInTheClientsViewer)
{
    const QString shipped = QFileInfo(ClientExecutable()).dir().filePath("Open Source Software Licenses.txt");
    QFile file(shipped);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << shipped.toStdString();
    const QString licences = QString::fromUtf8(file.readAll());
    for (const char* package :
         {"qtbase5-dev", "libqt5svg5-dev", "qtmultimedia5-dev", "libqt5charts5-dev", "libsqlite3-dev", "libxml2-dev",
          "liblog4cxx-dev", "libboost-dev", "libjsoncpp-dev", "libtinyxml-dev", "libssl-dev", "libcurl4-openssl-dev"})
        EXPECT_TRUE(licences.contains(QStringLiteral("\nDebian package %1\n").arg(package))) << package;

    CUrlCatcher files({QStringLiteral("file")});
    Corvane::SetProgramDirectory(QFileInfo(shipped).path());
    QString shownPath;
    QString shownText;
    CDialogScript::Push({QStringLiteral("Corvane::CTextFileDialog"), 1, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                             auto& viewer = static_cast<Corvane::CTextFileDialog&>(dialog);
                             shownPath = viewer.GetFilePath();
                             shownText = viewer.GetText();
                         }});
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    Action(*menu, "Open Source Software Licenses")->trigger();
    Corvane::SetProgramDirectory(QString());

    EXPECT_EQ(DialogTitles(), QStringList{"Open Source Software Licenses"});
    EXPECT_EQ(shownPath, shipped);
    EXPECT_EQ(shownText, licences);
    EXPECT_TRUE(files.m_listOpened.isEmpty()) << "no desktop viewer is asked";
    EXPECT_TRUE(OpenNotices().isEmpty());
}

TEST_F(HelpMenuTest, WithoutTheLicenceFileTheOperatorIsTold)
{
    Corvane::SetProgramDirectory(DataDir() + "no-program");
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    Action(*menu, "Open Source Software Licenses")->trigger();
    Corvane::SetProgramDirectory(QString());

    EXPECT_TRUE(DialogTitles().isEmpty());
    EXPECT_EQ(OpenNotices(), QStringList{"Cannot find the open source software licenses."});
}

// The build step that gathers them: a package whose copyright file is missing
// is named without text, and the build goes on.
TEST_F(HelpMenuTest, ALicenceMissingAtBuildTimeLeavesItsPackageWithoutText)
{
    const QString docs = DataDir() + "doc";
    ASSERT_TRUE(QDir().mkpath(docs + "/libpresent-dev"));
    QFile copyright(docs + "/libpresent-dev/copyright");
    ASSERT_TRUE(copyright.open(QIODevice::WriteOnly));
    copyright.write("Files: *\nCopyright: 2024 Somebody\nLicense: MIT\n");
    copyright.close();
    const QString output = DataDir() + "licences.txt";

    QProcess cmake;
    cmake.start("cmake",
                {"-DOUTPUT=" + output, "-DPACKAGES=Present Library=libpresent-dev|Absent Library=libabsent-dev",
                 "-DDOC_DIR=" + docs, "-P", SourcePath("cmake/WriteLicences.cmake")});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    EXPECT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();

    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains("Present Library\nDebian package libpresent-dev\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Copyright: 2024 Somebody\nLicense: MIT\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Absent Library\nDebian package libabsent-dev\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("The licence text was not found when this client was built (" + docs +
                              "/libabsent-dev/copyright)."))
        << text.toStdString();
}

TEST_F(HelpMenuTest, LanguageListChecksTheConfiguredOne)
{
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    const QList<QAction*> languages = menu->findChild<QActionGroup*>()->actions();
    ASSERT_EQ(languages.size(), CHelpMenu::kLastLanguage + 1) << "no list installed: every language";
    for (int i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages[i]->data().toInt(), i);
        // Each entry is its language's name drawn as a picture.
        EXPECT_FALSE(languages[i]->icon().pixmap(QSize(200, 40)).isNull()) << i;
    }
    EXPECT_EQ(CheckedLanguage(*menu), 19);
    EXPECT_EQ(Action(*menu, "Language")->menu(), languages[0]->parent());
}

// The installation's list decides which languages are offered and in which
// order; numbers the client has no picture for are left out.
TEST_F(HelpMenuTest, TheInstalledLanguageListIsOfferedInItsOrder)
{
    const struct
    {
        const char* list;
        QList<int> offered;
    } cases[] = {
        {"19,40,0,-1,6", {19, 0, 6}},
        {" 23 , Deutsch, 1 ", {23, 1}},
        {"Deutsch", {}},  // nothing readable: every language
    };
    for (const auto& c : cases) {
        QFile file(DataDir() + "Setup.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<ClientConfig Version=\"2.8.0.0\"><Language><Value>6</Value></Language>"
                              "<Languages><Value>") +
                   c.list + "</Value></Languages></ClientConfig>");
        file.close();
        ASSERT_TRUE(ClientConfig::Instance()->LoadConfigXml(DataDir() + "Setup.xml"));
        std::unique_ptr<CHelpMenu> menu(MakeMenu());

        QList<int> offered;
        for (const QAction* action : menu->findChild<QActionGroup*>()->actions())
            offered.append(action->data().toInt());
        if (c.offered.isEmpty()) {
            EXPECT_EQ(offered.size(), CHelpMenu::kLastLanguage + 1) << c.list;
        } else {
            EXPECT_EQ(offered, c.offered) << c.list;
            EXPECT_EQ(CheckedLanguage(*menu), c.offered.contains(6) ? 6 : -1) << c.list;
        }
    }
}

TEST_F(HelpMenuTest, LanguageIsSavedOnlyWhenAgreedAndAllowed)
{
    const struct
    {
        const char* user;
        int chosen;
        std::optional<int> answer;  // none: no question may come
        int stored;
        QStringList notices;
    } cases[] = {
        {"super", 19, std::nullopt, 19, {}},
        {"super", 6, 0, 19, {}},
        {"super", 6, 1, 6, {"Switch Language succeeded."}},
        {"guard", 6, std::nullopt, 19, {"You have no permission for this operation."}},
    };
    for (const auto& c : cases) {
        SetLanguage(19);
        Users()->UserLogout();
        ASSERT_TRUE(Login(c.user));
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        if (c.answer)
            CDialogScript::Push(*c.answer, "CorvaGUIToolkit::CWarningDlg");
        std::unique_ptr<CHelpMenu> menu(MakeMenu());

        LanguageAction(*menu, c.chosen)->trigger();
        const std::string label = std::string(c.user) + " choosing " + std::to_string(c.chosen);
        EXPECT_EQ(CDialogScript::Journal().size(), c.answer ? 1u : 0u) << label;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << label;
        EXPECT_EQ(CheckedLanguage(*menu), c.stored) << label;
        EXPECT_EQ(OpenNotices(), c.notices) << label;
        ClientConfig::Instance()->LoadConfigXml(DataDir() + "Setup.xml");
        EXPECT_EQ(ClientConfig::Instance()->GetClientLanguage(), c.stored) << label;
    }
}

// A language whose translation is not installed can still be chosen (its
// locale and the functions that follow the language change), but the operator
// is told first that the texts stay in English.
TEST_F(HelpMenuTest, ChoosingALanguageWithoutItsTranslationWarnsFirst)
{
    const QString program = DataDir() + "program/";
    ASSERT_TRUE(QDir().mkpath(program + "translations/French"));
    ASSERT_TRUE(QDir().mkpath(program + "translations/Italian"));
    QFile(program + "translations/French/client.qm").open(QIODevice::WriteOnly);
    const QString restart = "Switch Language will take effect after rebooting, do you want to continue?";
    const struct
    {
        int chosen;
        int answer;
        QString question;
        int stored;
    } cases[] = {
        {6, 1, restart, 6},
        {7, 0,
         "The translation for Italian is not installed, so the texts will stay in English.\n"
         "Switch Language anyway? It will take effect after rebooting.",
         19},
        {11, 1,
         "The translation for Chinese (Taiwan) is not installed, so the texts will stay in English.\n"
         "Switch Language anyway? It will take effect after rebooting.",
         11},
        {0, 1, restart, 0},  // English is the texts' own language
    };
    Users()->UserLogout();
    ASSERT_TRUE(Login("super"));
    Corvane::SetProgramDirectory(program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        SetLanguage(19);
        CDialogScript::Clear();
        QString asked;
        CDialogScript::Push(
            {QStringLiteral("CorvaGUIToolkit::CWarningDlg"), c.answer, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                 asked = static_cast<CorvaGUIToolkit::CWarningDlg&>(dialog).GetText();
             }});
        std::unique_ptr<CHelpMenu> menu(MakeMenu());

        LanguageAction(*menu, c.chosen)->trigger();

        EXPECT_EQ(asked, c.question);
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        ClientConfig::Instance()->LoadConfigXml(DataDir() + "Setup.xml");
        EXPECT_EQ(ClientConfig::Instance()->GetClientLanguage(), c.stored);
    }
    Corvane::SetProgramDirectory(QString());
}

TEST_F(HelpMenuTest, GuidesNeedTheirRights)
{
    QStringList journal;
    CTestAppPlugin wall("MosaiqPlugin", nullptr, journal);
    CTestAppPlugin door("PortalisPlugin", nullptr, journal);
    m_plugins.Load({{&wall, true}, {&door, true}});
    // Allowed, the video-wall wizard is the video-wall client's, which is not connected.
    const struct
    {
        const char* entry;
        const char* refusal;
        QStringList dialogs;
        QStringList notices;
    } cases[] = {
        {"Open Video Wall Guide", "No TVWall Configuration Permission", {}, {"No video-wall client is connected."}},
        {"Open Door Access And Video Intercom Guide", "No Door Access And Video Intercom Configuration Permission",
         {"Door Access And Video Intercom Guide"}, {}},
    };
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    for (const auto& c : cases) {
        for (const char* user : {"guard", "super"}) {
            Users()->UserLogout();
            ASSERT_TRUE(Login(user));
            CDialogScript::Clear();
            Dataloom::CInformationMgr().CloseAllNotices();
            CDialogScript::Push(1);
            const bool allowed = std::string(user) == "super";

            Action(*menu, c.entry)->trigger();
            EXPECT_EQ(DialogTitles(), allowed ? c.dialogs : QStringList()) << c.entry << user;
            EXPECT_EQ(OpenNotices(), allowed ? c.notices : QStringList{c.refusal}) << c.entry << user;
        }
    }
}

// The attendance wizard makes a shift schedule: the guard needs the
// attendance configuration right, not just any access-control right.
TEST_F(HelpMenuTest, TheAttendanceGuideNeedsTheAttendanceRightAndOpensTheAttendancePage)
{
    QStringList journal;
    CTestAppPlugin roster("RosterPlugin", nullptr, journal);
    m_plugins.Load({{&roster, true}});
    const auto right = [](Permission::Type type, int sub) {
        Permission permission;
        permission.type = type;
        permission.IParam = sub;
        return permission;
    };
    const Permission openPage = right(Permission::OpenPage, -1);
    const struct
    {
        const char* shows;
        std::vector<Permission> rights;
        int answer;
        bool runs;
        int pagesShown;
    } cases[] = {
        {"no access-control right", {openPage}, 1, false, 0},
        {"door operation only",
         {openPage, right(Permission::AccessControllerConfig, Permission::DoorOperation)},
         1,
         false,
         0},
        {"attendance statistics only",
         {openPage, right(Permission::AccessControllerConfig, Permission::AttendanceStatistics)},
         1,
         false,
         0},
        {"attendance configuration, the wizard accepted",
         {openPage, right(Permission::AccessControllerConfig, Permission::AttendanceConfig)},
         1,
         true,
         1},
        {"attendance configuration, the wizard closed",
         {openPage, right(Permission::AccessControllerConfig, Permission::AttendanceConfig)},
         0,
         true,
         0},
    };
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    for (const auto& c : cases) {
        Users()->UserLogout();
        ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions(c.rights));
        ASSERT_TRUE(Login("guard"));
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Push(c.answer, QStringLiteral("Corvane::CAttendanceGuide"));
        int pagesShown = 0;
        const QMetaObject::Connection shown = QObject::connect(
            Controller(), &CPublicClientController::SignalShowAttendanceFrame, [&pagesShown] { ++pagesShown; });

        Action(*menu, "Open Attendance Guide")->trigger();
        QObject::disconnect(shown);
        EXPECT_EQ(DialogTitles(), c.runs ? QStringList{"Attendance Guide"} : QStringList()) << c.shows;
        EXPECT_EQ(OpenNotices(), c.runs ? QStringList() : QStringList{"You have no permission for this operation."})
            << c.shows;
        EXPECT_EQ(pagesShown, c.pagesShown) << c.shows;
    }
}

// Each entry runs the guide dialog with its own delegate.
TEST_F(HelpMenuTest, TheGuideEntriesRunTheirGuides)
{
    const struct
    {
        const char* entry;
        int type;
        std::function<bool(Corvane::CAbstractGuideDelegate*)> isItsDelegate;
    } cases[] = {
        {"Open Guide", 0, [](auto* delegate) { return dynamic_cast<Corvane::CGuideDelegate*>(delegate) != nullptr; }},
        {"Open Alarm Host Guide", Corvane::CGuideDialog::kAlarmHostGuide,
         [](auto* delegate) { return dynamic_cast<Corvane::CAlarmGuideDelegate*>(delegate) != nullptr; }},
    };
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    for (const auto& c : cases) {
        CDialogScript::Clear();
        int type = -1;
        bool itsDelegate = false;
        CDialogScript::Push({QStringLiteral("Corvane::CGuideDialog"), 0, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto* guide = qobject_cast<Corvane::CGuideDialog*>(&dialog);
                                 type = guide ? guide->GetGuideType() : -1;
                                 itsDelegate = guide && c.isItsDelegate(guide->GetDelegate());
                             }});
        Action(*menu, c.entry)->trigger();
        EXPECT_EQ(DialogTitles(), QStringList{"Guide"}) << c.entry;
        EXPECT_EQ(type, c.type) << c.entry;
        EXPECT_TRUE(itsDelegate) << c.entry;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.entry;
    }
}

TEST_F(HelpMenuTest, ResourcesOverviewIsOneDialogForTheMenusLife)
{
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    CDialogScript::Push(0);
    CDialogScript::Push(0);
    Action(*menu, "Resources Overview")->trigger();
    Action(*menu, "Resources Overview")->trigger();
    EXPECT_EQ(DialogTitles(), (QStringList{"Resources Overview", "Resources Overview"}));
    EXPECT_EQ(m_pWindow->findChildren<Corvane::CResourceManagementStatusDialog*>().size(), 1);
}

// Every opening builds the about box afresh on the window and destroys it.
TEST_F(HelpMenuTest, AboutRunsAFreshAboutBoxEachTime)
{
    std::unique_ptr<CHelpMenu> menu(MakeMenu());
    int opened = 0;
    for (int run = 0; run < 2; ++run) {
        CDialogScript::Push({QStringLiteral("Corvane::CAboutDialog"), 0, [this, &opened](auto& dialog) {
                                 EXPECT_EQ(dialog.parentWidget(), m_pWindow.get());
                                 EXPECT_EQ(m_pWindow->findChildren<Corvane::CAboutDialog*>().size(), 1);
                                 ++opened;
                             }});
        Action(*menu, " About ")->trigger();
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(DialogTitles(), (QStringList{"About", "About"}));
    EXPECT_TRUE(m_pWindow->findChildren<Corvane::CAboutDialog*>().isEmpty());
}

// The main window's frame with the access-control and door-monitor pages of
// their plug-ins: after the door-access wizard, the scene it ended in picks
// the page the menu opens.
class HelpMenuDoorGuideTest : public DragFrameTest
{
protected:
    void SetUp() override
    {
        DragFrameTest::SetUp();
        for (CTestPage* page : {&m_accessPage, &m_monitorPage})
            page->GiveView();
        Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_accessPage, "PortalisPlugin");
        Registry().Register(Corvane::CViewStoregeManager::OperationList, &m_monitorPage, "DoorwatchPlugin");
        Users()->UserLogout();
        ASSERT_TRUE(Login("super"));
    }

    // Runs the wizard through its steps to the end; the backup form stores
    // settings it accepts.
    CDialogScript::Answer Wizard(int result)
    {
        return {QStringLiteral("Corvane::CDoorAccessGuide"), result, [this](CorvaGUIToolkit::CBaseDialog& dialog) {
                    dialog.findChild<QPushButton*>("m_HomeBtn")->click();
                    for (int step = 1; step < 4; ++step)
                        dialog.findChild<QPushButton*>("m_NextBtn")->click();
                    dialog.findChild<QCheckBox*>("m_pCheckBox_Enable")->setChecked(false);
                    dialog.findChild<QComboBox*>("m_pComboBox_Path")->setEditText(DataDir());
                    dialog.findChild<QPushButton*>("m_NextBtn")->click();
                }};
    }

    QStringList m_calls;
    CTestPage m_accessPage{QStringLiteral("PortalisPlugin"), m_journal};
    CTestPage m_monitorPage{QStringLiteral("DoorwatchPlugin"), m_journal};
    CEmbeddingTestPlugin m_access{"PortalisPlugin", &m_accessPage, m_journal, m_calls};
    CTestAppPlugin m_monitor{"DoorwatchPlugin", &m_monitorPage, m_journal};
};

TEST_F(HelpMenuDoorGuideTest, TheWizardsSceneOpensItsPage)
{
    const struct
    {
        const char* what;
        std::string answer;
        bool monitor;
        int result;
        const char* tab;
        QStringList views;
    } cases[] = {
        {"the video-intercom scene", "1", true, QDialog::Accepted, "PortalisPlugin@PortalisPlugin", {"View 4"}},
        {"the door-access scene", "2", true, QDialog::Accepted, "DoorwatchPlugin@DoorwatchPlugin", {}},
        {"no answer", "", true, QDialog::Accepted, "DoorwatchPlugin@DoorwatchPlugin", {}},
        {"door access without the monitor", "2", false, QDialog::Accepted, "ControlPanel", {}},
        {"the wizard left unfinished", "1", true, QDialog::Rejected, "LocalLog", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<CTestAppPlugin*, bool>> plugins{{&m_access, true}};
        if (c.monitor)
            plugins.push_back({&m_monitor, true});
        m_plugins.Load(plugins);
        m_access.m_strAnswer = c.answer;
        Open(m_pFrame, "LocalLog");
        CHelpMenu menu(m_pMainWindow);
        CDialogScript::Clear();
        CDialogScript::Push(Wizard(c.result));

        Action(menu, "Open Door Access And Video Intercom Guide")->trigger();

        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what;
        EXPECT_EQ(CurrentTab(*m_pFrame), c.tab) << c.what;
        QStringList views = m_calls.filter("View ");
        views.removeAll("View 0");
        views.removeAll("View 2");
        EXPECT_EQ(views, c.views) << c.what << ": the intercom view after the wizard";
        m_calls.clear();
    }
}

}  // namespace help_menu_test
}  // namespace corvane::test
