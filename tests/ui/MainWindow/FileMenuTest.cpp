#include "ui/MainWindow/FileMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "support/ReshownWindow.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace corvane::test {
namespace file_menu_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CFileMenu;

// The menu stands in a title bar inside the window, as the main title makes it.
class FileMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogScript::Clear();
        m_window.show();
    }

    void TearDown() override { CDialogScript::Clear(); }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_menu->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    QWidget m_window;
    CFileMenu* m_menu = new CFileMenu(new QWidget(&m_window));
};

TEST_F(FileMenuTest, OffersTheThreeBrowsersAndAutoRunWithTheirIcons)
{
    EXPECT_EQ(m_menu->title(), "&File");
    QStringList texts;
    for (QAction* action : m_menu->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(texts, (QStringList{"Open Snapshot File", "Open Video File", "Open Log File", "|", "Auto Run"}));
}

TEST_F(FileMenuTest, TheSnapshotBrowserRunsModallyAndIsMadeOnce)
{
    CDialogScript::Push(0, "CSnapShotExplorer");
    CDialogScript::Push(0, "CSnapShotExplorer");
    Action("Open Snapshot File")->trigger();
    Action("Open Snapshot File")->trigger();

    const std::vector<CDialogScript::Shown> shown = CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 2u);
    for (const CDialogScript::Shown& dialog : shown) {
        EXPECT_EQ(dialog.ClassName, "CSnapShotExplorer");
        EXPECT_EQ(dialog.Title, "Browse Snapshot Files");
        EXPECT_TRUE(dialog.Scripted);
    }
    EXPECT_EQ(m_window.findChildren<CSnapShotExplorer*>().size(), 1) << "on the window of the menu's title";
}

TEST_F(FileMenuTest, TheClipBrowserAndTheLogViewerStayOpenBesideTheWindow)
{
    const struct
    {
        const char* entry;
        QString title;
        std::function<QList<QDialog*>()> windows;
    } cases[] = {
        {"Open Video File", "Browse Clip Files",
         [this] {
             QList<QDialog*> found;
             for (CVedioExplorer* explorer : m_window.findChildren<CVedioExplorer*>())
                 found.append(explorer);
             return found;
         }},
        {"Open Log File", "Log File",
         [this] {
             QList<QDialog*> found;
             for (Corvane::LoadLogFile* viewer : m_window.findChildren<Corvane::LoadLogFile*>())
                 found.append(viewer);
             return found;
         }},
    };
    for (const auto& c : cases) {
        Action(c.entry)->trigger();
        QList<QDialog*> windows = c.windows();
        ASSERT_EQ(windows.size(), 1) << c.entry;
        QDialog* first = windows.front();
        EXPECT_TRUE(first->isVisible()) << c.entry;
        EXPECT_FALSE(first->isModal()) << c.entry;
        EXPECT_EQ(first->windowTitle(), c.title) << c.entry;

        first->hide();
        Action(c.entry)->trigger();
        windows = c.windows();
        ASSERT_EQ(windows.size(), 1) << c.entry << ": opened twice, still one";
        EXPECT_EQ(windows.front(), first) << c.entry;
        EXPECT_TRUE(first->isVisible()) << c.entry;
    }
    EXPECT_TRUE(CDialogScript::Journal().empty()) << "nothing ran modally";
}

TEST_F(FileMenuTest, TheClipBrowserAndTheLogViewerOpenOverTheWindowAsItIsNow)
{
    const struct
    {
        const char* entry;
        std::function<QWidget*()> window;
    } cases[] = {
        {"Open Video File", [this] { return m_window.findChild<CVedioExplorer*>(); }},
        {"Open Log File", [this] { return m_window.findChild<Corvane::LoadLogFile*>(); }},
    };
    for (const auto& c : cases)
        ExpectShownOverTheMainWindowAsItIsNow(m_window, [&] { Action(c.entry)->trigger(); }, c.window, c.entry);
}

TEST_F(FileMenuTest, AutoRunRunsItsDialogOnTheWindow)
{
    QWidget* parent = nullptr;
    CDialogScript::Push(
        {"CAutoRun", 0, [&parent](CorvaGUIToolkit::CBaseDialog& dialog) { parent = dialog.parentWidget(); }});
    Action("Auto Run")->trigger();

    const std::vector<CDialogScript::Shown> shown = CDialogScript::Journal();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, "AutoRun Configuration");
    EXPECT_EQ(parent, &m_window);
    EXPECT_TRUE(m_window.findChildren<QDialog*>().isEmpty()) << "the dialog is gone once it returned";
}

}  // namespace file_menu_test
}  // namespace corvane::test
