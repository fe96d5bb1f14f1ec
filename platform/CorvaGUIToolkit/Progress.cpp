#include "CorvaGUIToolkit/Progress.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace CorvaGUIToolkit {

CProgress::CProgress(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(tr("Progress"));
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    m_pBar = new QProgressBar(GetSetUpUiWidget());
    m_pBar->setObjectName(QStringLiteral("m_pProgressBar"));
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pBar->setMinimumWidth(320);
    layout->addWidget(m_pBar);
    GetConfirmBtn()->hide();
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelClicked()));
}

int CProgress::Percent() const
{
    return m_pBar->value();
}

void CProgress::OnProgressChanged(float fPercent)
{
    const int percent = std::isfinite(fPercent) ? static_cast<int>(std::clamp(fPercent, 0.0F, 100.0F)) : 0;
    m_pBar->setValue(percent);
    if (percent >= 100)
        accept();
}

void CProgress::OnCancelClicked()
{
    emit SignalCancel();
    reject();
}

}  // namespace CorvaGUIToolkit
