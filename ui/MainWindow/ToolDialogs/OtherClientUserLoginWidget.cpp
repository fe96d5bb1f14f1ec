#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"

#include <QFormLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PasswordLineEdit.h"

namespace corvane {

COtherClientUserLoginWidget::COtherClientUserLoginWidget(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(tr("Login"));
    SetCloseBtnVisible(true);
    QWidget* form = GetSetUpUiWidget();
    m_pUserNameEdit = new CorvaGUIToolkit::CLineEdit(form);
    m_pUserNameEdit->setObjectName(QStringLiteral("m_pUserNameEdit"));
    m_pPasswordEdit = new CorvaGUIToolkit::CPasswordLineEdit(form);
    m_pPasswordEdit->setObjectName(QStringLiteral("m_pPasswordEdit"));
    m_pAutoLoginCheck = new CorvaGUIToolkit::CCheckBox(form);
    m_pAutoLoginCheck->setObjectName(QStringLiteral("m_pAutoLoginCheck"));
    m_pAutoLoginCheck->setText(tr("Auto Login"));
    auto* layout = new QFormLayout(form);
    layout->setContentsMargins(24, 20, 24, 12);
    layout->setVerticalSpacing(12);
    layout->addRow(tr("User Name"), m_pUserNameEdit);
    layout->addRow(tr("Password"), m_pPasswordEdit);
    layout->addRow(QString(), m_pAutoLoginCheck);
    setMinimumWidth(360);
}

void COtherClientUserLoginWidget::SetMode(Mode /*mode*/) {}

void COtherClientUserLoginWidget::SetUserInfo(const QString& userName, const QString& password, bool flag)
{
    m_pUserNameEdit->setText(userName);
    m_pPasswordEdit->setText(password);
    m_pAutoLoginCheck->setChecked(flag);
}

void COtherClientUserLoginWidget::GetUserInfo(QString& userName, QString& password, bool& flag) const
{
    userName = m_pUserNameEdit->text();
    password = m_pPasswordEdit->text();
    flag = m_pAutoLoginCheck->isChecked();
}

}  // namespace corvane
