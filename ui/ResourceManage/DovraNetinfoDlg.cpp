#include "ui/ResourceManage/DovraNetinfoDlg.h"

#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "Dataloom/InformationMgr.h"
#include "Dovra/Dovra.h"
#include "ui/ResourceManage/DovraDeviceInfo.h"

namespace dovra_netinfo_dlg {

constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
const char kHeadingStyle[] = "color: rgb(88, 166, 220);";

// Copies the text whole into the field, cut to it and terminated.
template <std::size_t N>
void WriteField(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Copies the text into the library's field; the caller made sure it fits.
template <std::size_t N>
void WriteNetField(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

QString Text(const char* field, std::size_t size)
{
    return CorvaGUIToolkit::ConvertToUnicode(std::string(field, strnlen(field, size)));
}

}  // namespace dovra_netinfo_dlg

using namespace dovra_netinfo_dlg;

CDovraNetinfoDlg::CDovraNetinfoDlg(QWidget* parent, Corvane::tagDovraDeviceInfoV20* device)
    : CBaseDialogWithBottom(parent), m_pDevice(device)
{
    setObjectName(QStringLiteral("CDovraNetinfoDlg"));
    SetTitle(tr("Modify Network Parameter"));
    SetCloseBtnVisible(true);
    resize(533, 410);
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    int row = 0;
    const auto heading = [&](const char* name, const QString& text) {
        auto* label = new QLabel(text, content);
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(QString::fromLatin1(kHeadingStyle));
        grid->addWidget(label, row++, 0, 1, 3);
    };
    const auto shown = [&](const char* labelName, const QString& text, const char* valueName, const char* copyName) {
        grid->addWidget(new QLabel(text, content), row, 0);
        grid->itemAtPosition(row, 0)->widget()->setObjectName(QString::fromLatin1(labelName));
        auto* value = new QLabel(content);
        value->setObjectName(QString::fromLatin1(valueName));
        value->setMinimumWidth(200);
        auto* copy = new QPushButton(tr("Copy"), content);
        copy->setObjectName(QString::fromLatin1(copyName));
        copy->setMinimumWidth(75);
        grid->addWidget(value, row, 2);
        grid->addWidget(copy, row++, 3);
        return std::make_pair(value, copy);
    };
    const auto edit = [&](const char* labelName, const QString& text, const char* editName) {
        auto* label = new QLabel(text, content);
        label->setObjectName(QString::fromLatin1(labelName));
        auto* field = new CorvaGUIToolkit::CLineEdit(content);
        field->setObjectName(QString::fromLatin1(editName));
        field->setMinimumHeight(26);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 2);
        return std::make_pair(label, static_cast<QLineEdit*>(field));
    };
    heading("label", tr("Device Info:"));
    const auto mac = shown("label_2", tr("MacAddress:"), "m_pLabelMac", "pushButton");
    const auto softv = shown("label_3", tr("SoftVersion:"), "m_pLabelSoftv", "pushButton_2");
    const auto serial = shown("label_4", tr("SerialNum:"), "m_pLabelSerial", "pushButton_3");
    heading("label_5", tr("Net Info:"));
    m_pLineEditIpAddr = edit("label_7", tr("IP Address:"), "m_pLineEditIpAddr").second;
    m_pLineEditPort = edit("label_8", tr("Port:"), "m_pLineEditPort").second;
    m_pLineEditSubnetMask = edit("label_10", tr("Subnet Mask:"), "m_pLineEditSubnetMask").second;
    std::tie(m_pLabelGateway, m_pLineEditGateway) = edit("label_11", tr("GateWay:"), "m_pLineEditGateway");
    m_pLineEditPassword = edit("label_6", tr("Password:"), "m_pLineEditPassword_2").second;
    m_labelModifyTip = new QLabel(content);
    m_labelModifyTip->setObjectName(QStringLiteral("m_labelModifyTip"));
    m_labelModifyTip->setFixedWidth(200);
    m_labelModifyTip->setStyleSheet(QStringLiteral("color: rgb(0, 176, 80);"));
    grid->addWidget(m_labelModifyTip, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    SetContentWnd(content);
    m_pLabelMac = mac.first;
    m_pLabelSoftv = softv.first;
    m_pLabelSerial = serial.first;

    for (QLineEdit* field : {m_pLineEditIpAddr, m_pLineEditSubnetMask, m_pLineEditGateway})
        field->setValidator(new CorvaGUIToolkit::CRegExpValidator(CorvaGUIToolkit::CRegExpValidator::kIpv4Address, field));
    m_pLineEditPort->setMaxLength(5);
    m_pLineEditPort->setValidator(new CorvaGUIToolkit::CIntValidator(1, kMaxPort, m_pLineEditPort));
    m_pLineEditPort->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    m_pLineEditPassword->setEchoMode(QLineEdit::Password);
    m_pLineEditPassword->setMaxLength(16);
    m_pLabelMac->setText(Text(device->szMAC, sizeof device->szMAC));
    m_pLabelSoftv->setText(Text(device->szSoftwareVersion, sizeof device->szSoftwareVersion));
    m_pLabelSerial->setText(Text(device->szSerialNumber, sizeof device->szSerialNumber));
    m_pLineEditIpAddr->setText(Text(device->szIPv4Address, sizeof device->szIPv4Address));
    m_pLineEditSubnetMask->setText(Text(device->szIPv4SubnetMask, sizeof device->szIPv4SubnetMask));
    m_pLineEditPort->setText(QString::number(device->dwPort));
    if (device->byGatewayFlag) {
        m_pLineEditGateway->setText(Text(device->szIPv4Gateway, sizeof device->szIPv4Gateway));
    } else {
        m_pLabelGateway->hide();
        m_pLineEditGateway->hide();
    }
    connect(mac.second, &QPushButton::clicked, this, &CDovraNetinfoDlg::OnCopyMacInfo);
    connect(softv.second, &QPushButton::clicked, this, &CDovraNetinfoDlg::OnCopySoftvInfo);
    connect(serial.second, &QPushButton::clicked, this, &CDovraNetinfoDlg::OnCopySeriInfo);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnModifyNetInfo()));
}

