#include "ui/ResourceManage/AddStreamMediaServerDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PasswordLineEdit.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"

namespace add_stream_media_server_dialog {

const QString kDefaultPort = QStringLiteral("554");

QLabel* Label(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(width, 20);
    return label;
}

template <class Edit>
Edit* Field(QWidget* parent, const char* name)
{
    auto* field = new Edit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaximumSize(220, 26);
    return field;
}

QStringList Parts(const QString& address)
{
    return address.split(QLatin1Char('.'));
}

}  // namespace add_stream_media_server_dialog

using namespace add_stream_media_server_dialog;

CAddStreamMediaServerDialog::CAddStreamMediaServerDialog(QWidget* parent, bool modify, Corvane::AddMode mode,
                                                         Corvane::tagDeviceLoginParam* record)
    : CBaseDialogWithBottom(parent), m_bModify(modify), m_pRecord(record)
{
    SetCloseBtnVisible(true);
    BuildForm();
    resize(500, 280);
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pLabelSerial, m_pLineEditSerial, m_pLabelUserName,
                                                          m_pUserNameLEdit, m_pLabelPassword, m_pPasswordLEdit,
                                                          m_pRadioBtnIPServer})
        hidden->hide();
    m_eMode = modify ? record->addMode : mode;
    connect(m_pRadioBtnIP, &QRadioButton::clicked, this, &CAddStreamMediaServerDialog::OnAddModeChanged);
    connect(m_pRadioBtnIPRegion, &QRadioButton::clicked, this, &CAddStreamMediaServerDialog::OnAddModeChanged);
    m_pRadioBtnIP->setText(tr("IP Address"));
    m_pRadioBtnIP->setChecked(true);
    OnAddModeChanged();
    if (modify) {
        m_pLineEditDevName->setText(record->name);
        m_pIpLEdit->setText(record->address);
        m_pPortLEdit->setText(QString::number(record->port));
        m_pUserNameLEdit->setText(record->userName);
        m_pPasswordLEdit->setText(record->password);
        m_pLineEditSerial->setText(record->serial);
        m_pRadioBtnIPRegion->setEnabled(false);
    } else if (mode == Corvane::OneAddressOnly) {
        m_pRadioBtnIPServer->setEnabled(false);
        m_pRadioBtnIPRegion->setEnabled(false);
    }
    m_strOriginalAddress = record->address;
    m_nOriginalPort = record->port;
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddDevice()));
}

