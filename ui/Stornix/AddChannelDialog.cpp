#include "ui/Stornix/AddChannelDialog.h"

#include <iterator>

#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_AddChannelWidget.h"
#include "ui_ModifyChannelWidget.h"
#include "ui/Stornix/AddressRange.h"
#include "ui/Stornix/DOVRAItemModel.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/DovraFeed.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/LoginDevThread.h"
#include "ui/Stornix/ModifyChanNetPara.h"
#include "ui/Stornix/ServerChannel.h"
#include "ui/Stornix/ShowChanList.h"

namespace add_channel_dialog {

constexpr int kModeOnline = 0;
constexpr int kModeAddress = 1;
constexpr int kModeRange = 2;
constexpr int kModeIPServer = 3;
constexpr int kModeDynrel = 4;
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
constexpr std::uint16_t kIPServerPort = 7071;
constexpr std::uint16_t kDynrelPort = 80;
constexpr int kHeaderAlignment = 0x81;
constexpr int kHeaderCheckRole = 386;
// Wide enough for a whole address, serial number and header each.
constexpr int kDovraColumnWidths[] = {50, 115, 75, 130, 45, 130, 80};
const char kPasswordKey[] = "Device/Password";
// The services mode 4 starts from, by the client's version type (0 and 1).
const char kOnlineServiceAddress[] = "online.dynrel.net";
const char kDynrelServiceAddress[] = "www.dynrel.net";

QString DefaultServiceAddress()
{
    switch (CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType()) {
    case 0:
        return QString::fromLatin1(kOnlineServiceAddress);
    case 1:
        return QString::fromLatin1(kDynrelServiceAddress);
    default:
        return QString();
    }
}

bool IsIpAddress(const QString& text)
{
    return CorvaGUIToolkit::ParseIp4(text) || CorvaGUIToolkit::ParseIpv6(text);
}

QStandardItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// A text rule of at most limit characters in place of the field's last one.
void SetTextLimit(QLineEdit* field, int limit)
{
    const QValidator* previous = field->validator();
    field->setValidator(new CorvaGUIToolkit::CRegExpValidator(limit, field));
    if (previous && previous->parent() == field)
        delete previous;
}

void SetPortRule(QLineEdit* field, QObject* owner, const QString& tip)
{
    field->setMaxLength(5);
    field->setValidator(new CorvaGUIToolkit::CIntValidator(0, kMaxPort, owner));
    field->setToolTip(tip);
}

void SetShown(bool shown, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

std::uint16_t PortOf(const QString& text)
{
    return text.trimmed().toUShort();  // 0 when no 16-bit number
}

bool IsChecked(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

}  // namespace add_channel_dialog

using namespace add_channel_dialog;

CAddChannelDialog::CAddChannelDialog(QWidget* parent, bool bModify)
    : CBaseDialogWithBottom(parent), m_passwordScope(QString::fromLatin1(kPasswordKey))
{
    setObjectName(QStringLiteral("CAddChannelDialog"));
    SetCloseBtnVisible(true);
    if (bModify)
        BuildModifyForm();
    else
        BuildAddForm();
}

CAddChannelDialog::~CAddChannelDialog()
{
    // Discovery stops before the table and models it fills go.
    delete m_pDovraFeed;
    delete m_pChanModel;
}

int CAddChannelDialog::exec()
{
    // The host points at its record after construction; the discovery rows are marked against it.
    if (m_pDovraFeed)
        m_pDovraFeed->SetIpParaCfg(m_pIpParaCfg);
    return CBaseDialogWithBottom::exec();
}

void CAddChannelDialog::BuildAddForm()
{
    m_pAddUi = std::make_unique<Ui_AddChannelWidgetClass>();
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(750, 650);
    for (QAbstractButton* button : ui.m_pModeGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &CAddChannelDialog::OnAddModeChanged);
    SetPortRule(ui.m_pPortLEdit, this, tr("Port No. ranges from 2000 to 65535."));
    SetTextLimit(ui.m_pIpLEdit, 64);
    SetTextLimit(ui.m_pEndIpLEdit, 64);
    SetTextLimit(ui.m_pLineEditSerial, 48);
    SetTextLimit(ui.m_pLineEditDevName, 32);
    SetTextLimit(ui.m_pUserNameLEdit, 32);
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pPasswordLEdit->setText(
        CorvaGUIToolkit::CTemporaryDataManager::Instance()->GetValue(QString::fromLatin1(kPasswordKey)).toString());
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddChannel()));

