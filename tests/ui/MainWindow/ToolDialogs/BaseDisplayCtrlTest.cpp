// Save-as of the browsers' displays: the targets asked for, the checks before
// the copy, and what the operator is told after it.
#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include "logical/Entity/GroupManager.h"
#include "support/Screenshot.h"
#include "tests/ui/MainWindow/ToolDialogs/ExplorerFixture.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace corvane::test {
namespace base_display_ctrl_test {

using CorvaGUIToolkit::CDialogScript;

class BaseDisplayCtrlTest : public ExplorerFixture
{
protected:
    // The next file dialog is answered with answer (cancelled when empty);
    // its filters are noted.
    void AnswerFileDialog(const QString& answer)
    {
        QTimer::singleShot(0, [this, answer] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            m_filters = chooser->nameFilters();
            if (answer.isEmpty()) {
                chooser->reject();
                return;
            }
            chooser->selectFile(answer);
            static_cast<QDialog*>(chooser)->accept();
        });
    }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The display's operations on the selection, as the browser's buttons run them.
    struct Operation
    {
        const char* what;
        std::function<bool()> run;
    };
    static std::vector<Operation> Operations(CBaseDisplayCtrl& display)
    {
        return {{"save as", [&display] { return display.SaveAs(); }},
                {"mail", [&display] { return display.SendEmailWithFile(); }},
                {"remove", [&display] { return display.RemovePicture(); }}};
    }

    QStringList m_filters;
};

TEST_F(BaseDisplayCtrlTest, TheTargetsFollowTheFilesAndTheirKind)
{
    CSnapShotExplorer browser(nullptr);
    CBaseDisplayCtrl& display = *browser.GetDisplayCtrl();
    QDir(FolderPath("out")).mkpath(".");
    const QString a = FolderPath("a.jpg");
    const QString b = FolderPath("b.jpg");
    const struct
    {
        const char* what;
        QStringList sources;
        bool pictures;
        QString answer;
        bool chosen;
        QStringList targets;
        QString filter;
    } cases[] = {
        {"a picture without a suffix", {a}, true, FolderPath("out/copy"), true, {FolderPath("out/copy.jpg")},
         "Image Files (*.png *.jpg *.jpeg *.bmp)"},
        {"a clip without a suffix", {FolderPath("c.mp4")}, false, FolderPath("out/clip"), true,
         {FolderPath("out/clip.mp4")}, "Video Files (*.mp4)"},
        {"a name with its suffix", {a}, true, FolderPath("out/copy.png"), true, {FolderPath("out/copy.png")},
         "Image Files (*.png *.jpg *.jpeg *.bmp)"},
        {"several into a folder", {a, b}, true, FolderPath("out"), true,
         {FolderPath("out/a.jpg"), FolderPath("out/b.jpg")}, ""},
        {"cancelled", {a}, true, "", false, {}, "Image Files (*.png *.jpg *.jpeg *.bmp)"},
    };
    for (const auto& c : cases) {
        m_filters.clear();
        QStringList targets{"left over"};
        AnswerFileDialog(c.answer);
        EXPECT_EQ(display.GetSaveAsInfo(c.sources, targets, c.pictures), c.chosen) << c.what;
        EXPECT_EQ(targets, c.targets) << c.what;
        if (!c.filter.isEmpty()) {
            EXPECT_EQ(m_filters, QStringList{c.filter}) << c.what;
        }
    }
    QStringList targets;
    EXPECT_FALSE(display.GetSaveAsInfo({}, targets, true)) << "nothing to save asks nothing";
}

