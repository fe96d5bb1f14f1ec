#include "ui/SystemOption/SystemOptionWidget/SysOptNetSettings.h"

#include <cstring>

#include <QIntValidator>

#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Error.h"
#include "ui/Public/ClientObjects.h"
#include "ui/SystemOption/SystemOptionWidget/DDNSSettings.h"
#include "ui/SystemOption/SystemOptionWidget/DeviceRecordField.h"
#include "ui/SystemOption/SystemOptionWidget/FieldFault.h"
#include "ui/SystemOption/SystemOptionWidget/NTPSettings.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

namespace Field = RecordField;

constexpr std::uint32_t kGetNetwork = 1000;
constexpr std::uint32_t kSetNetwork = 1001;
constexpr std::uint32_t kGetDDNS = 1010;
constexpr std::uint32_t kSetDDNS = 1011;
constexpr std::uint32_t kGetNTP = 224;
constexpr std::uint32_t kSetNTP = 225;
constexpr int kWholeDevice = -1;
constexpr std::uint16_t kDeviceTypeForDDNS = 2301;

// Where the general record keeps its fields.
constexpr std::size_t kAddressWidth = 16;
constexpr std::size_t kIPAddress = 4;
constexpr std::size_t kMask = 148;
constexpr std::size_t kLinkType = 292;
constexpr std::size_t kDevicePort = 296;
constexpr std::size_t kHostIP = 900;
constexpr std::size_t kHostPort = 1048;
constexpr std::size_t kDNS1 = 1052;
constexpr std::size_t kDNS2 = 1196;
constexpr std::size_t kHttpPort = 1406;
constexpr std::size_t kGateway = 1552;
constexpr std::size_t kRtspPort = 4;
constexpr std::size_t kNTPInterval = 64;

const char* const kLinkTypes[] = {
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "10M Half-Dup"),
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "10M Full-Dup"),
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "100M Half-Dup"),
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "100M Full-Dup"),
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "10M/100M/1000M Auto"),
    QT_TRANSLATE_NOOP("Corvane::CSysOptNetSettings", "1000M Full-Dup"),
};

const QString kNoAddress = QStringLiteral("0.0.0.0");

QString Trimmed(const QLineEdit* field)
{
    return field->text().trimmed();
}

template <class Record>
bool Differs(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) != 0;
}

}  // namespace

CSysOptNetSettings::CSysOptNetSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    m_pDDNSSettings = new CDDNSSettings(m_ui.m_pDDNSTab);
    m_ui.m_pDDNSTabLayout->addWidget(m_pDDNSSettings->GetSetUpUiWidget(), 0, 0, 1, 1);
    m_pNTPSettings = new CNTPSettings(m_ui.m_pNTPTab);
    m_ui.m_pNTPLayout->addWidget(m_pNTPSettings->GetSetUpUiWidget(), 0, 0, 1, 1);
    UpdateUi();
    if (!HasWritePermission()) {
        for (int tab = General; tab <= NTP; ++tab)
            m_ui.m_pNetConfigTable->widget(tab)->setEnabled(false);
    }
}

void CSysOptNetSettings::UpdateUi()
{
    // The device address may be IPv6; the other addresses are IPv4.
    m_ui.m_plineEdit_IPAddress->setValidator(
        new CorvaGUIToolkit::CRegExpValidator(CorvaGUIToolkit::CRegExpValidator::kIpv6Address, this));
    m_ui.m_plineEdit_DevicePort->setValidator(new QIntValidator(2000, 65535, this));
    m_ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    for (QLineEdit* address : {m_ui.m_plineEdit_Mask, m_ui.m_plineEdit_Gateway, m_ui.m_plineEdit_DNS1,
                               m_ui.m_plineEdit_DNS2, m_ui.m_plineEdit_HostIP})
        address->setValidator(new CorvaGUIToolkit::CRegExpValidator(CorvaGUIToolkit::CRegExpValidator::kIpv4Address, this));
    m_ui.m_plineEdit_HostPort->setValidator(new QIntValidator(0, 65535, this));
    m_ui.m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    for (QLineEdit* port : {m_ui.lineEditHttpPort, m_ui.lineEditRtspPort}) {
        port->setValidator(new QIntValidator(1, 65535, this));
        port->setToolTip(tr("Port range from 1 to 65535"));
    }
}

