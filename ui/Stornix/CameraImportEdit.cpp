// The channel management page's changes: add, remove, the remote
// configuration of a channel's device and the legacy import.
#include "ui/Stornix/CameraImportWidget.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QFileDialog>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicFrameList.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/AccessDatabase.h"
#include "ui/Stornix/AddChannelDialog.h"
#include "ui/Stornix/AddChannelThread.h"
#include "ui/Stornix/CameraImportColumns.h"
#include "ui/Stornix/ChannelThumbnails.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/RecordText.h"
#include "ui/Stornix/TesselImport.h"

namespace camera_import_edit {

using namespace camera_import;

// The parts of the remote configuration the recorder edition shows, in order.
constexpr int kRemoteDisplayItems[] = {0, 1, 2, 3, 7, 8, 9, 11, 12, 13, 14, 10};

bool Ask(const QString& title, const QString& text, QWidget* parent)
{
    return CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(title, text, parent, QPixmap()) != 0;
}

// A device's login, from the part of the slot that holds it.
struct Credentials
{
    std::string userName;
    std::string password;
};

std::optional<Credentials> CredentialsOf(const tagNVX_IPPARACFG_V40& config, int slot)
{
    const NVX_STREAM_MODE_ENTRY& stream = config.streams[slot];
    switch (stream.streamType) {
    case NVX_STREAM_DDNS: {
        const auto part = StornixTable::SlotPart<NVX_DDNS_STREAM>(stream);
        return Credentials{StornixTable::FieldText(part.userName), StornixTable::FieldText(part.password)};
    }
    case NVX_STREAM_IPSERVER: {
        const auto part = StornixTable::SlotPart<NVX_IPSERVER_STREAM>(stream);
        return Credentials{StornixTable::FieldText(part.userName), StornixTable::FieldText(part.password)};
    }
    case NVX_STREAM_DIRECT: {
        const int number = stream.deviceIDLow;
        if (number < 1 || number > kMaxChannels)
            return std::nullopt;
        const NVX_IPDEVICE_ENTRY& entry = config.devices[number - 1];
        return Credentials{StornixTable::FieldText(entry.userName), StornixTable::FieldText(entry.password)};
    }
    default:
        return std::nullopt;
    }
}

tagAddedChannInfo AddedOf(const tagAddDevChannelInfo& channel)
{
    tagAddedChannInfo info;
    std::memcpy(info.address, channel.address, sizeof info.address - 1);
    info.port = channel.port;
    info.deviceChannel = channel.deviceChannel;
    return info;
}

template <std::size_t N>
QString ChannelLine(const char (&address)[N], int deviceChannel)
{
    return QLatin1Char('\n') + CorvaGUIToolkit::ConvertToUnicode(StornixTable::FieldText(address)) + QLatin1Char('_') +
           QString::number(deviceChannel);
}

}  // namespace camera_import_edit

namespace Corvane {

using namespace camera_import;
using namespace camera_import_edit;

int CCameraImportWidget::IsChannelBeAdded(const tagAddedChannInfo& info, bool skipOwn) const
{
    const QString address = CorvaGUIToolkit::ConvertToUnicode(StornixTable::FieldText(info.address));
    for (int row = 0; m_pChannelModel && row < m_pChannelModel->rowCount(); ++row) {
        const int channelNo = m_pChannelModel->item(row, 0)->data(kChannelNoRole).toInt();
        if (skipOwn && channelNo == info.slotNumber)
            continue;
        const QString ip = m_pChannelModel->item(row, IpColumn)->text();
        if (!ip.isEmpty() && ip == address && m_pChannelModel->item(row, PortColumn)->text().toInt() == info.port &&
            m_pChannelModel->item(row, DeviceChannelColumn)->text().toInt() == info.deviceChannel)
            return channelNo;
    }
    return 0;
}

void CCameraImportWidget::OnAddBtnClicked()
{
    if (m_pFilterModel && m_pFilterModel->rowCount() >= kMaxChannels) {
        Notify(QCoreApplication::translate("QObject", "Channels number already achieved maximum."), this);
        return;
    }
    m_bModify = false;
    m_iAddType = -1;
    m_listAddedChann.clear();
    CAddChannelDialog dialog(this, false);
    dialog.SetTitle(tr("Add Camera"));
    dialog.SetConfirmBtnText(tr("Add"));
    dialog.m_pIpParaCfg = m_pIpParaCfg.get();
    if (dialog.exec() == QDialog::Accepted)
        AddChannels(dialog.m_listAddChannel);
}

void CCameraImportWidget::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtnClicked();
}