    m_pChanModel = new QStandardItemModel(0, 4);
    const QStringList headers = {tr("Index"), tr("IP"), tr("Device Channel No."), tr("Online Status")};
    for (int column = 0; column < headers.size(); ++column) {
        m_pChanModel->setHeaderData(column, Qt::Horizontal, headers[column]);
        m_pChanModel->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    m_pChanModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pChanModel->setHeaderData(0, Qt::Horizontal, true, kHeaderCheckRole);

    InitDOVRA();
    ui.m_pRadioBtnOnline->setChecked(true);
    OnAddModeChanged();
}

void CAddChannelDialog::InitDOVRA()
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    m_pDovraFeed = new Corvane::CDovraFeed;
    SetTextLimit(ui.m_pLineEditUserName, 32);
    ui.m_pLineEditPsw->setMaxLength(16);
    ui.m_pDOVRATable->setModel(m_pDovraFeed->ProxyModel());
    // The rows open in number order, by their number key rather than its text.
    m_pDovraFeed->OnSortDovraTable(0);
    ui.m_pDOVRATable->sortByColumn(0, Qt::AscendingOrder);
    ui.m_pDOVRATable->setSortingEnabled(true);
    for (int column = 0; column < int(std::size(kDovraColumnWidths)); ++column)
        ui.m_pDOVRATable->header()->resizeSection(column, kDovraColumnWidths[column]);
    connect(ui.m_pDOVRATable->header(), &QHeaderView::sectionClicked, m_pDovraFeed,
            &Corvane::CDovraFeed::OnSortDovraTable);
    // Without discovery the page stays empty and its buttons do nothing.
    if (!m_pDovraFeed->InitDOVRA())
        return;
    connect(m_pDovraFeed, &Corvane::CDovraFeed::SignalTotalChannels, this, &CAddChannelDialog::OnTotalChannels);
    connect(ui.m_pBtnModifyNetInfo, &QPushButton::clicked, this, &CAddChannelDialog::OnModifyNetInfo);
    connect(ui.m_pBtnRefreshDOVRA, &QPushButton::clicked, m_pDovraFeed, &Corvane::CDovraFeed::OnRefreshDOVRA);
}

void CAddChannelDialog::OnTotalChannels(int rows)
{
    m_pAddUi->m_pLabelTotalDev->setText(tr("Total Channels:") + QLatin1Char(' ') + QString::number(rows));
}

void CAddChannelDialog::OnAddModeChanged()
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const int previous = m_iAddMode;
    for (QLineEdit* field : {ui.m_pIpLEdit, ui.m_pLineEditDevName, ui.m_pLineEditSerial, ui.m_pEndIpLEdit})
        field->clear();
    if (ui.m_pRadioBtnIP->isChecked()) {
        m_iAddMode = kModeAddress;
        ui.m_pLabelIP->setText(tr("Address:"));
        ui.m_pPortLEdit->setText(QStringLiteral("8000"));
    } else if (ui.m_pRadioBtnIPRegion->isChecked()) {
        m_iAddMode = kModeRange;
        ui.m_pLabelIP->setText(tr("Start IP:"));
        ui.m_pPortLEdit->setText(QStringLiteral("8000"));
    } else if (ui.m_pRadioBtnIPServer->isChecked()) {
        m_iAddMode = kModeIPServer;
        ui.m_pLineEditDevName->setToolTip(tr("Require only device Name or device serial."));
        ui.m_pLabelDevName->setText(tr("Device Name:"));
    } else if (ui.m_pRadioBtnEasyDDNS->isChecked()) {
        m_iAddMode = kModeDynrel;
        ui.m_pIpLEdit->setText(DefaultServiceAddress());
        ui.m_pLineEditDevName->setToolTip(QString());
        ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
    } else if (ui.m_pRadioBtnOnline->isChecked()) {
        // The discovery page keeps its table and the manual page its rows.
        m_iAddMode = kModeOnline;
        ui.m_pStackedWidget->setCurrentIndex(1);
        ui.m_pLineEditUserName->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_pChanModel->removeRows(0, m_pChanModel->rowCount());
    if (previous == kModeOnline && m_iAddMode != kModeOnline)
        ui.m_pStackedWidget->setCurrentIndex(0);
    ShowManualRows();
    if (m_iAddMode == kModeDynrel)
        ui.m_pLineEditDevName->setFocus(Qt::OtherFocusReason);
    else
        ui.m_pIpLEdit->setFocus(Qt::OtherFocusReason);
}

