#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"

#include <QVBoxLayout>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

CPTZControlDialog::CPTZControlDialog(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pPtzControlWnd(new CPTZControlWnd(GetSetUpUiWidget()))
{
    SetTitle(tr("PTZ"));
    SetCloseBtnVisible(true);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPtzControlWnd);
    setFixedSize(215, 390);
}

void CPTZControlDialog::reject()
{
    m_pPtzControlWnd->ClosePtzWnd();
    CorvaGUIToolkit::CBaseDialog::reject();
}
