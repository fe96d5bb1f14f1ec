#include "ui/Public/PublicWidget/InputInfoDlg.h"

#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/ToolTip.h"
#include "ui/CorvaApplication/ConfirmKey.h"
#include "ui_InputInfoDlg.h"

namespace Corvane {

CInputInfoDlg::CInputInfoDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CInputInfoClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(324, 160);
    m_pUi->m_pEditName->setFocus(Qt::OtherFocusReason);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    SetCloseBtnVisible(true);
}

CInputInfoDlg::~CInputInfoDlg() = default;

void CInputInfoDlg::SetLabelName(const QString& name)
{
    m_pUi->labelName->setText(name);
}

QString CInputInfoDlg::GetText() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputInfoDlg::SetText(const QString& text)
{
    m_pUi->m_pEditName->setText(text);
    m_strPresetText = text;
}

void CInputInfoDlg::SetValidator(const QValidator* validator)
{
    if (validator)
        m_pUi->m_pEditName->setValidator(validator);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    if (IsConfirmKey(*event)) {
        OnOKBtnClicked();
        return;
    }
    CBaseDialogWithBottom::keyPressEvent(event);
}

void CInputInfoDlg::OnOKBtnClicked()
{
    const QString text = GetText();
    if (text.isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), tr("Input cannot be empty."));
        return;
    }
    if (text == m_strPresetText)
        reject();
    else
        accept();
}

}  // namespace Corvane
