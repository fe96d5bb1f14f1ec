#include "DevicePlugins/AddSiteDeviceDlg.h"

#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/WarningDlg.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace DevicePlugins {

namespace {

constexpr int kDefaultPort = 8000;
constexpr int kLargestPort = 65535;

}  // namespace

CAddSiteDeviceDlg::CAddSiteDeviceDlg(AddFunction add, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_add(std::move(add)), m_strFailure(tr("Adding the device failed: %1"))
{
    setObjectName(QStringLiteral("CAddSiteDeviceDlg"));
    SetTitle(tr("Add Device"));
    SetCloseBtnVisible(true);
    new QFormLayout(GetSetUpUiWidget());
    m_pAddressEdit = AddField("m_pAddressEdit", tr("Address"));
    m_pPortEdit = AddField("m_pPortEdit", tr("Port"));
    m_pPortEdit->setValidator(new QIntValidator(1, kLargestPort, m_pPortEdit));
    m_pPortEdit->setText(QString::number(kDefaultPort));
    m_pUserEdit = AddField("m_pUserEdit", tr("User Name"));
    m_pPasswordEdit = AddField("m_pPasswordEdit", tr("Password"));
    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirmBtnClicked()));
}

void CAddSiteDeviceDlg::ShowDevice(const CSiteDeviceBook::Login& device)
{
    SetTitle(tr("Modify Device"));
    m_strFailure = tr("Modifying the device failed: %1");
    m_pAddressEdit->setText(QString::fromStdString(device.address));
    m_pPortEdit->setText(QString::number(device.port));
    m_pAddressEdit->setEnabled(false);
    m_pPortEdit->setEnabled(false);
    m_pUserEdit->setText(QString::fromStdString(device.userName));
    m_pPasswordEdit->setFocus();
}

QLineEdit* CAddSiteDeviceDlg::AddField(const char* objectName, const QString& label)
{
    auto* edit = new QLineEdit(GetSetUpUiWidget());
    edit->setObjectName(QLatin1String(objectName));
    edit->setMinimumWidth(200);
    static_cast<QFormLayout*>(GetSetUpUiWidget()->layout())->addRow(label, edit);
    return edit;
}

void CAddSiteDeviceDlg::OnConfirmBtnClicked()
{
    const auto refuse = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        CorvaGUIToolkit::CToolTip::ShowUnder(*field, text);
    };
    const QString address = m_pAddressEdit->text().trimmed();
    bool portOk = false;
    const int port = m_pPortEdit->text().toInt(&portOk);
    if (address.isEmpty())
        return refuse(m_pAddressEdit, tr("Enter the device address."));
    if (!portOk || port < 1 || port > kLargestPort)
        return refuse(m_pPortEdit, tr("Enter a port from 1 to %1.").arg(kLargestPort));
    if (m_pUserEdit->text().isEmpty())
        return refuse(m_pUserEdit, tr("Enter the user name."));
    const CSiteDeviceBook::Login login{address.toStdString(), static_cast<std::uint16_t>(port),
                                       m_pUserEdit->text().toStdString(), m_pPasswordEdit->text().toStdString()};
    QString error;
    if (m_add(login, error)) {
        accept();
        return;
    }
    m_pPasswordEdit->clear();
    CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(GetTitle(), m_strFailure.arg(error), this);
    m_pPasswordEdit->setFocus();
}

}  // namespace DevicePlugins