bool CDovraNetinfoDlg::Refuse(QLineEdit* field, const QString& message)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message);
    return false;
}

bool CDovraNetinfoDlg::Fits(QLineEdit* field)
{
    return CorvaGUIToolkit::ConvertFromUnicode(field->text().trimmed()).size() < sizeof(tagDovraDeviceNetParam{}.szIPv4Address) ||
           Refuse(field, tr("The address is too long for the device."));
}

void CDovraNetinfoDlg::OnModifyNetInfo()
{
    m_labelModifyTip->clear();
    const QString address = m_pLineEditIpAddr->text().trimmed();
    const QString mask = m_pLineEditSubnetMask->text().trimmed();
    const bool gatewayShown = m_pDevice->byGatewayFlag != 0;
    const QString gateway = gatewayShown ? m_pLineEditGateway->text().trimmed() : QString();
    bool isNumber = false;
    const int port = m_pLineEditPort->text().trimmed().toInt(&isNumber);
    if (address.isEmpty() && !Refuse(m_pLineEditIpAddr, tr("IP address cannot be empty.")))
        return;
    if (!CorvaGUIToolkit::ParseIp4(address) && !CorvaGUIToolkit::ParseIpv6(address) &&
        !Refuse(m_pLineEditIpAddr, tr("IP Address not correct.")))
        return;
    if ((!isNumber || port < kMinPort || port > kMaxPort) &&
        !Refuse(m_pLineEditPort, tr("Port No. ranges from 2000 to 65535.")))
        return;
    if (mask.isEmpty() && !Refuse(m_pLineEditSubnetMask, tr("Subnet mask cannot be empty.")))
        return;
    if (!CorvaGUIToolkit::IsNetMask(mask) && !Refuse(m_pLineEditSubnetMask, tr("Subnet Mask not correct.")))
        return;
    if (gatewayShown && gateway != QStringLiteral("0.0.0.0")) {
        if (gateway.isEmpty() && !Refuse(m_pLineEditGateway, tr("Default gateway cannot be empty.")))
            return;
        if (!CorvaGUIToolkit::ParseIp4(gateway) && !CorvaGUIToolkit::ParseIpv6(gateway) &&
            !Refuse(m_pLineEditGateway, tr("Default gateway is not correct.")))
            return;
    }
    if (!Fits(m_pLineEditIpAddr) || (gatewayShown && !Fits(m_pLineEditGateway)))
        return;
    const std::string localAddress = CorvaGUIToolkit::ConvertFromUnicode(address);
    const std::string localMask = CorvaGUIToolkit::ConvertFromUnicode(mask);
    const std::string localGateway = CorvaGUIToolkit::ConvertFromUnicode(gateway);
    tagDovraDeviceNetParam param{};
    WriteNetField(param.szIPv4Address, localAddress);
    WriteNetField(param.szIPv4SubnetMask, localMask);
    WriteNetField(param.szIPv4Gateway, localGateway);
    param.wPort = std::uint16_t(port);
    const bool changed = DOVRA_ModifyDeviceNetParam(m_pLabelMac->text().toUtf8().constData(),
                                                    m_pLineEditPassword->text().toUtf8().constData(), &param) == 1;
    if (changed) {
        WriteField(m_pDevice->szIPv4Address, localAddress);
        WriteField(m_pDevice->szIPv4SubnetMask, localMask);
        if (gatewayShown)
            WriteField(m_pDevice->szIPv4Gateway, localGateway);
        m_pDevice->dwPort = std::uint32_t(port);
    }
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        changed ? tr("Modify network parameter succeed.") : tr("Modify network parameter failed!"), parentWidget(),
        false, false, false);
    done(changed ? QDialog::Accepted : QDialog::Rejected);
}

void CDovraNetinfoDlg::OnCopyMacInfo()
{
    QApplication::clipboard()->setText(m_pLabelMac->text());
}

void CDovraNetinfoDlg::OnCopySoftvInfo()
{
    QApplication::clipboard()->setText(m_pLabelSoftv->text());
}

void CDovraNetinfoDlg::OnCopySeriInfo()
{
    QApplication::clipboard()->setText(m_pLabelSerial->text());
}