bool CSysOptNetSettings::GetNetworkInfo()
{
    if (m_lLoginID < 0)
        return false;
    if (!Field::ReadDeviceRecord(m_lLoginID, kGetNetwork, kWholeDevice, m_struNetCfg))
        return false;
    m_struNetCfgSaved = m_struNetCfg;
    if (!Field::ReadDeviceRecord(m_lLoginID, kGetDDNS, kWholeDevice, m_struDDNSCfg))
        return false;
    m_struDDNSCfgSaved = m_struDDNSCfg;
    if (!Field::ReadDeviceRecord(m_lLoginID, kGetNTP, kWholeDevice, m_struNTPCfg))
        return false;
    m_struNTPCfgSaved = m_struNTPCfg;
    // The NTP tab shows an interval of 0 as 1: an untouched interval is no change.
    if (Field::Number<std::uint16_t, kNTPInterval>(m_struNTPCfgSaved) == 0)
        Field::SetNumber<std::uint16_t, kNTPInterval>(m_struNTPCfgSaved, 1);
    return true;
}

bool CSysOptNetSettings::GetRtspPortInfo()
{
    NVX_RTSPCFG read{};
    if (!NVX_GetRtspConfig(m_lLoginID, 0, &read, sizeof(read)))
        return false;
    m_struRtspCfg = m_struRtspCfgSaved = read;
    return true;
}

bool CSysOptNetSettings::Load()
{
    m_bLoaded = false;
    if (!GetNetworkInfo() || !GetRtspPortInfo())
        return false;
    ShowNetworkInfo();
    m_bLoaded = true;
    return true;
}

void CSysOptNetSettings::ShowNetworkInfo()
{
    ShowGeneralInfo();
    ShowDDNSInfo();
    ShowNTPInfo();
    ShowRtspPort();
}

void CSysOptNetSettings::ShowGeneralInfo()
{
    const std::uint32_t link = Field::Number<std::uint32_t, kLinkType>(m_struNetCfg);
    m_ui.m_pNICTypeLabel->setText(link >= 1 && link <= std::size(kLinkTypes) ? tr(kLinkTypes[link - 1]) : QString());
    m_ui.m_plineEdit_IPAddress->setText(Field::Text<kIPAddress, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_Mask->setText(Field::Text<kMask, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_Gateway->setText(Field::Text<kGateway, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_DNS1->setText(Field::Text<kDNS1, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_DNS2->setText(Field::Text<kDNS2, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_HostIP->setText(Field::Text<kHostIP, kAddressWidth>(m_struNetCfg));
    m_ui.m_plineEdit_DevicePort->setText(QString::number(Field::Number<std::uint16_t, kDevicePort>(m_struNetCfg)));
    m_ui.m_plineEdit_HostPort->setText(QString::number(Field::Number<std::uint16_t, kHostPort>(m_struNetCfg)));
    m_ui.lineEditHttpPort->setText(QString::number(Field::Number<std::uint16_t, kHttpPort>(m_struNetCfg)));
}

void CSysOptNetSettings::ShowDDNSInfo()
{
    m_pDDNSSettings->m_wDevType = kDeviceTypeForDDNS;
    m_pDDNSSettings->m_struDDNSPara = m_struDDNSCfg;
    m_pDDNSSettings->ShowDDNSInfo();
}

void CSysOptNetSettings::ShowNTPInfo()
{
    m_pNTPSettings->m_struNTPPara = m_struNTPCfg;
    m_pNTPSettings->ShowNTPInfo();
}

void CSysOptNetSettings::ShowRtspPort()
{
    m_ui.lineEditRtspPort->setText(QString::number(Field::Number<std::uint16_t, kRtspPort>(m_struRtspCfg)));
}

void CSysOptNetSettings::UpdateNetworkFromUi() const
{
    UpdateGeneralInfoFromUi();
    UpdateDDNSInfoFromUi();
    UpdateNTPInfoFromUi();
    UpdateRtspPort();
}

void CSysOptNetSettings::UpdateGeneralInfoFromUi() const
{
    // An address that does not fit its field keeps the field's value; the check refuses it.
    Field::SetWholeText<kIPAddress, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_IPAddress));
    Field::SetWholeText<kMask, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_Mask));
    Field::SetWholeText<kGateway, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_Gateway));
    Field::SetWholeText<kDNS1, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_DNS1));
    Field::SetWholeText<kDNS2, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_DNS2));
    Field::SetWholeText<kHostIP, kAddressWidth>(m_struNetCfg, Trimmed(m_ui.m_plineEdit_HostIP));
    Field::SetNumber<std::uint16_t, kDevicePort>(m_struNetCfg, Field::Port(m_ui.m_plineEdit_DevicePort->text()));
    Field::SetNumber<std::uint16_t, kHostPort>(m_struNetCfg, Field::Port(m_ui.m_plineEdit_HostPort->text()));
    Field::SetNumber<std::uint16_t, kHttpPort>(m_struNetCfg,
                                               std::uint16_t(Trimmed(m_ui.lineEditHttpPort).toInt()));
}