void CCameraImportWidget::OnModifyBtnClicked()
{
    CPublicClientController* controller = Controller();
    if (!controller || !controller->CheckOtherOperRight(UserPermission::GroupManage, this, Dataloom::NoPrivilegeNotice))
        return;
    int row = -1;
    unsigned slot = unsigned(-1);
    GetCurrentChannel(row, slot);
    if (row < 0 || slot >= unsigned(kMaxChannels) || !m_pIpParaCfg || m_pLateAdd)
        return;
    m_bModify = true;
    m_iModifyRow = row;
    m_iAddType = -1;
    tagNVX_IPPARACFG_V40 edited = *m_pIpParaCfg;
    CAddChannelDialog dialog(this, true);
    dialog.SetTitle(tr("Modify Channel"));
    dialog.SetConfirmBtnText(tr("Modify"));
    dialog.m_pIpParaCfg = &edited;
    dialog.SetModChannel(slot);
    if (dialog.exec() != QDialog::Accepted || !dialog.m_bModified || !WriteModified(edited, int(slot)))
        m_bModify = false;
}

// The modified slot and, for a direct channel, the device's other channels
// await the recorder's notices; the copy is the page's once the recorder took it.
bool CCameraImportWidget::WriteModified(const tagNVX_IPPARACFG_V40& edited, int slot)
{
    m_listAddedChann.clear();
    const NVX_STREAM_MODE_ENTRY& stream = edited.streams[slot];
    const std::optional<StornixTable::SlotEndpoint> endpoint = StornixTable::EndpointOf(edited, slot);
    tagAddedChannInfo modified;
    if (endpoint) {
        std::memcpy(modified.address, endpoint->address.data(), std::min(endpoint->address.size(), sizeof modified.address - 1));
        modified.port = endpoint->port;
        modified.deviceChannel = endpoint->deviceChannel;
    }
    modified.slotNumber = slot + 1;
    if (endpoint && stream.streamType == NVX_STREAM_DIRECT) {
        for (int other = 0; other < kMaxChannels; ++other) {
            const NVX_STREAM_MODE_ENTRY& sibling = edited.streams[other];
            if (other == slot || sibling.streamType != NVX_STREAM_DIRECT || sibling.deviceIDLow != stream.deviceIDLow)
                continue;
            tagAddedChannInfo shared = modified;
            shared.deviceChannel = sibling.channel;
            shared.slotNumber = other + 1;
            m_listAddedChann.append(shared);
        }
    }
    m_iAddType = stream.streamType == NVX_STREAM_DDNS       ? kAddModeDynrel
                 : stream.streamType == NVX_STREAM_IPSERVER ? kAddModeIPServer
                                                            : kAddModeDirect;
    if (const int existing = IsChannelBeAdded(modified, true)) {
        if (edited.streams[existing - 1].streamType == stream.streamType) {
            Notify(tr("The channel of this device is already existed."), nullptr);
            return false;
        }
        if (!Ask(tr("Information"),
                 tr("The following channels are already existed:") + ChannelLine(modified.address, modified.deviceChannel) +
                     QLatin1Char('\n') + tr("Do you want to add again?"),
                 this))
            return false;
    }
    m_listAddedChann.append(modified);
    if (!NVX_SetDVRConfig(m_iUserID, NVX_SET_IPPARACFG_V40, 0, &edited, sizeof edited)) {
        NotifyAndRecord(tr("Modify channel failed."));
        return false;
    }
    *m_pIpParaCfg = edited;
    RunWait();
    return true;
}