TEST_F(BaseDisplayCtrlTest, TheHelpersOfTheChecks)
{
    Write(FolderPath("x"), "12345");
    Write(FolderPath("y"), "12");
    QStringList existing{"left over"};
    EXPECT_TRUE(CBaseDisplayCtrl::IsFileExist({FolderPath("x"), FolderPath("none"), FolderPath("y")}, existing));
    EXPECT_EQ(existing, (QStringList{FolderPath("x"), FolderPath("y")}));
    EXPECT_FALSE(CBaseDisplayCtrl::IsFileExist({FolderPath("none")}, existing));
    EXPECT_EQ(CBaseDisplayCtrl::GetTotalFilesSize({FolderPath("x"), FolderPath("none"), FolderPath("y")}), 7);
    EXPECT_EQ(CBaseDisplayCtrl::GetFailedFileInfo({FolderPath("x"), "/a/b/c.jpg"}), "\nx\nc.jpg");
    ASSERT_TRUE(QFile::link(FolderPath("none"), FolderPath("dangling")));
    ASSERT_TRUE(QFile::link(FolderPath("x"), FolderPath("link")));
    EXPECT_EQ(CBaseDisplayCtrl::FilesExist({FolderPath("x"), FolderPath("none"), FolderPath(""), FolderPath("dangling"),
                                            FolderPath("link"), FolderPath("y")}),
              (QVector<bool>{true, false, false, false, true, true}));
    EXPECT_EQ(CBaseDisplayCtrl::CheckHDSpace(FolderPath(""), 1), 0);
    EXPECT_EQ(CBaseDisplayCtrl::CheckHDSpace(FolderPath(""), qint64(1) << 62), 2) << "more than any disk";
}

// One picture saved: copied, told, logged; a target that exists is
// replaced only when the operator agrees, and is never touched otherwise.
TEST_F(BaseDisplayCtrlTest, SavingOnePictureAsksBeforeReplacing)
{
    AddPicture(1, "p.jpg", Day());
    CSnapShotExplorer browser(nullptr);
    browser.show();
    SearchCameraOne(browser);
    const QByteArray picture = Content(FolderPath("p.jpg"));
    const QString target = FolderPath("saved.jpg");
    const struct
    {
        const char* what;
        bool targetExists;
        int answer;  // to the question; -1: none asked
        bool copied;
    } cases[] = {
        {"a new file", false, -1, true},
        {"over a file, declined", true, 0, false},
        {"over a file, agreed", true, 1, true},
    };
    for (const auto& c : cases) {
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        QFile::remove(target);
        if (c.targetExists)
            Write(target, "older");
        if (c.answer >= 0)
            CDialogScript::Push(c.answer, "CorvaGUIToolkit::CWarningDlg");
        Select(browser, {0});
        AnswerFileDialog(target);
        Press(browser, "m_pBtnSave");
        EXPECT_EQ(Content(target), c.copied ? picture : QByteArray("older")) << c.what;
        EXPECT_EQ(ShownNotices(), c.copied ? QStringList{"Save as successed."} : QStringList()) << c.what;
        EXPECT_EQ(CDialogScript::PendingCount(), 0) << c.what;
    }
    const std::vector<OperationLogStruct> logs = OperationLogs();
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const OperationLogStruct& log) { return log.LogType == 1100; }),
              2);
}

// Files that fail are named each on its own line; the others are still copied.
TEST_F(BaseDisplayCtrlTest, TheFailedFilesAreNamed)
{
    AddClip(1, "kept", Day());
    AddClip(1, "gone1", Day().addSecs(1));
    AddClip(1, "gone2", Day().addSecs(2));
    CVedioExplorer browser(nullptr);
    browser.show();
    SearchCameraOne(browser);
    ASSERT_EQ(browser.GetDisplayCtrl()->GetRecordCount(), 3);
    QFile::remove(FolderPath("gone1.mp4"));
    QFile::remove(FolderPath("gone2.mp4"));
    QDir(FolderPath("out")).mkpath(".");
    Select(browser, {0, 1, 2});
    AnswerFileDialog(FolderPath("out"));
    Press(browser, "m_pBtnSave");
    EXPECT_TRUE(QFile::exists(FolderPath("out/kept.mp4")));
    EXPECT_EQ(ShownNotices(), QStringList{"Files:\ngone1.mp4\ngone2.mp4\nSave as failed!"});
}

