#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"

#include <QPushButton>

#include "CorvaGUIToolkit/File.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

static void InitPTZDialogResources()
{
    Q_INIT_RESOURCE(StreamPlayWindow);
}

CPTZControlDialog::CPTZControlDialog(QWidget* parent) : CorvaGUIToolkit::CBaseDialog(parent)
{
    InitPTZDialogResources();
    m_pPtzControlWnd = new CPTZControlWnd(GetSetUpUiWidget(), false, false, false);
    SetContentWnd(m_pPtzControlWnd);
    setFixedSize(215, 390);
    setStyleSheet(
        CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/Corvane/Qss/Qss/CorvaPlayWindow/CorvaPlayWindow.qss")));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(QStringLiteral("PTZ"));
    SetCloseBtnVisible(true);
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CPTZControlDialog::OnClickedCloseBtn);
}

void CPTZControlDialog::OnClickedCloseBtn()
{
    m_pPtzControlWnd->ClosePtzWnd();
    hide();
}

// Escape closes the dialog as its close button does.
void CPTZControlDialog::reject()
{
    OnClickedCloseBtn();
    CorvaGUIToolkit::CBaseDialog::reject();
}
