#include "CorvaGUIToolkit/Progress.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PushButton.h"

namespace CorvaGUIToolkit {

CProgress::CProgress(QWidget* parent)
    : CBaseDialog(parent), m_pBar(new QProgressBar(GetSetUpUiWidget())), m_pPercent(new QLabel(GetSetUpUiWidget()))
{
    setModal(true);
    SetTitle(tr("Progress"));
    m_pBar->setObjectName(QStringLiteral("ProgressBar"));
    m_pBar->setRange(0, 100);
    m_pBar->setTextVisible(false);
    m_pBar->setMinimumWidth(260);
    m_pPercent->setObjectName(QStringLiteral("ProgressPercent"));
    m_pPercent->setMinimumWidth(40);
    m_pPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* cancel = new CPushButton(GetSetUpUiWidget());
    cancel->setObjectName(QStringLiteral("ProgressCancelBtn"));
    cancel->setText(tr("Cancel"));
    cancel->setMinimumSize(70, 24);
    cancel->setAutoDefault(false);

    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_pBar, 1);
    barRow->addWidget(m_pPercent);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cancel);
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(12, 12, 12, 8);
    layout->addLayout(barRow);
    layout->addLayout(buttonRow);

    connect(cancel, &QPushButton::clicked, this, [this] {
        emit SignalCancel();
        reject();
    });
    OnProgressChanged(0.0f);
}

void CProgress::OnProgressChanged(float percent)
{
    const float bounded = std::isnan(percent) ? 0.0f : std::fmin(std::fmax(percent, 0.0f), 100.0f);
    const int shown = int(std::lround(bounded));
    m_pBar->setValue(shown);
    m_pPercent->setText(QStringLiteral("%1%").arg(shown));
    // The work is done: the window ends as if accepted, so whoever waits on
    // it goes on to the outcome.
    if (shown >= 100)
        accept();
}

}  // namespace CorvaGUIToolkit