void CAddStreamMediaServerDialog::BuildForm()
{
    auto* content = new QWidget(this);
    auto* outer = new QVBoxLayout(content);
    auto* frame = new QWidget(content);
    frame->setObjectName(QStringLiteral("m_pFrame"));
    auto* modes = new QVBoxLayout(frame);
    modes->setObjectName(QStringLiteral("verticalLayout"));
    modes->setSpacing(6);
    modes->setContentsMargins(9, 9, 9, 6);
    modes->addWidget(Label(frame, "m_pLabelDevName_2", QCoreApplication::translate("CAddServerDialog", "Add mode:"), 130));
    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout_2"));
    buttons->setSpacing(6);
    const auto radio = [frame](const char* name, const char* text) {
        auto* button = new QRadioButton(QCoreApplication::translate("CAddServerDialog", text), frame);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedWidth(150);
        return button;
    };
    m_pRadioBtnIP = radio("m_pRadioBtnIP", "IP/Domain Name");
    m_pRadioBtnIPRegion = radio("m_pRadioBtnIPRegion", "IP Region");
    m_pRadioBtnIPServer = radio("m_pRadioBtnIPServer", "IP Server");
    buttons->addWidget(m_pRadioBtnIP, 0, 0);
    buttons->addWidget(m_pRadioBtnIPRegion, 0, 1);
    buttons->addWidget(m_pRadioBtnIPServer, 0, 2);
    modes->addLayout(buttons);
    outer->addWidget(frame);

    auto* fields = new QWidget(content);
    fields->setObjectName(QStringLiteral("layoutWidget"));
    auto* grid = new QGridLayout(fields);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto text = [](const char* source) { return QCoreApplication::translate("CAddServerDialog", source); };
    m_pLabelDevName = Label(fields, "m_pLabelDevName", text("Nick Name:"), 130);
    m_pLabelIP = Label(fields, "m_pLabelIP", text("IP/Domain Name:"), 130);
    m_pLabelEndIP = Label(fields, "m_pLabelEndIP", text("End IP:"), 130);
    m_pLabelPort = Label(fields, "m_pLabelPort", text("Port:"), 150);
    m_pLabelSerial = Label(fields, "m_pLabelSerial", text("Device Serial:"), 150);
    m_pLabelUserName = Label(fields, "label_7", text("User Name:"), 130);
    m_pLabelPassword = Label(fields, "label_5", text("Password:"), 150);
    m_pLineEditDevName = Field<CorvaGUIToolkit::CValidateLineEdit>(fields, "m_pLineEditDevName");
    m_pIpLEdit = Field<CorvaGUIToolkit::CLineEdit>(fields, "m_pIpLEdit");
    m_pEndIpLEdit = Field<CorvaGUIToolkit::CLineEdit>(fields, "m_pEndIpLEdit");
    m_pPortLEdit = Field<CorvaGUIToolkit::CLineEdit>(fields, "m_pPortLEdit");
    m_pLineEditSerial = Field<CorvaGUIToolkit::CLineEdit>(fields, "m_pLineEditSerial");
    m_pUserNameLEdit = Field<CorvaGUIToolkit::CLineEdit>(fields, "m_pUserNameLEdit");
    m_pUserNameLEdit->setText(text("admin"));
    m_pPasswordLEdit = Field<CorvaGUIToolkit::CPasswordLineEdit>(fields, "m_pPasswordLEdit");
    m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordLEdit->setMaxLength(16);
    const std::pair<QLineEdit*, int> limits[] = {
        {m_pLineEditDevName, 32}, {m_pIpLEdit, 64}, {m_pEndIpLEdit, 64}, {m_pLineEditSerial, 48}, {m_pUserNameLEdit, 32}};
    for (const auto& [field, limit] : limits)
        field->setValidator(new CorvaGUIToolkit::CRegExpValidator(limit, field));
    m_pPortLEdit->setMaxLength(5);
    m_pPortLEdit->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, m_pPortLEdit));
    m_pPortLEdit->setToolTip(tr("Port No. ranges from 1 to 65535."));
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {m_pLabelDevName, m_pLineEditDevName}, {m_pLabelIP, m_pIpLEdit},           {m_pLabelEndIP, m_pEndIpLEdit},
        {m_pLabelPort, m_pPortLEdit},          {m_pLabelSerial, m_pLineEditSerial}, {m_pLabelUserName, m_pUserNameLEdit},
        {m_pLabelPassword, m_pPasswordLEdit}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->setRowStretch(row, 1);
    outer->addWidget(fields, 1);
    SetContentWnd(content);
    QWidget::setTabOrder(m_pRadioBtnIP, m_pRadioBtnIPRegion);
    QWidget::setTabOrder(m_pRadioBtnIPRegion, m_pRadioBtnIPServer);
    QWidget* previous = m_pRadioBtnIPServer;
    for (const auto& [label, field] : rows) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
}

void CAddStreamMediaServerDialog::OnAddModeChanged()
{
    for (QLineEdit* field : {m_pIpLEdit, m_pLineEditDevName, m_pLineEditSerial, m_pEndIpLEdit})
        field->clear();
    if (m_pRadioBtnIP->isChecked()) {
        m_eMode = Corvane::OneAddress;
        m_pLabelIP->setText(tr("Address:"));
        m_pPortLEdit->setText(kDefaultPort);
    } else if (m_pRadioBtnIPRegion->isChecked()) {
        m_eMode = Corvane::AddressRange;
        m_pLabelIP->setText(tr("Start IP:"));
        m_pPortLEdit->setText(kDefaultPort);
    }
    ShowRows();
    if (m_eMode < Corvane::IPServer)
        m_pLabelPort->setText(tr("Port:"));
    else
        m_pLabelIP->setText(tr("Server Address:"));
    (m_eMode == Corvane::AddressRange ? m_pIpLEdit : m_pLineEditDevName)->setFocus();
}

