#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PushButton.h"

namespace CorvaGUIToolkit {

namespace {

QPushButton* MakeBottomButton(QWidget* bar, const char* name, const QString& text)
{
    QPushButton* button = new CPushButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setMinimumSize(70, 24);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent) : CBaseDialog(parent)
{
    auto* bottomBar = new QWidget(this);
    m_pBottomBar = bottomBar;
    bottomBar->setObjectName(QStringLiteral("CBaseDialogBottomBar"));

    m_pLeftBtn = MakeBottomButton(bottomBar, "CBaseDialogLeftBtn", QString());
    m_pLeftBtn->hide();
    m_pConfirmBtn = MakeBottomButton(bottomBar, "CBaseDialogConfirmBtn", tr("OK"));
    m_pConfirmBtn->setDefault(true);
    m_pCancelBtn = MakeBottomButton(bottomBar, "CBaseDialogCancelBtn", tr("Cancel"));
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottomLayout = new QHBoxLayout(bottomBar);
    bottomLayout->setContentsMargins(8, 6, 8, 8);
    bottomLayout->addWidget(m_pLeftBtn);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(m_pConfirmBtn);
    bottomLayout->addWidget(m_pCancelBtn);

    GetFrameLayout()->addWidget(bottomBar);
}

bool CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                                      const char* method, Qt::ConnectionType type)
{
    QObject::disconnect(sender, signal, nullptr, nullptr);
    return bool(QObject::connect(sender, signal, receiver, method, type));
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text)
{
    m_pConfirmBtn->setText(text);
}

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible)
{
    m_pConfirmBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible)
{
    m_pCancelBtn->setVisible(visible);
}

void CBaseDialogWithBottom::HideBottom()
{
    m_pBottomBar->hide();
}

}  // namespace CorvaGUIToolkit
