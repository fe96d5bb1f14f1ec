#include "Dataloom/EmailMgrDialog.h"

#include <QLabel>
#include <QVBoxLayout>

CEmailMgrDialog::CEmailMgrDialog(QWidget* parent) : CBaseDialog(parent)
{
    SetTitle(tr("Message Queue"));
    SetCloseBtnVisible(true);
    auto* text = new QLabel(tr("No message is waiting to be sent."), GetSetUpUiWidget());
    text->setObjectName(QStringLiteral("m_pQueueLabel"));
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(text);
    setMinimumSize(360, 180);
}