void CAddChannelDialog::ShowManualRows()
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const bool serverBased = m_iAddMode == kModeIPServer || m_iAddMode == kModeDynrel;
    SetShown(!serverBased, {ui.labelPort, ui.m_pPortLEdit});
    SetShown(serverBased, {ui.m_pLabelDevName, ui.m_pLineEditDevName});
    SetShown(m_iAddMode == kModeIPServer, {ui.m_pLabelSerial, ui.m_pLineEditSerial});
    SetShown(m_iAddMode == kModeRange, {ui.m_pLabelEndIP, ui.m_pEndIpLEdit});
    if (serverBased)
        ui.m_pLabelIP->setText(tr("Server Address:"));
    else
        ui.labelPort->setText(tr("Port:"));
}

void CAddChannelDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // The form that was built decides: a modify dialog has no add form to confirm.
        if (m_pModifyUi)
            OnModifyChannel();
        else
            OnAddChannel();
        return;
    default:
        CBaseDialogWithBottom::keyPressEvent(event);
    }
}

bool CAddChannelDialog::Refuse(QLineEdit* field, const QString& message)
{
    field->setFocus(Qt::OtherFocusReason);
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message, nullptr);
    return false;
}

bool CAddChannelDialog::CheckAccount(QLineEdit* userField, QLineEdit* passwordField, const QString& password)
{
    const QString user = userField->text().trimmed();
    const QChar apostrophe = QLatin1Char('\'');
    if (user.isEmpty())
        return Refuse(userField, tr("User name cannot be empty."));
    if (user.contains(apostrophe))
        return Refuse(userField, tr("User name cannot contain the following symbol (')."));
    if (password.contains(apostrophe))
        return Refuse(passwordField, tr("Password cannot contain the following symbol (')."));
    return true;
}

void CAddChannelDialog::Notice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

bool CAddChannelDialog::CheckManualFields()
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const QString address = ui.m_pIpLEdit->text().trimmed();
    if (address.isEmpty())
        return Refuse(ui.m_pIpLEdit, tr("Address cannot be empty."));
    if (m_iAddMode == kModeIPServer && !CorvaGUIToolkit::ParseIp4(address))
        return Refuse(ui.m_pIpLEdit, tr("IP Address not correct."));
    if ((m_iAddMode == kModeAddress || m_iAddMode == kModeRange) && PortOf(ui.m_pPortLEdit->text()) < kMinPort)
        return Refuse(ui.m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
    if (!CheckAccount(ui.m_pUserNameLEdit, ui.m_pPasswordLEdit, ui.m_pPasswordLEdit->text()))
        return false;
    if (m_iAddMode == kModeDynrel && ui.m_pLineEditDevName->text().trimmed().isEmpty())
        return Refuse(ui.m_pLineEditDevName, tr("Device Name cannot be empty."));
    if (m_iAddMode == kModeIPServer && ui.m_pLineEditDevName->text().trimmed().isEmpty() &&
        ui.m_pLineEditSerial->text().trimmed().isEmpty()) {
        return Refuse(ui.m_pLineEditSerial, tr("Device Name and Serial cannot be both empty."));
    }
    return true;
}

void CAddChannelDialog::OnAddChannel()
{
    if (!m_pAddUi)
        return;
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    m_listAddChannel.clear();
    if (ui.m_pStackedWidget->currentIndex() == 1) {
        if (TakeDiscoveredChannels())
            AcceptChosen(ui.m_pLineEditPsw->text().trimmed());
        return;
    }
    if (!GetChannelList())
        return;
    if (m_listDevChannel.isEmpty()) {
        Notice(tr("The selected channels are already existed."));
        return;
    }
    if (m_listDevChannel.size() == 1)
        m_listAddChannel = m_listDevChannel;
    else if (!ShowChannelList())
        return;
    AcceptChosen(ui.m_pPasswordLEdit->text());
}

void CAddChannelDialog::AcceptChosen(const QString& password)
{
    m_passwordScope.Set(password);
    accept();
}

