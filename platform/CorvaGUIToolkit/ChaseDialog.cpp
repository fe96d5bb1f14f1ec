#include "CorvaGUIToolkit/ChaseDialog.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

CChaseDialog::CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool bShowTitle)
    : CBaseDialog(parent), m_bCancellable(bShowTitle)
{
    setObjectName(QStringLiteral("CChaseDialog"));
    if (bShowTitle) {
        SetTitle(text);
        SetCloseBtnVisible(true);
    } else if (auto* titleBar = findChild<QWidget*>(QStringLiteral("CBaseDialogTitleBar")))
        titleBar->hide();

    m_pMovie = new QMovie(animation, QByteArray(), this);
    m_pAnimationLabel = new QLabel(GetSetUpUiWidget());
    m_pAnimationLabel->setObjectName(QStringLiteral("m_pAnimationLabel"));
    m_pAnimationLabel->setAlignment(Qt::AlignCenter);
    m_pAnimationLabel->setMovie(m_pMovie);

    m_pTextLabel = new QLabel(text, GetSetUpUiWidget());
    m_pTextLabel->setObjectName(QStringLiteral("m_pTextLabel"));
    m_pTextLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(m_pAnimationLabel, 1);
    layout->addWidget(m_pTextLabel);
}

QString CChaseDialog::GetText() const
{
    return m_pTextLabel->text();
}

void CChaseDialog::Rearm()
{
    m_bStopped = false;
    setAttribute(Qt::WA_Moved, false);
}

bool CChaseDialog::HasAnimation() const
{
    return m_pMovie->isValid();
}

int CChaseDialog::exec()
{
    // The work may have ended before the dialog came up: nothing to wait for.
    if (m_bStopped)
        return QDialog::Accepted;
    m_pMovie->start();
    const int result = CBaseDialog::exec();
    m_pMovie->stop();
    return result;
}

// Nothing may end the wait but the end of the work; a cancel only asks for it.
void CChaseDialog::reject()
{
    if (m_bCancellable && !m_bStopped)
        emit SignalCancel();
}

void CChaseDialog::OnStopChaseByAccept()
{
    m_bStopped = true;
    accept();
}

void CChaseDialog::OnImmediatelyStopChase()
{
    OnStopChaseByAccept();
}

}  // namespace CorvaGUIToolkit
