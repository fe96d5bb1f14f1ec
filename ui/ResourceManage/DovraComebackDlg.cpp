#include "ui/ResourceManage/DovraComebackDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "Dataloom/InformationMgr.h"
#include "Dovra/Dovra.h"
#include "ui/ResourceManage/DovraDeviceInfo.h"

CDovraComebackDlg::CDovraComebackDlg(QWidget* parent, Corvane::tagDovraDeviceInfoV20* device)
    : CBaseDialogWithBottom(parent), m_pDevice(device)
{
    setObjectName(QStringLiteral("CDovraComebackDlg"));
    SetTitle(tr("Restore Default Password"));
    SetCloseBtnVisible(true);
    resize(413, 175);
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setSpacing(6);
    auto* heading = new QLabel(tr("Comeback Default Password:"), content);
    heading->setObjectName(QStringLiteral("m_pLabelDefaultPsw"));
    heading->setStyleSheet(QStringLiteral("color: rgb(88, 166, 220);"));
    auto* label = new QLabel(tr("Security Code:"), content);
    label->setObjectName(QStringLiteral("label_7"));
    label->setMaximumWidth(120);
    m_pLineEditPasswordComeback = new CorvaGUIToolkit::CLineEdit(content);
    m_pLineEditPasswordComeback->setObjectName(QStringLiteral("m_pLineEditPasswordComeback"));
    m_pLineEditPasswordComeback->setMinimumHeight(26);
    m_pLineEditPasswordComeback->setEchoMode(QLineEdit::Password);
    m_pLineEditPasswordComeback->setMaxLength(32);
    m_labelComebackTip = new QLabel(content);
    m_labelComebackTip->setObjectName(QStringLiteral("m_labelComebackTip"));
    m_labelComebackTip->setMinimumWidth(200);
    m_labelComebackTip->setStyleSheet(QStringLiteral("color: rgb(0, 176, 80);"));
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_pLineEditPasswordComeback, 1, 1);
    grid->addWidget(m_labelComebackTip, 2, 0, 1, 2);
    SetContentWnd(content);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnComebackinfo()));
}

void CDovraComebackDlg::OnComebackinfo()
{
    m_labelComebackTip->clear();
    const QString code = m_pLineEditPasswordComeback->text();
    if (code.isEmpty()) {
        m_pLineEditPasswordComeback->setFocus();
        CorvaGUIToolkit::CToolTip::ShowText(m_pLineEditPasswordComeback->mapToGlobal(QPoint(0, 0)),
                                            tr("The verification code cannot be empty."));
        return;
    }
    const bool restored = DOVRA_ResetDefaultPasswd(SerialNumberOf(*m_pDevice).c_str(), code.toUtf8().constData()) == 1;
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        restored ? tr("Restore default password succeed.") : tr("Restore default password failed!"), parentWidget(),
        false, false, false);
    done(restored ? QDialog::Accepted : QDialog::Rejected);
}