bool CAddChannelDialog::TakeDiscoveredChannels()
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const QString user = ui.m_pLineEditUserName->text().trimmed();
    const QString password = ui.m_pLineEditPsw->text().trimmed();
    if (!CheckAccount(ui.m_pLineEditUserName, ui.m_pLineEditPsw, password))
        return false;
    const QSortFilterProxyModel* table = m_pDovraFeed->ProxyModel();
    bool tickedAdded = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!IsChecked(table->index(row, 0)))
            continue;
        if (table->index(row, 7).data(Qt::UserRole).toBool()) {
            tickedAdded = true;
            continue;
        }
        const QString ipv6 = table->index(row, 2).data().toString();
        const QString address =
            ui.checkBoxIPv6First->isChecked() && !ipv6.isEmpty() ? ipv6 : table->index(row, 1).data().toString();
        m_listAddChannel << StornixTable::MakeDirectChannel(address, PortOf(table->index(row, 4).data().toString()),
                                                            user, password, table->index(row, 5).data().toInt());
    }
    if (!m_listAddChannel.isEmpty())
        return true;
    Notice(tickedAdded ? tr("The selected channels are already existed.") : tr("Please select channel first!"));
    return false;
}

bool CAddChannelDialog::GetChannelList()
{
    if (!CheckManualFields())
        return false;
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const QString address = ui.m_pIpLEdit->text().trimmed();
    const QString user = ui.m_pUserNameLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    const std::uint16_t port = PortOf(ui.m_pPortLEdit->text());
    if (m_iAddMode == kModeRange)
        return AddChanByIpRegion(address, user, password, port);
    if (!m_pIpParaCfg) {
        Notice(tr("Get Stornix Configuration information failed."));
        return false;
    }
    m_pChanModel->removeRows(0, m_pChanModel->rowCount());
    m_listDevChannel.clear();

    tagAddDevChannelInfo record;
    QString loginAddress;
    if (m_iAddMode == kModeAddress) {
        record = StornixTable::MakeDirectChannel(address, port, user, password, -1);
        loginAddress = IsIpAddress(address) ? address
                                            : CorvaGUIToolkit::ConvertToUnicode(StornixTable::NumericAddress(
                                                  CorvaGUIToolkit::ConvertFromUnicode(address)));
    } else {
        const int mode = m_iAddMode == kModeDynrel ? kAddModeDynrel : kAddModeIPServer;
        record = StornixTable::MakeServerChannel(mode, address, ui.m_pLineEditDevName->text().trimmed(),
                                                 ui.m_pLineEditSerial->text().trimmed(), port, user, password);
        StornixTable::ResolveThroughServer(record);
        loginAddress = CorvaGUIToolkit::ConvertToUnicode(record.address);
    }
    // A name that resolves to nothing, or a server that knows no such device, is a failed login.
    const StornixTable::DeviceLoginResult device =
        loginAddress.isEmpty() ? StornixTable::DeviceLoginResult{}
                               : StornixTable::ReadDeviceChannels(loginAddress, record.port, user, password);
    if (!device.loggedIn) {
        record.deviceChannel = 1;
        if (HasAdded(record)) {
            Notice(tr("The selected channels are already existed."));
            return false;
        }
        InsertChannelItem(address, 1, false);
        m_listDevChannel << record;
        return true;
    }
    if (device.deviceType == NVX_DEVICE_TYPE_PC_RECORDER) {
        Notice(tr("The device type is not supported."));
        return false;
    }
    const QString shown = CorvaGUIToolkit::ConvertToUnicode(record.address);
    for (const StornixTable::DeviceChannel& channel : device.channels) {
        tagAddDevChannelInfo candidate = record;
        candidate.deviceChannel = channel.number;
        if (HasAdded(candidate))
            continue;
        InsertChannelItem(shown, channel.number, channel.online);
        m_listDevChannel << candidate;
    }
    return true;
}