void CAddStreamMediaServerDialog::ShowRows()
{
    const int mode = m_eMode;
    m_pLabelPort->setVisible(mode <= 2);
    m_pPortLEdit->setVisible(mode <= 2);
    m_pLabelDevName->setVisible(mode >= 2);
    m_pLineEditDevName->setVisible(mode >= 2);
    m_pLabelSerial->setVisible(mode >= 3);
    m_pLineEditSerial->setVisible(mode >= 3);
    m_pLabelEndIP->setVisible(mode == 1);
    m_pEndIpLEdit->setVisible(mode == 1);
}

void CAddStreamMediaServerDialog::ShowIPAndPort(const QString& address, const QString& port)
{
    m_pIpLEdit->setText(address);
    m_pPortLEdit->setText(port);
}

bool CAddStreamMediaServerDialog::Refuse(QLineEdit* field, const QString& message)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message);
    return false;
}

bool CAddStreamMediaServerDialog::IpRegionCheck(const QString& startAddress, QString& endAddress)
{
    if (!CorvaGUIToolkit::ParseIp4(startAddress))
        return Refuse(m_pIpLEdit, tr("IP Address is not correct."));
    if (!CorvaGUIToolkit::ParseIp4(endAddress))
        return Refuse(m_pEndIpLEdit, tr("IP Address is not correct."));
    const QStringList start = Parts(startAddress);
    const QStringList end = Parts(endAddress);
    for (int i = 0; i < 3; ++i) {
        if (start[i].toInt() != end[i].toInt())
            return Refuse(m_pEndIpLEdit, tr("The IP address can not cross section."));
    }
    // The block as the operator typed it; the page reads each address as a number.
    endAddress = start.mid(0, 3).join(QLatin1Char('.')) + QLatin1Char('.') + end[3];
    m_pEndIpLEdit->setText(endAddress);
    if (end[3].toInt() < start[3].toInt())
        return Refuse(m_pEndIpLEdit, tr("the end ip can not smaller than the start ip."));
    return true;
}

void CAddStreamMediaServerDialog::OnAddDevice()
{
    bool isNumber = false;
    const uint port = m_pPortLEdit->text().trimmed().toUInt(&isNumber);
    m_pRecord->name = m_pLineEditDevName->text().trimmed();
    m_pRecord->address = m_pIpLEdit->text().trimmed();
    m_pRecord->endAddress = m_pEndIpLEdit->text().trimmed();
    m_pRecord->serial = m_pLineEditSerial->text().trimmed();
    m_pRecord->userName = m_pUserNameLEdit->text().trimmed();
    m_pRecord->password = m_pPasswordLEdit->text();
    m_pRecord->port = isNumber && port <= 65535 ? std::uint16_t(port) : 0;
    m_pRecord->addMode = m_eMode;
    if (m_eMode == Corvane::AddressRange) {
        if (!IpRegionCheck(m_pRecord->address, m_pRecord->endAddress))
            return;
    } else if (m_pRecord->name.isEmpty()) {
        Refuse(m_pLineEditDevName, tr("Nick name cannot be empty."));
        return;
    } else if (m_pRecord->address.isEmpty()) {
        Refuse(m_pIpLEdit, tr("Address cannot be empty."));
        return;
    } else if (!CorvaGUIToolkit::ParseIp4(m_pRecord->address) && !CorvaGUIToolkit::ParseIpv6(m_pRecord->address)) {
        Refuse(m_pIpLEdit, tr("IP Address not correct."));
        return;
    }
    m_pRecord->address = CorvaGUIToolkit::CanonicalIp(m_pRecord->address);
    m_bAddressOrPortChanged = m_pRecord->address != m_strOriginalAddress || m_pRecord->port != m_nOriginalPort;
    if (m_eMode < Corvane::IPServer && m_pRecord->port == 0) {
        Refuse(m_pPortLEdit, tr("Port No. ranges from 1 to 65535."));
        return;
    }
    if (m_eMode == Corvane::IPServer && m_pRecord->serial.isEmpty()) {
        Refuse(m_pLineEditSerial, tr("Device Name Or Serial cannot be both empty."));
        return;
    }
    accept();
}
