#include "ui/SystemOption/SystemOptionWidget/SysOptEmailSettings.h"

#include <QStringList>

#include "CorvaGUIToolkit/InputValid.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"

namespace Corvane {

namespace {

constexpr int kMaxReceiverLength = 48;

corvane::CEmailConfig* EmailConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetEmailConfig();
}

QString Shown(const std::string& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text, nullptr);
}

std::string Stored(const QLineEdit* field)
{
    return CorvaGUIToolkit::ConvertFromUnicode(field->text().trimmed(), nullptr);
}

// The first three receivers of the stored list; missing ones empty.
QStringList StoredReceivers(const corvane::CEmailConfig& config)
{
    QStringList receivers = Shown(config.GetEmialTo()).split(QLatin1Char(';'));
    while (receivers.size() < 3)
        receivers << QString();
    return receivers.mid(0, 3);
}

QList<QLineEdit*> ReceiverFields(const Ui::CSysOptWidget& ui)
{
    return {ui.m_pEditEmailTo1, ui.m_pEditEmailTo2, ui.m_pEditEmailTo3};
}

}  // namespace

CSysOptEmailSettings::CSysOptEmailSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.m_pStackedWidget->widget(m_ui.m_pStackedWidget->indexOf(m_ui.pageEmail))->setEnabled(false);
    m_ui.m_pEditSmtpPort->setToolTip(tr("SMTP port No. ranges from 1 to 65535."));
    connect(m_ui.m_pCheckBoxServerAuth, &QCheckBox::stateChanged, this, &CSysOptEmailSettings::OnServerAuth);
    m_ui.m_pEditUserName->setEnabled(false);
    m_ui.m_pEditPassword->setEnabled(false);
}

void CSysOptEmailSettings::UpdateUi()
{
    m_ui.m_pCheckBoxAttachment->hide();
}

void CSysOptEmailSettings::WarnOfClearLogin(const Ui::CSysOptWidget& ui, QWidget* parent)
{
    if (ui.m_pCheckBoxServerAuth->isChecked() && ui.m_pRadioOff->isChecked())
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            tr("The e-mail password is sent unencrypted: choose SSL or STARTTLS to protect it."), parent);
}

void CSysOptEmailSettings::OnServerAuth(int iState)
{
    m_ui.m_pEditUserName->setEnabled(iState != 0);
    m_ui.m_pEditPassword->setEnabled(iState != 0);
}

bool CSysOptEmailSettings::Load()
{
    const corvane::CEmailConfig* config = EmailConfig();
    if (!config)
        return false;
    m_ui.m_pCheckBoxServerAuth->setChecked(config->IsEnableSmtpServerVerify());
    OnServerAuth(m_ui.m_pCheckBoxServerAuth->isChecked() ? 1 : 0);
    m_ui.m_pEditSmtpServer->setText(Shown(config->GetSMTPAddress()));
    m_ui.m_pEditSmtpPort->setText(QString::number(config->GetSMTPPort()));
    m_ui.m_pEditUserName->setText(Shown(config->GetSMTPUserName()));
    m_ui.m_pEditPassword->setText(Shown(config->GetSMTPPassowrd()));
    m_ui.m_pEditEmailFrom->setText(Shown(config->GetEmailFrom()));
    const QStringList receivers = StoredReceivers(*config);
    const QList<QLineEdit*> fields = ReceiverFields(m_ui);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(receivers[i]);
    m_ui.m_pRadioOff->setChecked(true);
    if (config->IsEnableSSL())
        m_ui.m_pRadioSSL->setChecked(true);
    if (config->IsEnableSTARTTLS())
        m_ui.m_pRadioTLS->setChecked(true);
    m_bLoaded = true;
    return true;
}

bool CSysOptEmailSettings::IsChanged() const
{
    const corvane::CEmailConfig* config = EmailConfig();
    if (!config)
        return false;
    if (m_ui.m_pCheckBoxServerAuth->isChecked() != config->IsEnableSmtpServerVerify() ||
        Stored(m_ui.m_pEditSmtpServer) != config->GetSMTPAddress() ||
        m_ui.m_pEditSmtpPort->text().trimmed() != QString::number(config->GetSMTPPort()) ||
        Stored(m_ui.m_pEditUserName) != config->GetSMTPUserName() ||
        Stored(m_ui.m_pEditPassword) != config->GetSMTPPassowrd() ||
        Stored(m_ui.m_pEditEmailFrom) != config->GetEmailFrom())
        return true;
    const QStringList receivers = StoredReceivers(*config);
    const QList<QLineEdit*> fields = ReceiverFields(m_ui);
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i]->text().trimmed() != receivers[i])
            return true;
    }
    return m_ui.m_pRadioSSL->isChecked() != config->IsEnableSSL() ||
           m_ui.m_pRadioTLS->isChecked() != config->IsEnableSTARTTLS();
}

bool CSysOptEmailSettings::Save(SavedResult& result)
{
    corvane::CEmailConfig* config = EmailConfig();
    if (!config)
        return false;
    config->SetEnableSmtpServerVerify(m_ui.m_pCheckBoxServerAuth->isChecked());
    config->SetSMTPAddress(Stored(m_ui.m_pEditSmtpServer));
    config->SetSMTPPort(static_cast<std::uint16_t>(m_ui.m_pEditSmtpPort->text().trimmed().toInt()));
    config->SetSMTPUserName(Stored(m_ui.m_pEditUserName));
    config->SetSMTPPassowrd(Stored(m_ui.m_pEditPassword));
    config->SetEmailFrom(Stored(m_ui.m_pEditEmailFrom));
    config->SetEmialTo(Stored(m_ui.m_pEditEmailTo1) + ';' + Stored(m_ui.m_pEditEmailTo2) + ';' +
                       Stored(m_ui.m_pEditEmailTo3));
    config->SetEnableSSL(m_ui.m_pRadioSSL->isChecked());
    config->SetEnableSTARTTLS(m_ui.m_pRadioTLS->isChecked());
    config->Save();
    WarnOfClearLogin(m_ui, m_pParent);
    result.iResult = 1;
    return true;
}

bool CSysOptEmailSettings::CheckInputValid() const
{
    using CorvaGUIToolkit::IsInputValid;
    if (!IsInputValid(m_ui.m_pEditSmtpServer->text()))
        return RefuseField(m_ui.m_pEditSmtpServer, tr("SMTP cannot contain the following symbol (')."));
    if (!IsInputValid(m_ui.m_pEditUserName->text()))
        return RefuseField(m_ui.m_pEditUserName, tr("Name cannot contain the following symbol (')."));
    if (m_ui.m_pEditPassword->text().contains(QLatin1Char('\'')))
        return RefuseField(m_ui.m_pEditPassword, tr("Password contain the following symbol (')."));
    if (!IsInputValid(m_ui.m_pEditEmailFrom->text()))
        return RefuseField(m_ui.m_pEditEmailFrom, tr("Address cannot contain the following symbol (')."));
    if (!IsInputValid(m_ui.m_pEditEmailTo1->text()))
        return RefuseField(m_ui.m_pEditEmailTo1, tr("Address cannot contain the following symbol (')."));
    if (m_ui.m_pEditSmtpPort->text().isEmpty())
        return RefuseField(m_ui.m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
    for (QLineEdit* field : ReceiverFields(m_ui)) {
        if (field->text().trimmed().size() > kMaxReceiverLength)
            return RefuseField(field, tr("Length of Email Address must less than 48 characters."));
    }
    return true;
}

}  // namespace Corvane
