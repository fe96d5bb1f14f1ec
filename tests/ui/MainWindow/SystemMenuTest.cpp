#include "ui/MainWindow/SystemMenu.h"

#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "MainWindow/ToolDialogs/BroadcastTarget.h"
#include "SimulatedSite/Site.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "logical/System/AutoBackupManager.h"
#include "support/EncryptionSettings.h"
#include "support/Screenshot.h"
#include "support/ZipArchive.h"
#include "ui/MainWindow/ToolDialogs/AutoBackupDlg.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"

namespace corvane::test {
namespace system_menu_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CSystemMenu;

// What the menu asked for a configuration file.
struct FileQuestion
{
    QString caption;
    QString filter;
    bool save;
};

// The menu in a title bar of the main window, headed by the title's lock.
class SystemMenuTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        // As in a client's data directory, the settings the accounts are
        // encrypted with lie beside them, and an export carries them.
        QFile settings(DataDir() + "/DESetup.xml");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(EncryptionSettings(Foundry::Encrypt::GetAESParams()));
        settings.close();
        // So is which devices were added.
        QFile devices(DataDir() + "/SiteDeviceState.json");
        ASSERT_TRUE(devices.open(QIODevice::WriteOnly));
        devices.write(R"({"format":"corvane-site-state","version":1,"entries":[]})");
        devices.close();
        Permission openPage;
        openPage.type = Permission::OpenPage;
        ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({openPage}));
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->show();
        m_pMenu = new CSystemMenu(new QAction("Lock", m_pWindow.get()), new QWidget(m_pWindow.get()));
        ASSERT_TRUE(m_files.isValid());
        AnswerFileDialog(QString());
    }

    void TearDown() override
    {
        CBroadcastMgr::ReleaseInstance();
        Broadcast()->StopBroadcast();
        m_pWindow.reset();
        LoggedInUsersTest::TearDown();
    }

    static CBroadcastCtrl* Broadcast() { return Foundry::CSingleton<CBroadcastCtrl>::Instance(); }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_pMenu->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    static QStringList DialogClasses()
    {
        QStringList classes;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            classes.append(shown.ClassName + ":" + shown.Title);
        return classes;
    }

    // The file dialogs give the name (empty: cancelled) and note what was asked.
    void AnswerFileDialog(const QString& name)
    {
        m_pMenu->SetFileNameProvider(
            [this, name](QWidget* parent, const QString& caption, const QString& filter, bool save) {
                EXPECT_EQ(parent, m_pWindow.get()) << "over the main window, not over the closed menu on the menu bar";
                m_questions.push_back({caption, filter, save});
                return name;
            });
    }

    QString File(const QString& name) const { return m_files.filePath(name); }

    // The types of the operation-log entries written so far, oldest first.
    std::vector<std::int32_t> OperationLogTypes() const
    {
        std::vector<std::int32_t> types;
        for (const OperationLogStruct& log : OperationLogs())
            types.push_back(log.LogType);
        return types;
    }

    std::unique_ptr<QWidget> m_pWindow;
    CSystemMenu* m_pMenu = nullptr;
    QTemporaryDir m_files;
    std::vector<FileQuestion> m_questions;
};