bool CAddChannelDialog::AddChanByIpRegion(const QString& startIp, const QString& user, const QString& password,
                                          unsigned int port)
{
    Ui_AddChannelWidgetClass& ui = *m_pAddUi;
    const StornixTable::AddressRange range = StornixTable::ExpandAddressRange(startIp, ui.m_pEndIpLEdit->text());
    using Refusal = StornixTable::AddressRange::Refusal;
    switch (range.refusal) {
    case Refusal::Start:
        return Refuse(ui.m_pIpLEdit, tr("IP Address is not correct."));
    case Refusal::Mixed:
        return false;
    case Refusal::End:
        ui.m_pEndIpLEdit->setText(range.end);
        return Refuse(ui.m_pEndIpLEdit, tr("IP Address is not correct."));
    case Refusal::None:
        ui.m_pEndIpLEdit->setText(range.end);
        break;
    }
    m_pChanModel->removeRows(0, m_pChanModel->rowCount());
    m_listDevChannel.clear();

    CLoginDevThread thread(m_pChanModel, range.addresses, user, password, port);
    connect(&thread, &CLoginDevThread::SignalLoginEnd, this, &CAddChannelDialog::OnLoginEnd);
    CorvaGUIToolkit::CChaseDialog wait(this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Getting Channel List..."),
                                       true);
    connect(&thread, &CLoginDevThread::SignalOver, &wait, &CorvaGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    connect(&wait, &CorvaGUIToolkit::CChaseDialog::SignalCancel, &thread, &CLoginDevThread::OnStopThread);
    bool cancelled = false;
    connect(&wait, &CorvaGUIToolkit::CChaseDialog::SignalCancel, this, [&cancelled] { cancelled = true; });
    m_bAwaitLogin = true;
    thread.start();
    const int result = wait.exec();
    m_bAwaitLogin = false;
    if (!cancelled && result == QDialog::Accepted)
        return true;
    // What the run gathered before the cancel is dropped with its rows.
    disconnect(&thread, &CLoginDevThread::SignalLoginEnd, this, &CAddChannelDialog::OnLoginEnd);
    m_listDevChannel.clear();
    m_pChanModel->removeRows(0, m_pChanModel->rowCount());
    return false;
}

void CAddChannelDialog::OnLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& channels)
{
    if (m_bAwaitLogin)
        m_listDevChannel = channels;
}

bool CAddChannelDialog::ShowChannelList()
{
    CShowChanList picker(m_pChanModel, this);
    if (picker.exec() != QDialog::Accepted)
        return false;
    for (const QModelIndex& index : picker.m_listSelIndex) {
        if (index.row() >= 0 && index.row() < m_listDevChannel.size())
            m_listAddChannel << m_listDevChannel[index.row()];
    }
    return true;
}

bool CAddChannelDialog::HasAdded(const tagAddDevChannelInfo& channel) const
{
    return m_pIpParaCfg && StornixTable::HasAdded(*m_pIpParaCfg, channel);
}

void CAddChannelDialog::InsertChannelItem(const QString& address, int channel, bool online)
{
    QStandardItem* number = ReadOnlyItem(QString::number(m_pChanModel->rowCount() + 1));
    number->setCheckable(true);
    m_pChanModel->appendRow({number, ReadOnlyItem(address), ReadOnlyItem(QString::number(channel)),
                             ReadOnlyItem(online ? tr("Online") : tr("Offline"))});
}

void CAddChannelDialog::OnModifyNetInfo()
{
    const QSortFilterProxyModel* table = m_pDovraFeed->ProxyModel();
    int checked = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!IsChecked(table->index(row, 0)))
            continue;
        if (checked >= 0) {
            Notice(tr("Please select only one channel."));
            return;
        }
        checked = row;
    }
    if (checked < 0) {
        Notice(tr("Please select a channel."));
        return;
    }
    const std::string serial = CorvaGUIToolkit::ConvertFromUnicode(table->index(checked, 3).data().toString());
    for (const Corvane::tagDovraDeviceInfoV20& device : m_pDovraFeed->Devices()) {
        if (serial != Corvane::SerialNumberOf(device))
            continue;
        CModifyChanNetPara dialog(this);
        dialog.ShowInfo(device);
        dialog.exec();
        // The dialog has no confirm button: a change the device took shows however it was closed.
        if (dialog.m_bChanged)
            m_pDovraFeed->OnDeviceUpdate(dialog.m_struDeviceInfo);
        return;
    }
}

std::optional<QList<tagAddDevChannelInfo>> ChooseChannelsToAdd(QWidget* page, tagNVX_IPPARACFG_V40* config)
{
    CAddChannelDialog dialog(page, false);
    dialog.SetTitle(CAddChannelDialog::tr("Add Camera"));
    dialog.SetConfirmBtnText(CAddChannelDialog::tr("Add"));
    dialog.m_pIpParaCfg = config;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.m_listAddChannel;
}