// A camera deleted while its files are listed: the files are still saved,
// mailed and taken off the list, the right judged by the camera's old ID; a
// user without it is told so.
TEST_F(BaseDisplayCtrlTest, TheFilesOfADeletedCameraAreStillWorkedOn)
{
    AddPicture(1, "first.jpg", Day());
    AddPicture(1, "second.jpg", Day().addSecs(1));
    CSnapShotExplorer browser(nullptr);
    browser.show();
    SearchCameraOne(browser);
    CBaseDisplayCtrl& display = *browser.GetDisplayCtrl();
    ASSERT_EQ(display.GetRecordCount(), 2);
    ASSERT_TRUE(Foundry::CSingleton<CGroupManager>::Instance()->DeleteCamera(1));
    ASSERT_EQ(Controller()->GetICameraByID(1), nullptr);
    QDir(FolderPath("out")).mkpath(".");

    Select(browser, {0});
    AnswerFileDialog(FolderPath("out/copy.jpg"));
    Press(browser, "m_pBtnSave");
    EXPECT_TRUE(QFile::exists(FolderPath("out/copy.jpg")));
    EXPECT_EQ(ShownNotices(), QStringList{"Save as successed."});

    // The mail configuration is empty: the question is declined.
    CDialogScript::Clear();
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    Select(browser, {0});
    Press(browser, "m_pBtnSendEmail");
    EXPECT_EQ(ShownDialogs(), QStringList{"CorvaGUIToolkit::CWarningDlg:Email configuration"});

    ASSERT_TRUE(Login("guard"));
    for (const Operation& operation : Operations(display)) {
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        Select(browser, {0});
        EXPECT_FALSE(operation.run()) << operation.what;
        EXPECT_TRUE(ShownDialogs().isEmpty()) << operation.what;
        EXPECT_EQ(ShownNotices(), QStringList{"You have no permission for this operation."}) << operation.what;
    }
    Screenshot(QStringLiteral("snapshot-browser-deleted-camera-refused"), &browser);
    EXPECT_EQ(display.GetRecordCount(), 2);

    ASSERT_TRUE(Login("super"));
    CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    Select(browser, {0, 1});
    Press(browser, "m_pBtnRemove");
    EXPECT_EQ(display.GetRecordCount(), 0) << "both index entries went";
    EXPECT_TRUE(QFile::exists(FolderPath("first.jpg")));
}

// Without a client controller no right can be checked: nothing is done, and
// no controller is made for the asking.
TEST_F(BaseDisplayCtrlTest, WithoutAClientControllerNothingIsDone)
{
    AddPicture(1, "p.jpg", Day());
    CSnapShotExplorer browser(nullptr);
    browser.show();
    SearchCameraOne(browser);
    CBaseDisplayCtrl& display = *browser.GetDisplayCtrl();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    for (const Operation& operation : Operations(display)) {
        Select(browser, {0});
        EXPECT_FALSE(operation.run()) << operation.what;
        EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr)
            << operation.what;
    }
    EXPECT_TRUE(ShownDialogs().isEmpty());
    EXPECT_EQ(display.GetRecordCount(), 1);
}

// The work runs beside the GUI thread, which goes on meanwhile: here the work
// waits for a timer of the GUI thread, which would never fire were it blocked.
TEST(BaseDisplayCtrlRunAsideTest, TheGuiThreadGoesOnWhileTheWorkRuns)
{
    QSemaphore guiRan;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&guiRan] { guiRan.release(); });
    tick.start(0);
    bool released = false;
    const Qt::HANDLE gui = QThread::currentThreadId();
    Qt::HANDLE worker = gui;
    CBaseDisplayCtrl::RunAside([&] {
        worker = QThread::currentThreadId();
        // Bounded, so that a blocked GUI thread fails the test rather than hangs it.
        released = guiRan.tryAcquire(1, 10000);
    });
    EXPECT_TRUE(released);
    EXPECT_NE(worker, gui);
}

}  // namespace base_display_ctrl_test
}  // namespace corvane::test