void CSysOptNetSettings::UpdateDDNSInfoFromUi() const
{
    m_pDDNSSettings->UpdateInfoFromUi();
    m_struDDNSCfg = m_pDDNSSettings->m_struDDNSPara;
}

void CSysOptNetSettings::UpdateNTPInfoFromUi() const
{
    m_pNTPSettings->UpdateInfoFromUi();
    m_struNTPCfg = m_pNTPSettings->m_struNTPPara;
}

void CSysOptNetSettings::UpdateRtspPort() const
{
    Field::SetNumber<std::uint16_t, kRtspPort>(m_struRtspCfg, std::uint16_t(Trimmed(m_ui.lineEditRtspPort).toInt()));
}

bool CSysOptNetSettings::IsGeneralChanged() const
{
    return Differs(m_struNetCfg, m_struNetCfgSaved);
}

bool CSysOptNetSettings::IsDDNSChanged() const
{
    return Differs(m_struDDNSCfg, m_struDDNSCfgSaved);
}

bool CSysOptNetSettings::IsNTPChanged() const
{
    return Differs(m_struNTPCfg, m_struNTPCfgSaved);
}

bool CSysOptNetSettings::IsRtspPortChanged() const
{
    return Field::Number<std::uint16_t, kRtspPort>(m_struRtspCfg) !=
           Field::Number<std::uint16_t, kRtspPort>(m_struRtspCfgSaved);
}

bool CSysOptNetSettings::IsChanged() const
{
    UpdateNetworkFromUi();
    return IsGeneralChanged() || IsDDNSChanged() || IsNTPChanged() || IsRtspPortChanged();
}

bool CSysOptNetSettings::IsGeneralNeedReboot() const
{
    const auto& now = m_struNetCfg;
    const auto& saved = m_struNetCfgSaved;
    return Field::Text<kIPAddress, kAddressWidth>(now) != Field::Text<kIPAddress, kAddressWidth>(saved) ||
           Field::Number<std::uint16_t, kDevicePort>(now) != Field::Number<std::uint16_t, kDevicePort>(saved) ||
           Field::Text<kMask, kAddressWidth>(now) != Field::Text<kMask, kAddressWidth>(saved) ||
           Field::Text<kGateway, kAddressWidth>(now) != Field::Text<kGateway, kAddressWidth>(saved) ||
           Field::Number<std::uint16_t, kHttpPort>(now) != Field::Number<std::uint16_t, kHttpPort>(saved);
}

void CSysOptNetSettings::ShowErrorInfo(NetTabType tab, QWidget* field, const QString& text) const
{
    m_ui.m_pNetConfigTable->setCurrentIndex(tab);
    if (field)
        ShowFieldFault(*field, text);
}

bool CSysOptNetSettings::CheckInputValid() const
{
    return CheckGeneralInfo() && CheckDDNSInfo() && CheckNTPInfo() && CheckRtspInfo();
}