void CAddChannelDialog::BuildModifyForm()
{
    m_pModifyUi = std::make_unique<Ui_ModifyChannelWidgetClass>();
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    ui.setupUi(GetSetUpUiWidget());
    SetPortRule(ui.m_pPortLEdit, this, tr("Port No. ranges from 2000 to 65535."));
    SetTextLimit(ui.m_pIpLEdit, 64);
    SetTextLimit(ui.m_pUserNameLEdit, 32);
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pLineEditDevChanNo->setValidator(new CorvaGUIToolkit::CIntValidator(1, 64, this));
    ui.m_pLineEditDevChanNo->setToolTip(tr("Device channel No. ranges from 1 to 64."));
    ui.m_pComboxDevID->addItem(tr("Device Name"));
    ui.m_pComboxDevID->addItem(tr("Device Serial No."));
    connect(ui.m_pCheckDNS, &QCheckBox::clicked, this,
            [&ui](bool checked) { SetShown(checked, {ui.m_pLabelDevName, ui.m_pLineEditDevName}); });
    connect(ui.m_pCheckDNS, &QCheckBox::stateChanged, this, &CAddChannelDialog::OnDomainStateChanged);
    connect(ui.m_pRadioBtnIPServer, &QRadioButton::clicked, this, &CAddChannelDialog::OnPrivateDomainChanged);
    connect(ui.m_pRadioBtnEZDDNS, &QRadioButton::clicked, this, &CAddChannelDialog::OnPrivateDomainChanged);
    connect(ui.m_pComboxDevID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddChannelDialog::OnIPServerIDChanged);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnModifyChannel()));
    OnDomainStateChanged();
}

bool CAddChannelDialog::IsIPServerChosen() const
{
    return m_pModifyUi->m_pRadioBtnIPServer->isChecked();
}

void CAddChannelDialog::SetModChannel(unsigned int slot)
{
    if (!m_pIpParaCfg || !m_pModifyUi)
        return;
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    m_iModChannel = static_cast<int>(slot);
    m_struOldChannel = StornixTable::LoadChannel(*m_pIpParaCfg, m_iModChannel);
    const StornixTable::LoadedChannel& old = m_struOldChannel;
    const auto text = [](const std::string& value) { return CorvaGUIToolkit::ConvertToUnicode(value); };
    if (old.streamType == NVX_STREAM_IPSERVER || old.streamType == NVX_STREAM_DDNS) {
        ui.m_pCheckDNS->setChecked(true);
        ui.labelIP_DNS->setText(tr("Server Address:"));
        SetShown(true, {ui.m_pLabelDevName, ui.m_pLineEditDevName});
        if (old.streamType == NVX_STREAM_DDNS) {
            SetShown(false, {ui.m_pLabelDevID, ui.m_pComboxDevID});
            m_strDDNSServerAddr = text(old.domain);
            m_strDDNSDomain = text(old.deviceName);
            ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
            ui.m_pLineEditDevName->setText(m_strDDNSDomain);
            ui.m_pRadioBtnEZDDNS->setChecked(true);
        } else {
            SetShown(true, {ui.m_pLabelDevID, ui.m_pComboxDevID});
            ui.m_pComboxDevID->setCurrentIndex(1);
            ui.m_pLabelDevName->setText(tr("Device Serial No.:"));
            m_strIPServerSerial = text(old.serialNumber);
            m_strIPServerName = text(old.deviceName);
            m_strIPServerAddr = text(old.address);
            ui.m_pLineEditDevName->setText(m_strIPServerSerial);
            ui.m_pLineEditDevName->setCursorPosition(0);
            ui.m_pRadioBtnIPServer->setChecked(true);
            if (m_strIPServerSerial.isEmpty() && !m_strIPServerName.isEmpty())
                ui.m_pComboxDevID->setCurrentIndex(0);
        }
    } else {
        ui.m_pCheckDNS->setChecked(false);
        m_strDirectAddr = text(old.domain.empty() ? old.address : old.domain);
    }
    if (!old.domain.empty() || !old.address.empty())
        ui.m_pIpLEdit->setText(text(old.domain.empty() ? old.address : old.domain));
    ui.m_pUserNameLEdit->setText(text(old.userName));
    ui.m_pPasswordLEdit->setText(text(old.password));
    ui.m_pPortLEdit->setText(QString::number(old.port));
    ui.m_pLineEditDevChanNo->setText(QString::number(old.channel));
}

