#include "ui/Stornix/ModifyChanNetPara.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PasswordLineEdit.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dovra/Dovra.h"

namespace modify_chan_net_para {

constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
constexpr int kMaxPrefix = 128;
constexpr int kWidth = 370;
constexpr int kHeightIPv4 = 420;
constexpr int kHeightIPv6 = 520;
constexpr int kResultSize = 128;

// The text in the local code page, at most the field's width, unterminated when full.
template <std::size_t N>
void PutField(char (&field)[N], const QString& text)
{
    const std::string local = CorvaGUIToolkit::ConvertFromUnicode(text);
    std::memcpy(field, local.data(), std::min(local.size(), N));
}

// The kept record's copy of a sent field: cut so that it stays terminated.
template <std::size_t To, std::size_t From>
void KeepField(char (&to)[To], const char (&from)[From])
{
    std::memset(to, 0, To);
    std::memcpy(to, from, std::min(To - 1, static_cast<std::size_t>(strnlen(from, From))));
}

template <std::size_t N>
QString Latin1(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

QLabel* SizedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(110);
    label->setMaximumSize(160, 20);
    return label;
}

template <class Edit>
Edit* SizedEdit(const char* name, QWidget* parent, int minWidth, int maxWidth)
{
    auto* edit = new Edit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumSize(minWidth, 26);
    edit->setMaximumWidth(maxWidth);
    return edit;
}

CorvaGUIToolkit::CPushButton* Button(const char* name, const QString& text, int maxWidth, QWidget* parent)
{
    auto* button = new CorvaGUIToolkit::CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setMinimumWidth(120);
    button->setMaximumWidth(maxWidth);
    return button;
}

void SetRowShown(bool shown, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

Dataloom::CInformationMgr* Notices()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

}  // namespace modify_chan_net_para

using namespace modify_chan_net_para;

CModifyChanNetPara::CModifyChanNetPara(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    constexpr int kUnbounded = QWIDGETSIZE_MAX;
    setObjectName(QStringLiteral("CModifyChanNetPara"));
    SetTitle(tr("Net Parameter Modify"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    resize(367, 500);
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    auto* heading = new QLabel(tr("Network Information"), content);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(SizedLabel(tr("Port:"), content), 1, 0);
    m_pLineEditPort = SizedEdit<CorvaGUIToolkit::CLineEdit>("m_pLineEditPort", content, 180, kUnbounded);
    grid->addWidget(m_pLineEditPort, 1, 1, 1, 2);
    m_pCheckBox_IPv4 = new CorvaGUIToolkit::CCheckBox(content);
    m_pCheckBox_IPv4->setObjectName(QStringLiteral("m_pCheckBox_IPv4"));
    m_pCheckBox_IPv4->setText(tr("IPv4"));
    grid->addWidget(m_pCheckBox_IPv4, 2, 0);
    const auto row = [&](int at, QLabel*& label, const QString& text, QLineEdit*& edit, const char* name, bool narrow) {
        label = at <= 6 ? SizedLabel(text, content) : new QLabel(text, content);
        edit = SizedEdit<CorvaGUIToolkit::CLineEdit>(name, content, 180, narrow ? 180 : kUnbounded);
        grid->addWidget(label, at, 0);
        grid->addWidget(edit, at, 1, 1, narrow ? 1 : 2);
    };
    row(3, m_pLabelIpAddr, tr("IP Address:"), m_pLineEditIpAddr, "m_pLineEditIpAddr", false);
    row(5, m_pLabelSubnetMask, tr("Subnet Mask:"), m_pLineEditSubnetMask, "m_pLineEditSubnetMask", false);
    row(6, m_pLabelGateway, tr("GateWay:"), m_pLineEditGateway, "m_pLineEditGateway", false);
    m_pCheckBox_IPv6 = new CorvaGUIToolkit::CCheckBox(content);
    m_pCheckBox_IPv6->setObjectName(QStringLiteral("m_pCheckBox_IPv6"));
    m_pCheckBox_IPv6->setText(tr("IPv6"));
    grid->addWidget(m_pCheckBox_IPv6, 7, 0);
    row(8, m_pLabelIPv6, tr("IP Address:"), lineEditIPv6, "lineEditIPv6", false);
    row(9, m_pLabelPrefixLength, tr("Subnet Prefix Length:"), lineEditSubnetPrefixLength, "lineEditSubnetPrefixLength",
        true);
    row(10, m_pLabelIPv6GateWay, tr("GateWay:"), lineEditIPv6GateWay, "lineEditIPv6GateWay", false);
    grid->addWidget(new QLabel(tr("Input Password to Modify Network Info:"), content), 11, 0, 1, 3);
    m_pLineEditModifyPwd = SizedEdit<CorvaGUIToolkit::CPasswordLineEdit>("m_pLineEditModifyPwd", content, 150, 180);
    m_pBtnModifyNetInfo = Button("m_pBtnModifyNetInfo", tr("Modify"), 160, content);
    grid->addWidget(m_pLineEditModifyPwd, 12, 0, 1, 2);
    grid->addWidget(m_pBtnModifyNetInfo, 12, 2);
    auto* line = new QFrame(content);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 13, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Comeback Default Password:"), content), 14, 0, 1, 2);
    m_pLineEditDefaultPwd = SizedEdit<CorvaGUIToolkit::CPasswordLineEdit>("m_pLineEditDefaultPwd", content, 150, 180);
    m_pBtnComeback = Button("m_pBtnComeback", tr("Comeback"), 180, content);
    grid->addWidget(m_pLineEditDefaultPwd, 15, 0, 1, 2);
    grid->addWidget(m_pBtnComeback, 15, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 16, 0);
    SetContentWnd(content);

    for (QLineEdit* field : {m_pLineEditIpAddr, m_pLineEditSubnetMask, m_pLineEditGateway})
        field->setValidator(new CorvaGUIToolkit::CRegExpValidator(CorvaGUIToolkit::CRegExpValidator::kIpv4Address, field));
    for (QLineEdit* field : {lineEditIPv6, lineEditIPv6GateWay})
        field->setValidator(new CorvaGUIToolkit::CRegExpValidator(CorvaGUIToolkit::CRegExpValidator::kIpv6Address, field));
    m_pLineEditPort->setMaxLength(5);
    m_pLineEditPort->setValidator(new CorvaGUIToolkit::CIntValidator(0, kMaxPort, m_pLineEditPort));
    m_pLineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    lineEditSubnetPrefixLength->setValidator(
        new CorvaGUIToolkit::CIntValidator(0, kMaxPrefix, lineEditSubnetPrefixLength));
    m_pLineEditModifyPwd->setMaxLength(16);
    m_pLineEditDefaultPwd->setMaxLength(32);

    connect(m_pBtnModifyNetInfo, &QPushButton::clicked, this, &CModifyChanNetPara::OnModifyNetPara);
    connect(m_pBtnComeback, &QPushButton::clicked, this, &CModifyChanNetPara::OnDefaultPassword);
    connect(m_pCheckBox_IPv4, &QCheckBox::stateChanged, this, &CModifyChanNetPara::OnEditIPv4);
    connect(m_pCheckBox_IPv6, &QCheckBox::stateChanged, this, &CModifyChanNetPara::OnEditIPv6);
}

void CModifyChanNetPara::SetIPv4Shown(bool shown)
{
    SetRowShown(shown, {m_pLabelIpAddr, m_pLineEditIpAddr, m_pLabelSubnetMask, m_pLineEditSubnetMask,
                        m_pLabelGateway, m_pLineEditGateway});
}

void CModifyChanNetPara::SetIPv6Shown(bool shown)
{
    SetRowShown(shown, {m_pLabelIPv6, lineEditIPv6, m_pLabelPrefixLength, lineEditSubnetPrefixLength,
                        m_pLabelIPv6GateWay, lineEditIPv6GateWay});
}

void CModifyChanNetPara::ShowInfo(const Corvane::tagDovraDeviceInfoV20& device)
{
    SetIPv6Shown(false);
    m_pCheckBox_IPv6->setText(tr("IPv6(Disable)"));
    m_pCheckBox_IPv4->setText(tr("IPv4(Enable)"));
    setFixedSize(kWidth, kHeightIPv4);
    const int versions = device.byIPVersion & 0x3;
    if (versions == 0x3 || versions == 0x1) {
        for (QLineEdit* field : {lineEditIPv6, lineEditSubnetPrefixLength, lineEditIPv6GateWay})
            field->setEnabled(versions == 0x3);
    } else {
        m_pCheckBox_IPv6->hide();
    }
    m_pCheckBox_IPv4->setChecked(true);
    lineEditIPv6->setText(Latin1(device.szIPv6Address));
    lineEditSubnetPrefixLength->setText(QString::number(device.byIPv6MaskLen));
    lineEditIPv6GateWay->setText(Latin1(device.szIPv6Gateway));
    m_pLineEditGateway->setText(Latin1(device.szIPv4Gateway));
    m_pLineEditIpAddr->setText(Latin1(device.szIPv4Address));
    m_pLineEditPort->setText(QString::number(device.dwPort));
    m_pLineEditSubnetMask->setText(Latin1(device.szIPv4SubnetMask));
    m_struDeviceInfo = device;
}

void CModifyChanNetPara::OnEditIPv4(int index)
{
    if (index == Qt::Unchecked) {
        m_pCheckBox_IPv4->setText(tr("IPv4(Disable)"));
    } else if (index == Qt::Checked) {
        m_pCheckBox_IPv4->setText(tr("IPv4(Enable)"));
        SetIPv4Shown(true);
    }
}

void CModifyChanNetPara::OnEditIPv6(int index)
{
    if (index != Qt::Checked && index != Qt::Unchecked)
        return;
    const bool shown = index == Qt::Checked;
    setFixedSize(kWidth, shown ? kHeightIPv6 : kHeightIPv4);
    m_pCheckBox_IPv6->setText(shown ? tr("IPv6(Enable)") : tr("IPv6(Disable)"));
    SetIPv6Shown(shown);
}

bool CModifyChanNetPara::Refuse(QLineEdit* field, const QString& message)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, field->height())), message, nullptr);
    return false;
}