void CCameraImportWidget::AddChannels(QList<tagAddDevChannelInfo> chosen)
{
    QList<int> duplicates;
    QString lines;
    for (int i = 0; i < chosen.size(); ++i) {
        if (chosen[i].address[0] != '\0' && IsChannelBeAdded(AddedOf(chosen[i]), false) != 0) {
            duplicates.append(i);
            lines += ChannelLine(chosen[i].address, chosen[i].deviceChannel);
        }
    }
    if (!duplicates.isEmpty() &&
        !Ask(tr("Information"),
             tr("The following channels are already existed:") + lines + QLatin1Char('\n') +
                 tr("Do you want to add again?"),
             this)) {
        for (auto i = duplicates.crbegin(); i != duplicates.crend(); ++i)
            chosen.removeAt(*i);
    }
    if (chosen.isEmpty())
        return;
    m_iAddType = chosen.front().addMode;
    if (!m_pIpParaCfg || m_pLateAdd)
        return;
    auto thread = std::make_unique<CAddChannelThread>(chosen, *m_pIpParaCfg, m_iUserID);
    connect(thread.get(), &CAddChannelThread::SignalAddEnd, this, &CCameraImportWidget::OnAddChanEnd);
    connect(thread.get(), &CAddChannelThread::SignalOver, this, &CCameraImportWidget::OnAddChanOver);
    connect(thread.get(), &CAddChannelThread::SignalFailed, this, &CCameraImportWidget::OnAddChanFail);
    connect(thread.get(), &QThread::finished, this, &CCameraImportWidget::OnLateAddFinished, Qt::QueuedConnection);
    CorvaGUIToolkit::CChaseDialog* wait = ChaseDialog();
    const QMetaObject::Connection cancel =
        connect(wait, &CorvaGUIToolkit::CChaseDialog::SignalCancel, thread.get(), &CAddChannelThread::OnStopThread);
    thread->start(QThread::InheritPriority);
    if (!RunWait())
        thread->disconnect(this);
    disconnect(cancel);
    if (!thread->isFinished()) {
        // The wait ended before the recorder answered the write (its bound
        // passed): the write goes on without the GUI waiting for it.
        m_pLateAdd = std::move(thread);
        OnUpdate();
        return;
    }
    thread->wait();
    // The page's copy becomes the thread's only when the recorder took it.
    if (!thread->TakeAcceptedRecord(*m_pIpParaCfg))
        InitFrame();
}

// The write that outlasted its wait has ended: the recorder is read again.
void CCameraImportWidget::OnLateAddFinished()
{
    if (!m_pLateAdd || !m_pLateAdd->isFinished())
        return;
    m_pLateAdd->wait();
    m_pLateAdd.reset();
    InitFrame();
    OnUpdate();
}

void CCameraImportWidget::OnAddChanEnd(const QList<ADDED_CHANN_INFO>& listDevChannelInfo)
{
    m_listAddedChann = listDevChannelInfo;
}

void CCameraImportWidget::OnAddChanOver(const QString& strFailedInfo)
{
    m_strFailedInfo = strFailedInfo;
}

void CCameraImportWidget::OnAddChanFail(const QString& strFailedInfo)
{
    m_strFailedInfo = strFailedInfo;
    EndChange();
}

QList<int> CCameraImportWidget::ChosenForRemoval() const
{
    QList<int> channels;
    if (IsThumbnailMode()) {
        for (unsigned picture : m_pThumbnails->PicFrameList()->GetSelectedPics())
            channels.append(int(m_pThumbnails->ChannelOf(picture)));
    } else {
        QModelIndexList rows = m_pTreeView->selectionModel()->selectedRows(0);
        std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (const QModelIndex& index : rows)
            channels.append(ChannelNoOfRow(m_pFilterModel->mapToSource(index).row()));
    }
    return channels;
}