void CAddChannelDialog::OnDomainStateChanged()
{
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    if (!ui.m_pCheckDNS->isChecked()) {
        SetShown(true, {ui.m_pLabelPort, ui.m_pPortLEdit});
        ui.labelIP_DNS->setText(tr("Address:"));
        ui.m_pLabelPort->setText(tr("Port:"));
        SetShown(false, {ui.m_pProTypeLabel, ui.m_pRadioBtnIPServer, ui.m_pRadioBtnEZDDNS, ui.m_pLabelDevName,
                         ui.m_pLineEditDevName, ui.m_pLabelDevID, ui.m_pComboxDevID});
        ui.m_pIpLEdit->setText(m_strDirectAddr);
        ui.m_pPortLEdit->setText(QStringLiteral("8000"));
        setFixedSize(355, 315);
        return;
    }
    SetShown(true, {ui.m_pProTypeLabel, ui.m_pRadioBtnIPServer, ui.m_pRadioBtnEZDDNS, ui.m_pLabelDevName,
                    ui.m_pLineEditDevName});
    ui.m_pIpLEdit->setText(m_strIPServerAddr);
    if (IsIPServerChosen()) {
        const bool bySerial = ui.m_pComboxDevID->currentIndex() == 1;
        ui.m_pLabelDevName->setText(bySerial ? tr("Device Serial No.:") : tr("Device Name:"));
        SetTextLimit(ui.m_pLineEditDevName, bySerial ? 48 : 32);
        SetShown(true, {ui.m_pLabelDevID, ui.m_pComboxDevID});
    } else {
        const QString service = m_strDDNSServerAddr.isEmpty() ? DefaultServiceAddress() : m_strDDNSServerAddr;
        if (!service.isEmpty())
            ui.m_pIpLEdit->setText(service);
        ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
        SetTextLimit(ui.m_pLineEditDevName, 32);
        ui.m_pRadioBtnEZDDNS->setChecked(true);
        SetShown(false, {ui.m_pLabelDevID, ui.m_pComboxDevID});
    }
    ui.labelIP_DNS->setText(tr("Server Address:"));
    SetShown(false, {ui.m_pLabelPort, ui.m_pPortLEdit});
    setFixedSize(355, 370);
}

void CAddChannelDialog::OnPrivateDomainChanged()
{
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    for (QLineEdit* field : {ui.m_pIpLEdit, ui.m_pPortLEdit, ui.m_pLineEditDevName})
        field->clear();
    SetShown(false, {ui.m_pLabelPort, ui.m_pPortLEdit});
    if (IsIPServerChosen()) {
        ui.m_pIpLEdit->setText(m_strIPServerAddr);
        SetShown(true, {ui.m_pLabelDevID, ui.m_pComboxDevID});
        SetIdentifierField(ui.m_pComboxDevID->currentIndex());
        return;
    }
    SetShown(false, {ui.m_pLabelDevID, ui.m_pComboxDevID});
    ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
    SetTextLimit(ui.m_pLineEditDevName, 32);
    ui.m_pLineEditDevName->setText(m_strDDNSDomain);
    ui.m_pIpLEdit->setText(DefaultServiceAddress());
}

void CAddChannelDialog::OnIPServerIDChanged(int index)
{
    // What the field showed belonged to the other identifier.
    const QString shown = m_pModifyUi->m_pLineEditDevName->text().trimmed();
    if (index == 1)
        m_strIPServerName = shown;
    else
        m_strIPServerSerial = shown;
    SetIdentifierField(index);
}

void CAddChannelDialog::SetIdentifierField(int index)
{
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    if (index == 1) {
        ui.m_pLabelDevName->setText(tr("Device Serial No.:"));
        SetTextLimit(ui.m_pLineEditDevName, 48);
        ui.m_pLineEditDevName->setText(m_strIPServerSerial);
        ui.m_pLineEditDevName->setCursorPosition(0);
    } else {
        ui.m_pLabelDevName->setText(tr("Device Name:"));
        SetTextLimit(ui.m_pLineEditDevName, 32);
        ui.m_pLineEditDevName->setText(m_strIPServerName);
    }
}