bool CSysOptNetSettings::CheckGeneralInfo() const
{
    const auto refuse = [this](QLineEdit* field, const char* text) {
        ShowErrorInfo(General, field, tr(text));
        return false;
    };
    const QString address = Trimmed(m_ui.m_plineEdit_IPAddress);
    // The record keeps 16 bytes of address: a longer IPv6 address is refused, never cut.
    const bool addressValid =
        address == kNoAddress ||
        ((CorvaGUIToolkit::ParseIp4(address) || CorvaGUIToolkit::ParseIpv6(address)) && Field::Fits(address, kAddressWidth));
    if (!addressValid)
        return refuse(m_ui.m_plineEdit_IPAddress,
                      address.isEmpty() ? QT_TR_NOOP("IP address cannot be empty.") : QT_TR_NOOP("IP address is not correct."));
    const int devicePort = Trimmed(m_ui.m_plineEdit_DevicePort).toInt();
    if (devicePort < 2000 || devicePort > 65535)
        return refuse(m_ui.m_plineEdit_DevicePort, QT_TR_NOOP("Device port range is 2000-65535."));
    const QString mask = Trimmed(m_ui.m_plineEdit_Mask);
    if (mask != kNoAddress && !CorvaGUIToolkit::IsNetMask(mask))
        return refuse(m_ui.m_plineEdit_Mask, mask.isEmpty() ? QT_TR_NOOP("Subnet mask address cannot be empty.")
                                                            : QT_TR_NOOP("Subnet mask address is not correct."));
    const QString gateway = Trimmed(m_ui.m_plineEdit_Gateway);
    if (gateway != kNoAddress && !CorvaGUIToolkit::ParseIp4(gateway))
        return refuse(m_ui.m_plineEdit_Gateway, gateway.isEmpty() ? QT_TR_NOOP("Default gateway cannot be empty.")
                                                                  : QT_TR_NOOP("Default gateway is not correct."));
    const auto optionalAddress = [](const QString& text) {
        return text.isEmpty() || text == kNoAddress || CorvaGUIToolkit::ParseIp4(text);
    };
    if (!optionalAddress(Trimmed(m_ui.m_plineEdit_DNS1)))
        return refuse(m_ui.m_plineEdit_DNS1, QT_TR_NOOP("DNS server1 address is not correct."));
    if (!optionalAddress(Trimmed(m_ui.m_plineEdit_DNS2)))
        return refuse(m_ui.m_plineEdit_DNS2, QT_TR_NOOP("DNS Server2 Address is not correct."));
    const QString host = Trimmed(m_ui.m_plineEdit_HostIP);
    if (!host.isEmpty() && host != kNoAddress) {
        if (!CorvaGUIToolkit::ParseIp4(host))
            return refuse(m_ui.m_plineEdit_HostIP, QT_TR_NOOP("Alarm host IP address is not correct."));
        if (Trimmed(m_ui.m_plineEdit_HostPort).isEmpty())
            return refuse(m_ui.m_plineEdit_HostPort, QT_TR_NOOP("Alarm Host port ranges from 0 to 65535."));
    }
    const QString http = Trimmed(m_ui.lineEditHttpPort);
    const int httpPort = http.toInt();
    if (http.isEmpty() || httpPort < 0 || httpPort > 65535)
        return refuse(m_ui.lineEditHttpPort, QT_TR_NOOP("Http port is not correct"));
    return true;
}

bool CSysOptNetSettings::CheckDDNSInfo() const
{
    QString error;
    QWidget* field = m_pDDNSSettings->CheckInfo(error);
    if (field)
        ShowErrorInfo(DDNS, field, error);
    return !field;
}

bool CSysOptNetSettings::CheckNTPInfo() const
{
    QString error;
    QWidget* field = m_pNTPSettings->CheckInfo(error);
    if (field)
        ShowErrorInfo(NTP, field, error);
    return !field;
}

bool CSysOptNetSettings::CheckRtspInfo() const
{
    const QString text = Trimmed(m_ui.lineEditRtspPort);
    const int port = text.toInt();
    if (!text.isEmpty() && port >= 1 && port <= 65535)
        return true;
    ShowErrorInfo(General, m_ui.lineEditRtspPort, tr("Rtsp port is not correct."));
    return false;
}

bool CSysOptNetSettings::Fail(SavedResult& result, const char* message)
{
    const CPublicClientController* controller = PublicController();
    m_strErrorInfo = tr(message) + QStringLiteral(" ") +
                     (controller ? controller->GetErrorInfoByCode(Foundry::Error::kSourceNetSDK,
                                                                  std::int32_t(NVX_GetLastError()))
                                 : QString());
    result.iResult = -1;
    return false;
}

bool CSysOptNetSettings::Save(SavedResult& result)
{
    UpdateNetworkFromUi();
    if (IsGeneralChanged()) {
        if (!Field::WriteDeviceRecord(m_lLoginID, kSetNetwork, kWholeDevice, m_struNetCfg))
            return Fail(result, QT_TR_NOOP("General network configuration save failed!"));
        if (IsGeneralNeedReboot())
            result.bRestartNeeded = true;
        m_struNetCfgSaved = m_struNetCfg;
    }
    if (IsDDNSChanged()) {
        if (!Field::WriteDeviceRecord(m_lLoginID, kSetDDNS, kWholeDevice, m_struDDNSCfg))
            return Fail(result, QT_TR_NOOP("DDNS network configuration save failed!"));
        m_struDDNSCfgSaved = m_struDDNSCfg;
    }
    if (IsNTPChanged()) {
        if (!Field::WriteDeviceRecord(m_lLoginID, kSetNTP, kWholeDevice, m_struNTPCfg))
            return Fail(result, QT_TR_NOOP("NTP network configuration save failed!"));
        m_struNTPCfgSaved = m_struNTPCfg;
    }
    if (IsRtspPortChanged()) {
        if (!NVX_SetRtspConfig(m_lLoginID, 0, &m_struRtspCfg, sizeof(m_struRtspCfg)))
            return Fail(result, QT_TR_NOOP("Rtsp configuration save failed!"));
        result.bRestartNeeded = true;
        m_struRtspCfgSaved = m_struRtspCfg;
    }
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