bool CModifyChanNetPara::CheckAddress(QLineEdit* field, bool ipv6, const QString& empty, const QString& wrong,
                                      bool gateway)
{
    const QString text = field->text().trimmed();
    const QStringList unset = ipv6 ? QStringList{QStringLiteral("::"), QStringLiteral("0:0:0:0:0:0:0:0")}
                                   : QStringList{QStringLiteral("0.0.0.0")};
    if (gateway && unset.contains(text))
        return true;
    if (text.isEmpty())
        return Refuse(field, empty);
    const bool valid = ipv6 ? CorvaGUIToolkit::ParseIpv6(text) : CorvaGUIToolkit::ParseIp4(text);
    return valid || Refuse(field, wrong);
}

void CModifyChanNetPara::OnModifyNetPara()
{
    tagDovraDeviceNetParam param{};
    if (m_pCheckBox_IPv4->isChecked()) {
        const QString mask = m_pLineEditSubnetMask->text().trimmed();
        if (!CheckAddress(m_pLineEditIpAddr, false, tr("IP address cannot be empty."), tr("IP Address not correct."),
                          false))
            return;
        if (mask.isEmpty() && !Refuse(m_pLineEditSubnetMask, tr("Subnet mask cannot be empty.")))
            return;
        if (!CorvaGUIToolkit::IsNetMask(mask) && !Refuse(m_pLineEditSubnetMask, tr("Subnet Mask not correct.")))
            return;
        if (!CheckAddress(m_pLineEditGateway, false, tr("Default gateway cannot be empty."),
                          tr("Default gateway is not correct."), true))
            return;
        PutField(param.szIPv4Address, m_pLineEditIpAddr->text().trimmed());
        PutField(param.szIPv4SubnetMask, mask);
        PutField(param.szIPv4Gateway, m_pLineEditGateway->text().trimmed());
    }
    const uint port = m_pLineEditPort->text().trimmed().toUInt();
    if ((port < kMinPort || port > kMaxPort) && !Refuse(m_pLineEditPort, tr("Device port ranges from 2000 to 65535.")))
        return;
    param.wPort = static_cast<std::uint16_t>(port);
    const QString password = m_pLineEditModifyPwd->text().trimmed();
    if (password.isEmpty() && !Refuse(m_pLineEditModifyPwd, tr("Password cannot be empty.")))
        return;
    if (lineEditIPv6->isVisible() && lineEditIPv6->isEnabled() && m_pCheckBox_IPv6->isChecked()) {
        if (!CheckAddress(lineEditIPv6, true, tr("IPv6 Address cannot be empty."), tr("IPv6 Address is not correct."),
                          false))
            return;
        const uint prefix = lineEditSubnetPrefixLength->text().trimmed().toUInt();
        if (prefix > kMaxPrefix && !Refuse(lineEditSubnetPrefixLength, tr("Subnet prefix length is not correct.")))
            return;
        if (!CheckAddress(lineEditIPv6GateWay, true, tr("IPv6 Gateway cannot be empty."),
                          tr("IPv6 Gateway is not correct."), true))
            return;
        PutField(param.szIPv6Address, lineEditIPv6->text().trimmed());
        PutField(param.szIPv6Gateway, lineEditIPv6GateWay->text().trimmed());
        param.byIPv6MaskLen = static_cast<std::uint8_t>(prefix);
    }
    std::uint8_t result[kResultSize] = {};
    if (DOVRA_ModifyDeviceNetParam_V40(m_struDeviceInfo.szMAC, CorvaGUIToolkit::ConvertFromUnicode(password).c_str(),
                                       &param, result, kResultSize) == 1) {
        m_struDeviceInfo.dwPort = param.wPort;
        KeepField(m_struDeviceInfo.szIPv4Address, param.szIPv4Address);
        KeepField(m_struDeviceInfo.szIPv4SubnetMask, param.szIPv4SubnetMask);
        KeepField(m_struDeviceInfo.szIPv4Gateway, param.szIPv4Gateway);
        m_bChanged = true;
        Notices()->ShowInformationAtScreenRightBottom(tr("Modify network parameter succeed."), this, false, false,
                                                      false);
        return;
    }
    const std::uint32_t error = DOVRA_GetLastError();
    QString detail;
    if (error == DOVRA_ERROR_DEVICE_LOCKED)
        detail = tr("The device is locked. Please try again after %1 min").arg(result[1]);
    else if (error == DOVRA_ERROR_WRONG_PASSWORD)
        detail = tr("Incorrect password. You still have %1 chances. Please try again.").arg(result[0]);
    Notices()->ShowInfoAtRightBottomANDAddEvent(
        tr("Modify network parameter failed!") + QStringLiteral("%1(%2)").arg(detail).arg(error), this);
}

void CModifyChanNetPara::OnDefaultPassword()
{
    const QString code = m_pLineEditDefaultPwd->text().trimmed();
    if (code.isEmpty()) {
        Refuse(m_pLineEditDefaultPwd, tr("Password cannot be empty."));
        return;
    }
    const bool restored = DOVRA_ResetDefaultPasswd(Corvane::SerialNumberOf(m_struDeviceInfo).c_str(),
                                                   CorvaGUIToolkit::ConvertFromUnicode(code).c_str()) == 1;
    Notices()->ShowInformationAtScreenRightBottom(
        restored ? tr("Restore default password succeed.") : tr("Restore default password failed!"), this, false, false,
        false);
}