bool CAddChannelDialog::CheckModifyFields()
{
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    const bool isPrivate = ui.m_pCheckDNS->isChecked();
    const QString address = ui.m_pIpLEdit->text().trimmed();
    const int port = ui.m_pPortLEdit->text().trimmed().toInt();
    const int channel = ui.m_pLineEditDevChanNo->text().trimmed().toInt();
    const bool noIdentifier = ui.m_pLineEditDevName->text().trimmed().isEmpty();
    if (address.isEmpty())
        return Refuse(ui.m_pIpLEdit, tr("Address cannot be empty."));
    if (!CheckAccount(ui.m_pUserNameLEdit, ui.m_pPasswordLEdit, ui.m_pPasswordLEdit->text()))
        return false;
    if (!isPrivate && (port < kMinPort || port > kMaxPort))
        return Refuse(ui.m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
    if (channel < 1 || channel > 64)
        return Refuse(ui.m_pLineEditDevChanNo, tr("Device channel No. ranges from 1 to 64."));
    if (!isPrivate)
        return true;
    if (IsIPServerChosen()) {
        if (!CorvaGUIToolkit::ParseIp4(address))
            return Refuse(ui.m_pIpLEdit, tr("IP Address not correct."));
        if (noIdentifier) {
            return Refuse(ui.m_pLineEditDevName, ui.m_pComboxDevID->currentIndex() == 1
                                                     ? tr("Device serial No cannot be empty.")
                                                     : tr("Device name cannot be empty."));
        }
        return true;
    }
    return !noIdentifier || Refuse(ui.m_pLineEditDevName, tr("Device domain name cannot be empty."));
}

void CAddChannelDialog::OnModifyChannel()
{
    if (!m_pModifyUi)
        return;
    Ui_ModifyChannelWidgetClass& ui = *m_pModifyUi;
    m_bModified = false;
    if (!CheckModifyFields())
        return;
    const auto local = [](const QString& text) { return CorvaGUIToolkit::ConvertFromUnicode(text); };
    StornixTable::ChannelEdit edit;
    const bool isPrivate = ui.m_pCheckDNS->isChecked();
    edit.address = local(ui.m_pIpLEdit->text().trimmed());
    edit.userName = local(ui.m_pUserNameLEdit->text().trimmed());
    edit.password = local(ui.m_pPasswordLEdit->text());
    edit.channel = ui.m_pLineEditDevChanNo->text().trimmed().toInt();
    if (isPrivate) {
        edit.streamType = IsIPServerChosen() ? NVX_STREAM_IPSERVER : NVX_STREAM_DDNS;
        edit.port = IsIPServerChosen() ? kIPServerPort : kDynrelPort;
        edit.bySerial = IsIPServerChosen() && ui.m_pComboxDevID->currentIndex() == 1;
        edit.identifier = local(ui.m_pLineEditDevName->text().trimmed());
    } else {
        edit.port = ui.m_pPortLEdit->text().trimmed().toInt();
    }
    if (!StornixTable::IsChannelChanged(m_struOldChannel, edit)) {
        accept();
        return;
    }
    if (!m_pIpParaCfg) {
        m_bModified = true;
        accept();
        return;
    }
    switch (StornixTable::ModifyChannel(*m_pIpParaCfg, m_iModChannel, m_struOldChannel, edit)) {
    case StornixTable::ModifyOutcome::Duplicate:
        Notice(tr("The channel of this device is already existed."), this);
        return;
    case StornixTable::ModifyOutcome::DeviceTableFull:
        Notice(tr("The recorder's IP device list is full: the channel cannot be moved to a new device."), this);
        return;
    case StornixTable::ModifyOutcome::Unchanged:
        accept();
        return;
    case StornixTable::ModifyOutcome::Rewritten:
    case StornixTable::ModifyOutcome::SameDevice:
        m_bModified = true;
        accept();
        return;
    }
}

bool ModifyRecorderChannel(QWidget* page, tagNVX_IPPARACFG_V40& config, unsigned int slot)
{
    CAddChannelDialog dialog(page, true);
    dialog.SetTitle(CAddChannelDialog::tr("Modify Channel"));
    dialog.SetConfirmBtnText(CAddChannelDialog::tr("Modify"));
    dialog.m_pIpParaCfg = &config;
    dialog.SetModChannel(slot);
    return dialog.exec() == QDialog::Accepted && dialog.m_bModified;
}