TEST_F(SystemMenuTest, LockComesFirstThenTheUserTheConfigFileTheDataExchangesAndTheBackup)
{
    QStringList texts;
    for (const QAction* action : m_pMenu->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        if (!action->isSeparator() && action->text() != "Lock") {
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(m_pMenu->title(), "&System");
    EXPECT_EQ(texts, (QStringList{"Lock", "Switch User", "|", "Import Client Config File", "Export Client Config File",
                                  "|", "Import Data from Access Control Client", "Export Data to Video Wall Client",
                                  "|", "Auto Backup"}));
    // Disconnecting succeeds only where a connection was made.
    EXPECT_TRUE(QObject::disconnect(Controller(), &CPublicClientController::SignalDoorControl, m_pMenu,
                                    &CSystemMenu::OnDoorControl));
}

TEST_F(SystemMenuTest, TheDataExchangeEntriesAskForTheOtherClientsLogin)
{
    for (const char* entry : {"Import Data from Access Control Client", "Export Data to Video Wall Client"}) {
        CDialogScript::Clear();
        CDialogScript::Push(QDialog::Rejected, "corvane::COtherClientUserLoginWidget");
        Action(entry)->trigger();
        EXPECT_EQ(DialogClasses(), QStringList{"corvane::COtherClientUserLoginWidget:Verify Portalis User"}) << entry;
    }
}

TEST_F(SystemMenuTest, SwitchUserAsksOnlyWhileBroadcasting)
{
    CBroadcastTarget joined("Lobby", "192.0.2.31", Device::EncodeDevice, 31);
    ASSERT_TRUE(Login("super"));
    CBroadcastMgr::Instance()->AddtoBroadcastQueue(&joined, 1, false, -1);
    CDialogScript::Push(0, "CUserSwitchWnd");
    Action("Switch User")->trigger();
    EXPECT_EQ(DialogClasses().size(), 1);
    EXPECT_TRUE(DialogClasses().value(0).startsWith("CUserSwitchWnd")) << "no question first";
    EXPECT_TRUE(CBroadcastMgr::Instance()->NoDeviceIsBrocatcasting()) << "a join waiting for its retry is dropped";

    const struct
    {
        int answer;
        bool switches;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        CDialogScript::Clear();
        ASSERT_TRUE(Broadcast()->StartBroadcast());
        CBroadcastMgr::Instance()->AddtoBroadcastQueue(&joined, 1, true, 8);
        simsite::CSite::Instance()->ClearJournal();
        CDialogScript::Push(c.answer, "CorvaGUIToolkit::CWarningDlg");
        CDialogScript::Push(0, "CUserSwitchWnd");

        Action("Switch User")->trigger();
        const QStringList shown = DialogClasses();
        ASSERT_EQ(shown.size(), c.switches ? 2 : 1) << c.answer;
        EXPECT_EQ(shown[0], "CorvaGUIToolkit::CWarningDlg:Switch User");
        EXPECT_EQ(Broadcast()->IsRunning(), !c.switches) << c.answer;
        EXPECT_EQ(CBroadcastMgr::Instance()->NoDeviceIsBrocatcasting(), c.switches) << c.answer;
        CRunningLoops::Flush();
        EXPECT_EQ(simsite::CSite::Instance()->GetCalls("NVX_DelDVR_V30").size(), c.switches ? 1u : 0u) << c.answer;
        if (c.switches) {
            EXPECT_TRUE(shown[1].startsWith("CUserSwitchWnd"));
        }
    }
}

TEST_F(SystemMenuTest, ConfigFileNeedsItsRightAndACancelledDialogDoesNothing)
{
    const struct
    {
        const char* entry;
        FileQuestion question;
    } entries[] = {
        {"Import Client Config File", {"Please Select A Database File", "Database Files(*.zip *.db *.mdb)", false}},
        {"Export Client Config File", {"Export Database File", "Config Files(*.zip)", true}},
    };
    for (const auto& e : entries) {
        for (const char* user : {"guard", "super"}) {
            SCOPED_TRACE(std::string(e.entry) + " by " + user);
            Users()->UserLogout();
            ASSERT_TRUE(Login(user));
            Dataloom::CInformationMgr().CloseAllNotices();
            m_questions.clear();
            const bool allowed = std::string(user) == "super";

            Action(e.entry)->trigger();

            ASSERT_EQ(m_questions.size(), allowed ? 1u : 0u);
            if (allowed) {
                EXPECT_EQ(m_questions[0].caption, e.question.caption);
                EXPECT_EQ(m_questions[0].filter, e.question.filter);
                EXPECT_EQ(m_questions[0].save, e.question.save);
            }
            EXPECT_EQ(OpenNotices(),
                      allowed ? QStringList() : QStringList{"You have no permission for this operation."});
            EXPECT_TRUE(DialogClasses().isEmpty());
        }
    }
    EXPECT_EQ(OperationLogTypes(), std::vector<std::int32_t>()) << "nothing was run";
}

TEST_F(SystemMenuTest, AnExportGetsZipAppendedCaseSensitivelyAndIsLogged)
{
    ASSERT_TRUE(Login("super"));
    const struct
    {
        const char* given;
        const char* written;
    } cases[] = {
        {"conf", "conf.zip"},
        {"ready.zip", "ready.zip"},
        {"X.ZIP", "X.ZIP.zip"},
    };
    std::vector<std::int32_t> logs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        Dataloom::CInformationMgr().CloseAllNotices();
        AnswerFileDialog(File(c.given));

        Action("Export Client Config File")->trigger();

        EXPECT_TRUE(QFileInfo(File(c.written)).isFile());
        EXPECT_EQ(OpenNotices(), QStringList{"Export databases successful."});
        logs.push_back(1102);
        EXPECT_EQ(OperationLogTypes(), logs);
    }
    EXPECT_FALSE(QFileInfo::exists(File("X.ZIP")));
}

TEST_F(SystemMenuTest, ImportAndExportTellHowTheyEndedAndAreLoggedEitherWay)
{
    ASSERT_TRUE(Login("super"));
    AnswerFileDialog(File("conf.zip"));
    Action("Export Client Config File")->trigger();
    ASSERT_TRUE(QFileInfo(File("conf.zip")).isFile());
    // As an earlier version exports: without the device list.
    ASSERT_TRUE(RewriteZipArchive(File("conf.zip"), File("earlier.zip"), {{"SiteDeviceState.json", std::nullopt}}));
    {
        QFile legacy(File("legacy.mdb"));
        ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
        legacy.write("a legacy camera database");
    }
    {
        QFile bad(File("bad.zip"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("no zip archive");
    }
    ASSERT_TRUE(WriteZipArchive(File("link.zip"), {{"top/link", "/", true}}));
    const QString unpackError = "The file is not a zip archive that can be unpacked.";
    const QString packError = "The file path is too long, or the archive could not be written.";
    const struct
    {
        const char* entry;
        QString file;
        QString told;
        std::int32_t log;
    } cases[] = {
        {"Import Client Config File", File("conf.zip"), "Import databases successful. Please restart the software.",
         1103},
        {"Import Client Config File", File("earlier.zip"),
         "Import databases successful. Please restart the software. The archive holds no device list (an archive of an "
         "earlier version holds none): this client's devices stay as they are, and the imported groups may hold "
         "cameras "
         "of devices it does not list. Add those devices again in Device Management.",
         1103},
        {"Import Client Config File", File("bad.zip"), "Failed to import configuration file! " + unpackError, 1103},
        {"Import Client Config File", File("legacy.mdb"),
         "Failed to import configuration file! The file legacy.mdb is refused: a legacy camera database (.mdb) is not "
         "read by this client, so it brings nothing. Nothing was imported; this client stays as it was. Import an "
         "exported archive (.zip) or an earlier client's database (.db) instead.",
         1103},
        {"Import Client Config File", File("link.zip"),
         "Failed to import configuration file! The archive is refused: its member top/link is a link, which could "
         "reach outside the folder it is unpacked in.",
         1103},
        {"Export Client Config File", File("missing/conf.zip"), "Failed to export configuration file! " + packError,
         1102},
    };
    std::vector<std::int32_t> logs = OperationLogTypes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        Dataloom::CInformationMgr().CloseAllNotices();
        AnswerFileDialog(c.file);

        Action(c.entry)->trigger();

        EXPECT_EQ(OpenNotices(), QStringList{c.told});
        logs.push_back(c.log);
        EXPECT_EQ(OperationLogTypes(), logs);
    }
}

// The import and the export run beside the GUI thread behind a wait dialog,
// which closes with their end; what they tell follows it.
TEST_F(SystemMenuTest, ImportAndExportRunBehindTheirWait)
{
    ASSERT_TRUE(Login("super"));
    const struct
    {
        const char* entry;
        QString file;
        QString wait;
        QString told;
    } cases[] = {
        {"Export Client Config File", File("conf.zip"), "Exporting...", "Export databases successful."},
        {"Import Client Config File", File("conf.zip"), "Importing...",
         "Import databases successful. Please restart the software."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        AnswerFileDialog(c.file);
        QString waited;
        const auto noteWait = [&waited](CorvaGUIToolkit::CBaseDialog& wait) {
            waited = static_cast<CorvaGUIToolkit::CChaseDialog&>(wait).GetText();
            Screenshot(QStringLiteral("system-menu-") + waited.chopped(3).toLower(), &wait);
        };
        CDialogScript::Push({"CorvaGUIToolkit::CChaseDialog", std::nullopt, noteWait});

        Action(c.entry)->trigger();

        EXPECT_EQ(waited, c.wait);
        EXPECT_EQ(OpenNotices(), QStringList{c.told});
    }
}

TEST_F(SystemMenuTest, UnusableBackupPathOffersTheBackupSettings)
{
    const QString problem = QStringLiteral("The backup path cannot be used.");
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    emit CDataBaseBackup::Instance()->SignalInvalidBackupInfo(problem);
    EXPECT_TRUE(m_pWindow->findChildren<Corvane::CAutoBackupDlg*>().isEmpty());

    auto* backup = Foundry::CSingleton<CAutoBackupManager>::Instance();
    AutoBackupParams params;
    backup->GetAutoBackupParams(params);
    for (const char* folder : {"/first", "/second"}) {
        params.folder = folder;
        backup->SetAutoBackupParams(params);
        CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
        emit CDataBaseBackup::Instance()->SignalInvalidBackupInfo(problem);
        const QList<Corvane::CAutoBackupDlg*> dialogs = m_pWindow->findChildren<Corvane::CAutoBackupDlg*>();
        ASSERT_EQ(dialogs.size(), 1) << "one settings window, raised again";
        EXPECT_TRUE(dialogs[0]->isVisible());
        EXPECT_FALSE(dialogs[0]->isModal());
        EXPECT_EQ(dialogs[0]->windowTitle(), "Auto Backup");
        auto* path = dialogs[0]->findChild<QComboBox*>("m_pComboBox_Path");
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->currentText(), folder) << "the settings are loaded at each opening";
        dialogs[0]->hide();
    }
    ASSERT_EQ(CDialogScript::Journal().size(), 3u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Information");

    Action("Auto Backup")->trigger();
    EXPECT_TRUE(m_pWindow->findChildren<Corvane::CAutoBackupDlg*>().value(0)->isVisible()) << "and from its entry";
}

// The backup the start catches up fails before the main window, and so this
// menu, is there: the operator is told once the menu is.
TEST_F(SystemMenuTest, ABackupThatFailedInTheStartsCatchUpIsToldOnceTheMenuIsThere)
{
    delete m_pMenu;  // the start-up has no menu yet
    m_pMenu = nullptr;
    auto* settings = Foundry::CSingleton<CAutoBackupManager>::Instance();
    settings->InitManager();
    AutoBackupParams params;
    settings->GetAutoBackupParams(params);
    params.folder = File("none/backups").toStdString();
    params.lastBackup = QDateTime::currentSecsSinceEpoch() - 8 * 24 * 3600;
    settings->SetAutoBackupParams(params);
    CDataBaseBackup* backup = CDataBaseBackup::Instance();
    backup->SetParamsStore(settings);
    backup->Init();
    backup->Uninit();
    backup->SetParamsStore(nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(CDialogScript::Journal().empty());

    QString told;
    CDialogScript::Push({"CorvaGUIToolkit::CWarningDlg", 0, [&told](CorvaGUIToolkit::CBaseDialog& dialog) {
                             if (auto* box = qobject_cast<CorvaGUIToolkit::CWarningDlg*>(&dialog))
                                 told = box->GetText();
                         }});
    m_pMenu = new CSystemMenu(new QAction("Lock", m_pWindow.get()), new QWidget(m_pWindow.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(DialogClasses(), QStringList{"CorvaGUIToolkit::CWarningDlg:Information"});
    EXPECT_EQ(told,
              "Failed to backup database.Please check the auto backcup params.Invalid auto backup path.Please "
              "reset.");
}

}  // namespace system_menu_test
}  // namespace corvane::test