void CCameraImportWidget::OnRemoveBtnClicked()
{
    if (!m_pIpParaCfg || m_pLateAdd)
        return;
    const QList<int> channels = ChosenForRemoval();
    if (channels.isEmpty()) {
        if (IsThumbnailMode())
            Notify(tr("Please select a channel."), this);
        return;
    }
    const QString question = channels.size() == 1 ? tr("Are you sure you want to delete channel?")
                                                  : tr("Are you sure you want to delete these channels?");
    if (!Ask(tr("Delete Channel"), question, this))
        return;
    // The slots are cleared on a copy: the page's own changes only once the recorder took it.
    tagNVX_IPPARACFG_V40 edited = *m_pIpParaCfg;
    for (auto channel = channels.crbegin(); channel != channels.crend(); ++channel) {
        const int slot = *channel - 1;
        if (slot >= 0 && slot < kMaxChannels)
            StornixTable::ClearSlot(edited, slot);
    }
    if (!NVX_SetDVRConfig(m_iUserID, NVX_SET_IPPARACFG_V40, 0, &edited, sizeof edited)) {
        NotifyAndRecord(tr("Delete channel failed."));
        InitFrame();
        return;
    }
    *m_pIpParaCfg = edited;
    RunWait();
}

void CCameraImportWidget::OnConfigBtnClicked()
{
    int row = -1;
    unsigned slot = unsigned(-1);
    GetCurrentChannel(row, slot);
    if (row < 0 || slot >= unsigned(kMaxChannels) || !m_pIpParaCfg)
        return;
    const std::uint16_t port = std::uint16_t(m_pChannelModel->item(row, PortColumn)->text().toUInt());
    const std::string address = CorvaGUIToolkit::ConvertFromUnicode(m_pChannelModel->item(row, IpColumn)->text());
    const std::optional<Credentials> credentials = CredentialsOf(*m_pIpParaCfg, int(slot));
    NVX_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    const int login = credentials ? NVX_Login_V30(address.c_str(), port, credentials->userName.c_str(),
                                                  credentials->password.c_str(), &info)
                                  : -1;
    if (login < 0) {
        NotifyAndRecord(tr("Login failed."));
        return;
    }
    if (CPublicClientController* controller = Controller()) {
        controller->SetRemoteDisplayMode(-1, -1, true);
        for (int item : kRemoteDisplayItems)
            controller->SetRemoteDisplayMode(2, item, false);
        controller->SetRemoteDisplayMode(16, -1, false);
        controller->ShowRemoteConfig(login, credentials->userName.substr(0, 32), this);
    }
    // The login was the configuration's only: it ends with it.
    NVX_Logout_V30(login);
}

void CCameraImportWidget::ImportCameraFromTessel()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Please Select A Database File"), QStringLiteral("."),
                                                      tr("Database Files") + QStringLiteral("(*.mdb)"));
    if (!path.isEmpty())
        ImportFromFile(path);
}

void CCameraImportWidget::ImportFromFile(const QString& path)
{
    if (m_pLateAdd)
        return;
    AccessDatabase database;
    QList<ImportDeviceInfo> paired;
    const std::string password =
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetTesselDatabasePassword();
    const TesselImport::ReadResult read = TesselImport::ReadDatabase<AccessDatabase, AccessResultset>(
        database, TesselImport::LocalPath(path), password, paired);
    if (read != TesselImport::ReadResult::Read) {
        Notify(TesselImport::ReadNotice(read), this);
        return;
    }
    QList<tagAddedChannInfo> added;
    m_bImporting = true;
    const TesselImport::ImportEnd end = TesselImport::RunImport(paired, m_pIpParaCfg.get(), m_iUserID, *ChaseDialog(), added);
    m_bImporting = false;
    EndWait();
    if (end == TesselImport::ImportEnd::Taken)
        m_listAddedChann = added;
    // The recorder told its channels before the import ended: the rows come from a fresh read.
    InitFrame();
}

}  // namespace Corvane
