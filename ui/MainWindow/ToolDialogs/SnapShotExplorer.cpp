#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"

#include "ui/MainWindow/ToolDialogs/SnapShotDisplayPicture.h"
#include "ui_Explorer.h"

CSnapShotExplorer::CSnapShotExplorer(QWidget* parent) : CExplorer(parent)
{
    SetTitle(tr("Browse Snapshot Files"));
    auto* display = new CSnapShotDisplayPicture(Form(), this);
    SetDisplayCtrl(display);
    connect(Form().m_pPrintBtn, &QPushButton::clicked, display, &CSnapShotDisplayPicture::OnPrint);
}
