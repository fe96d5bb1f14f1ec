#include "CorvaGUIToolkit/TagEditDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CorvaGUIToolkit/ToolTip.h"

namespace CorvaGUIToolkit {

CTagEditDialog::CTagEditDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    setObjectName("CTagEditDialog");
    auto* form = new QFormLayout(GetSetUpUiWidget());
    form->setContentsMargins(20, 16, 20, 8);
    form->setVerticalSpacing(12);
    m_pTimeValue = new QLabel(GetSetUpUiWidget());
    m_pTimeValue->setObjectName("m_pTimeValue");
    m_pNameEdit = new QLineEdit(GetSetUpUiWidget());
    m_pNameEdit->setObjectName("m_pNameEdit");
    m_pNameEdit->setMinimumWidth(240);
    form->addRow(tr("Tag Time"), m_pTimeValue);
    form->addRow(tr("Tag Name"), m_pNameEdit);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
    resize(400, 200);
}

void CTagEditDialog::SetTagTime(const QString& time)
{
    m_pTimeValue->setText(time);
}

void CTagEditDialog::SetInputText(const QString& text)
{
    m_pNameEdit->setText(text);
}

QString CTagEditDialog::GetInputText() const
{
    return m_pNameEdit->text();
}

void CTagEditDialog::OnConfirm()
{
    const QString name = m_pNameEdit->text().trimmed();
    if (name.isEmpty()) {
        CToolTip::ShowUnder(*m_pNameEdit, tr("Input cannot be empty."));
        return;
    }
    emit SignalSaveInput(m_pTimeValue->text(), name);
    accept();
}

}  // namespace CorvaGUIToolkit
