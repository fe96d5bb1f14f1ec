#include "ui/MainWindow/FileMenu.h"

#include "CorvaGUIToolkit/WindowUtil.h"
#include "ui/LocalLog/LoadLogFile.h"
#include "ui/MainWindow/MenuImages.h"
#include "ui/MainWindow/SingleWindow.h"
#include "ui/MainWindow/ToolDialogs/AutoRun.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace Corvane {

CFileMenu::CFileMenu(QWidget* parent) : CMenu(tr("&File"), parent)
{
    InitMenuImages();
    addAction(MenuIcon("SnapShot.png"), tr("Open Snapshot File"), this, &CFileMenu::OnOpenSnapshotFile);
    addAction(MenuIcon("Video.png"), tr("Open Video File"), this, &CFileMenu::OnOpenVideoFile);
    addAction(MenuIcon("Log.png"), tr("Open Log File"), this, &CFileMenu::OnOpenLogFile);
    addSeparator();
    addAction(MenuIcon("AutoRun.png"), tr("Auto Run"), this, &CFileMenu::OnSetAutorun);
}

// The window of the title that holds the menu.
QWidget* CFileMenu::ParentWindow() const
{
    return CorvaGUIToolkit::GetParentWindow(parentWidget());
}

void CFileMenu::OnOpenSnapshotFile()
{
    static QPointer<CSnapShotExplorer> s_explorer;
    SingleWindow(s_explorer, ParentWindow())->exec();
}

void CFileMenu::OnOpenVideoFile()
{
    static QPointer<CVedioExplorer> s_explorer;
    SingleWindow(s_explorer, ParentWindow())->show();
}

void CFileMenu::OnOpenLogFile()
{
    static QPointer<LoadLogFile> s_viewer;
    SingleWindow(s_viewer, ParentWindow())->show();
}

void CFileMenu::OnSetAutorun()
{
    CAutoRun autoRun;
    autoRun.ShowAutoRun(ParentWindow());
}

}  // namespace Corvane
