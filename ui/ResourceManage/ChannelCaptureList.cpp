#include "ui/ResourceManage/ChannelCaptureList.h"

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PictureGroup.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/CaptureFolder.h"
#include "ui/ResourceManage/DeviceLoginWait.h"

namespace channel_capture_list {

const char kPlaceholder[] = "ChannelCapture/example_pic.png";
constexpr int kCaptureIntervalMs = 500;
constexpr int kRefreshButton = 0;
constexpr int kImportButton = 1;
// The operation-log type of a capture opened for viewing.
constexpr std::int32_t kPreviewSnapshotLog = 900;
constexpr unsigned int kNoGroup = CorvaGUIToolkit::CPictureGroup::kNoGroup;

QString PlaceholderPath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(kPlaceholder));
}

unsigned int KindOf(const QModelIndex& row)
{
    return row.data(CorvaGUIToolkit::NodeKindRole).toUInt();
}

bool IsCloud(const QModelIndex& device)
{
    return KindOf(device) == Dataloom::SkyletDeviceNode;
}

// The maker's own devices are the rows named by a GUID.
bool IsMarb(const QModelIndex& device)
{
    return KindOf(device) != Dataloom::TransportDeviceNode && !IsCloud(device) &&
           !device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().isEmpty();
}

std::string GUIDOf(const QModelIndex& device)
{
    return device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
}

QPair<unsigned int, unsigned int> CloudKeyOf(const QModelIndex& device)
{
    return {Dataloom::SkyletDeviceNode, device.data(CorvaGUIToolkit::DeviceIDRole).toUInt()};
}

QModelIndex ChannelRow(const QModelIndex& device, int row)
{
    return device.model()->index(row, 0, device);
}

// How the channels of one device row are reached: their elements and the
// capture role of their rows, by the device's family.
struct DeviceChannels
{
    std::function<corvane::IAbstractChannel*(const QModelIndex&)> element;
    std::function<void(const QModelIndex&, const QVariant&)> setCapture;
    // The key that names the channel in the device's pending list.
    std::function<QVariant(const QModelIndex&)> key;

    explicit operator bool() const { return static_cast<bool>(element); }
};

DeviceChannels ChannelsOf(const CEncodeDeviceCombinationModel* model, const QModelIndex& device)
{
    DeviceChannels channels;
    if (IsMarb(device)) {
        Dataloom::CIMarbDeviceManagerModel* marb = model->GetMarbDeviceMgrModel();
        if (!marb || !marb->FindDeviceModelByDeviceGUID(GUIDOf(device)))
            return channels;
        const auto guid = [](const QModelIndex& row) {
            return row.data(Dataloom::ChannelGUIDRole).toString().toStdString();
        };
        channels.element = [marb, guid](const QModelIndex& row) { return marb->GetChannel(guid(row)); };
        channels.setCapture = [marb, guid](const QModelIndex& row, const QVariant& path) {
            marb->SetChannelCapturePath(guid(row), path);
        };
        channels.key = [](const QModelIndex& row) { return row.data(Dataloom::ChannelGUIDRole); };
    } else if (IsCloud(device)) {
        Dataloom::CISkyletAccountMgrModel* cloud = model->GetSkyletDeviceMgrModel();
        const unsigned int id = device.data(CorvaGUIToolkit::DeviceIDRole).toUInt();
        if (!cloud || !cloud->GetSkyletDeviceModel(id))
            return channels;
        const auto number = [](const QModelIndex& row) { return row.data(Dataloom::ChannelNoRole).toUInt(); };
        channels.element = [cloud, id, number](const QModelIndex& row) {
            return cloud->GetSkyletChannel(id, number(row));
        };
        channels.setCapture = [cloud, id, number](const QModelIndex& row, const QVariant& path) {
            cloud->SetSkyletChannelCapturePath(id, number(row), path);
        };
        channels.key = [](const QModelIndex& row) { return row.data(Dataloom::ChannelNoRole); };
    }
    return channels;
}

QString CapturePathOf(const corvane::IAbstractChannel& channel)
{
    return CorvaGUIToolkit::ConvertToUnicode(channel.GetCapturePath());
}

// A captured picture's path as a thumbnail shows it: the placeholder when
// the capture is no file.
QString ShownPath(const QVariant& capture)
{
    const QString path = capture.toString();
    return path.isEmpty() || !QFileInfo(path).isFile() ? PlaceholderPath() : path;
}

template <class Key, class Value>
const Key* KeyOfValue(const std::map<Key, Value>& map, const Value& value)
{
    for (const auto& entry : map) {
        if (entry.second == value)
            return &entry.first;
    }
    return nullptr;
}

}  // namespace channel_capture_list

namespace ccl = channel_capture_list;

CChannelCaptureList::CChannelCaptureList(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CChannelCaptureList"));
    m_pPictureGroup = new CorvaGUIToolkit::CPictureGroup(this);
    m_pPictureGroup->Init(28, 95, 75, 0);
    SetMyTitle();
    connect(m_pPictureGroup, &CorvaGUIToolkit::CPictureGroup::SignalPicDbClicked, this,
            &CChannelCaptureList::OnLabelDbClicked);
    connect(this, &CChannelCaptureList::SignalMoveToNextChannel, m_pPictureGroup,
            &CorvaGUIToolkit::CPictureGroup::OnMoveToNext);
    m_pCaptureTimer = new QTimer(this);
    connect(m_pCaptureTimer, &QTimer::timeout, this, &CChannelCaptureList::OnLoadCaptureTimerOut);
}

void CChannelCaptureList::SetMyTitle()
{
    QList<CorvaGUIToolkit::tagTitleBtnInfo> buttons;
    buttons.append({ccl::kRefreshButton, QString(), tr("Refresh"),
                    QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Fresh.png"), true});
    buttons.append({ccl::kImportButton, QString(), tr("Import to Group"),
                    QStringLiteral(":/Corvane/Icon/Images/Public/Icon/AddGroup.png"), true});
    m_pPictureGroup->AddButtoninTitle(buttons);
    connect(m_pPictureGroup, &CorvaGUIToolkit::CPictureGroup::SignalTitleBtnClicked, this,
            &CChannelCaptureList::OnTitleBtnClicked);
}

void CChannelCaptureList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pPictureGroup->setGeometry(0, 0, width(), height());
}

void CChannelCaptureList::SetDeviceModel(CEncodeDeviceCombinationModel* model)
{
    if (m_pDeviceModel)
        disconnect(m_pDeviceModel, nullptr, this, nullptr);
    m_pDeviceModel = model;
    connect(m_pDeviceModel, &QAbstractItemModel::dataChanged, this, &CChannelCaptureList::OnModelDataChanged);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &CChannelCaptureList::OnModelRowsInserted);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CChannelCaptureList::OnModelRowsAboutToBeRemoved);
    // Rows that move or go take the rows the ticks found waiting with them.
    const auto forgetAll = [this] { m_mapAwaitedRows.clear(); };
    connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, forgetAll);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsRemoved, this, forgetAll);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsMoved, this, forgetAll);
    connect(m_pDeviceModel, &QAbstractItemModel::layoutChanged, this, forgetAll);
    connect(m_pDeviceModel, &QAbstractItemModel::modelReset, this, forgetAll);
    ShowChannelPictureList();
}

void CChannelCaptureList::ShowChannelPictureList()
{
    for (const auto& group : m_mapMarbGroups)
        m_pPictureGroup->DelPicGroup(group.second);
    for (unsigned int id : m_hashCloudGroups)
        m_pPictureGroup->DelPicGroup(id);
    m_mapMarbGroups.clear();
    m_mapMarbPending.clear();
    m_hashCloudGroups.clear();
    m_mapCloudPending.clear();
    m_mapAwaitedRows.clear();
    const int rows = m_pDeviceModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        if (!device.isValid() || ccl::KindOf(device) == Dataloom::TransportDeviceNode)
            continue;
        RecordGroup(device, AddPictureGroup(device));
    }
}

void CChannelCaptureList::RecordGroup(const QModelIndex& device, unsigned int id)
{
    if (id == ccl::kNoGroup)
        return;
    if (ccl::IsMarb(device))
        m_mapMarbGroups[ccl::GUIDOf(device)] = id;
    else if (ccl::IsCloud(device))
        m_hashCloudGroups.insert(ccl::CloudKeyOf(device), id);
}

// A capture on disk is shown as it is; a missing one is asked of an online
// channel, and a channel that cannot give one gets the empty capture path.
unsigned int CChannelCaptureList::AddPictureGroup(const QModelIndex& device)
{
    const ccl::DeviceChannels channels = ccl::ChannelsOf(m_pDeviceModel, device);
    if (!channels && (ccl::IsMarb(device) || ccl::IsCloud(device)))
        return ccl::kNoGroup;
    QStringList paths;
    QList<QVariant> awaited;
    for (int child = 0; channels && ccl::ChannelRow(device, child).isValid(); ++child) {
        const QModelIndex row = ccl::ChannelRow(device, child);
        corvane::IAbstractChannel* element = channels.element(row);
        if (!element)
            continue;
        const QString path = ccl::CapturePathOf(*element);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            if (element->IsOnline() && element->AsynCapture())
                awaited.append(channels.key(row));
            else
                channels.setCapture(row, QString());
        }
        paths.append(path);
    }
    const unsigned int id = m_pPictureGroup->AddPicGroup(device.data(Qt::DisplayRole).toString(), paths);
    if (id != ccl::kNoGroup)
        SetPending(device, awaited);
    return id;
}

// The device's awaited channels, replacing any earlier list; the timer runs
// from the first pending device on.
void CChannelCaptureList::SetPending(const QModelIndex& device, const QList<QVariant>& awaited)
{
    if (awaited.isEmpty())
        return;
    if (ccl::IsCloud(device)) {
        QList<unsigned int>& pending = m_mapCloudPending[ccl::CloudKeyOf(device)];
        pending.clear();
        for (const QVariant& key : awaited)
            pending.append(key.toUInt());
    } else {
        QList<std::string>& pending = m_mapMarbPending[ccl::GUIDOf(device)];
        pending.clear();
        for (const QVariant& key : awaited)
            pending.append(key.toString().toStdString());
    }
    StartTimer();
}

unsigned int CChannelCaptureList::GroupOf(const QModelIndex& device) const
{
    if (ccl::IsCloud(device))
        return m_hashCloudGroups.value(ccl::CloudKeyOf(device), ccl::kNoGroup);
    const auto found = m_mapMarbGroups.find(ccl::GUIDOf(device));
    return found == m_mapMarbGroups.end() ? ccl::kNoGroup : found->second;
}

void CChannelCaptureList::StartTimer()
{
    if (!m_pCaptureTimer->isActive())
        m_pCaptureTimer->start(ccl::kCaptureIntervalMs);
}

// Every pending device's channels are looked at; a device leaves once each
// channel shows a picture (or the placeholder), and the timer with the last.
void CChannelCaptureList::OnLoadCaptureTimerOut()
{
    // One scan of the top-level rows serves every pending device of the tick:
    // the first row of each GUID and of each cloud key.
    std::map<std::string, QModelIndex> marbRows;
    std::map<CloudKey, QModelIndex> cloudRows;
    for (int row = m_pDeviceModel->rowCount() - 1; row >= 0; --row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        if (ccl::IsCloud(device))
            cloudRows[ccl::CloudKeyOf(device)] = device;
        else
            marbRows[ccl::GUIDOf(device)] = device;
    }
    const auto rowIn = [](const auto& rows, const auto& key) {
        const auto found = rows.find(key);
        return found == rows.end() ? QModelIndex() : found->second;
    };
    const auto tick = [this](auto& pending, const auto& groupOf, const auto& findRow) {
        for (auto entry = pending.begin(); entry != pending.end();) {
            const unsigned int id = groupOf(entry->first);
            const QModelIndex device = id == ccl::kNoGroup ? QModelIndex() : findRow(entry->first);
            QStringList paths;
            if (device.isValid() && !TakeArrivedPictures(id, device, paths)) {
                ++entry;
                continue;
            }
            if (device.isValid())
                m_pPictureGroup->ModifyPicGroup(id, device.data(Qt::DisplayRole).toString(), paths);
            m_mapAwaitedRows.erase(id);
            entry = pending.erase(entry);
        }
    };
    tick(
        m_mapMarbPending,
        [this](const std::string& guid) {
            const auto found = m_mapMarbGroups.find(guid);
            return found == m_mapMarbGroups.end() ? ccl::kNoGroup : found->second;
        },
        [&](const std::string& guid) { return rowIn(marbRows, guid); });
    tick(
        m_mapCloudPending, [this](const CloudKey& key) { return m_hashCloudGroups.value(key, ccl::kNoGroup); },
        [&](const CloudKey& key) { return rowIn(cloudRows, key); });
    if (m_mapMarbPending.empty() && m_mapCloudPending.empty()) {
        m_pCaptureTimer->stop();
        m_iWaitCount = 0;
    }
}

// A thumbnail whose picture is known to be on disk keeps it; the others take
// the channel's capture once the library reports it, and wait meanwhile.
bool CChannelCaptureList::TakeArrivedPictures(unsigned int id, const QModelIndex& device, QStringList& paths)
{
    const int channels = m_pDeviceModel->rowCount(device);
    CorvaGUIToolkit::CPicLabelList* list = nullptr;
    if (!m_pPictureGroup->GetPicListbyLsh(id, &list))
        return false;
    const QList<CorvaGUIToolkit::CPicBaseLabel*> labels = list->GetPicLabels();
    std::vector<bool>& awaited = m_mapAwaitedRows[id];
    awaited.resize(static_cast<std::size_t>(channels), false);
    for (int i = 0; i < channels; ++i) {
        if (i >= labels.size()) {
            const QModelIndex row = ccl::ChannelRow(device, i);
            const QVariant capture = row.data(Dataloom::CapturePathRole);
            if (row.isValid() && capture.isValid())
                paths.append(ccl::ShownPath(capture));
            continue;
        }
        CorvaGUIToolkit::CPicBaseLabel* label = labels.at(i);
        // The flag first: a label known not to be on disk needs no look at its path.
        if (label->IsPicOnDisk() && !label->GetPicPath().isEmpty() &&
            !label->GetPicPath().contains(QLatin1String(ccl::kPlaceholder))) {
            paths.append(label->GetPicPath());
            continue;
        }
        if (awaited[i]) {
            label->SetWaiting(++m_iWaitCount);
            continue;
        }
        const QModelIndex row = ccl::ChannelRow(device, i);
        if (!row.isValid())
            continue;
        const QVariant capture = row.data(Dataloom::CapturePathRole);
        if (!capture.isValid()) {
            awaited[i] = true;
            label->SetWaiting(++m_iWaitCount);
            continue;
        }
        const QString shown = ccl::ShownPath(capture);
        label->SetWaiting(0);
        label->SetPicture(label->GetPicNum(), shown);
        paths.append(shown);
    }
    return paths.size() == channels;
}

QModelIndex CChannelCaptureList::FindMarbRow(const std::string& guid) const
{
    for (int row = 0; row < m_pDeviceModel->rowCount(); ++row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        if (ccl::GUIDOf(device) == guid)
            return device;
    }
    return {};
}

QModelIndex CChannelCaptureList::FindCloudRow(const CloudKey& key) const
{
    for (int row = 0; row < m_pDeviceModel->rowCount(); ++row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        if (ccl::KindOf(device) == key.first && device.data(CorvaGUIToolkit::DeviceIDRole).toUInt() == key.second)
            return device;
    }
    return {};
}

QModelIndex CChannelCaptureList::DeviceRowOf(unsigned int id) const
{
    if (const std::string* guid = ccl::KeyOfValue(m_mapMarbGroups, id))
        return FindMarbRow(*guid);
    const CloudKey key = m_hashCloudGroups.key(id, CloudKey(0, 0));
    return key.first == 0 ? QModelIndex() : FindCloudRow(key);
}

void CChannelCaptureList::OnTitleBtnClicked(int iRole, uint uLsh)
{
    const QModelIndex device = DeviceRowOf(uLsh);
    if (!device.isValid())
        return;
    if (iRole == ccl::kRefreshButton)
        RefreshDeviceChannelsCaptures(device);
    else if (iRole == ccl::kImportButton)
        emit SignalPictureListImport(device);
}

void CChannelCaptureList::RefreshDeviceChannelsCaptures(const QModelIndex& device)
{
    if (!device.isValid() || (!ccl::IsMarb(device) && !ccl::IsCloud(device)))
        return;
    const ccl::DeviceChannels channels = ccl::ChannelsOf(m_pDeviceModel, device);
    if (!channels)
        return;
    if (ccl::IsMarb(device)) {
        corvane::IAbstractDevice* object =
            m_pDeviceModel->GetMarbDeviceMgrModel()->FindDeviceObjectByDeviceGUID(ccl::GUIDOf(device));
        if (!object)
            return;
        RefreshDevice(object);
    }
    QList<QVariant> awaited;
    for (int child = 0; ccl::ChannelRow(device, child).isValid(); ++child) {
        const QModelIndex row = ccl::ChannelRow(device, child);
        corvane::IAbstractChannel* element = channels.element(row);
        if (!element)
            continue;
        channels.setCapture(row, QVariant());
        capture_folder::RemoveChannelCapture(ccl::CapturePathOf(*element));
        if (!element->IsOnline() || !element->AsynCapture())
            channels.setCapture(row, QString());
        awaited.append(channels.key(row));
    }
    // The thumbnails' files are gone: they are looked at again from the next tick.
    CorvaGUIToolkit::CPicLabelList* list = nullptr;
    if (!awaited.isEmpty() && m_pPictureGroup->GetPicListbyLsh(GroupOf(device), &list)) {
        for (CorvaGUIToolkit::CPicBaseLabel* label : list->GetPicLabels())
            label->SetPicture(label->GetPicNum(), label->GetPicPath());
    }
    SetPending(device, awaited);
}

// A device that is not logged in is logged in first; it is refreshed either way.
void CChannelCaptureList::RefreshDevice(corvane::IAbstractDevice* device)
{
    auto* marb = dynamic_cast<corvane::IAbstractMarbDevice*>(device);
    if (!marb)
        return;
    const std::string guid = marb->GetDeviceGUID();
    if (marb->GetLoginUserID() != -1) {
        marb->RefreshOnlineState();
        return;
    }
    device_login_wait::WaitForDeviceLogin(this, guid, tr("device login failed!"));
    CPublicClientController* controller = Corvane::PublicController();
    if (corvane::IAbstractMarbDevice* again = controller ? controller->GetIDeviceByGUID(guid) : nullptr)
        again->RefreshOnlineState();
}

bool CChannelCaptureList::GetSelectedChannels(QList<QModelIndex>& channels)
{
    if (!m_pDeviceModel)
        return false;
    QMap<unsigned int, QList<unsigned int>> selected;
    if (!m_pPictureGroup->GetSelectedPics(&selected))
        return false;
    for (auto group = selected.cbegin(); group != selected.cend(); ++group) {
        if (!ccl::KeyOfValue(m_mapMarbGroups, group.key()) && !m_hashCloudGroups.key(group.key(), CloudKey(0, 0)).first)
            return false;
        const QModelIndex device = DeviceRowOf(group.key());
        if (!device.isValid())
            continue;
        for (unsigned int number : group.value())
            channels.append(ccl::ChannelRow(device, static_cast<int>(number) - 1));
    }
    return true;
}

void CChannelCaptureList::ShowAllDevices()
{
    m_pPictureGroup->ShowCurGroup(0);
}

void CChannelCaptureList::ShowDevice(const QModelIndex& device)
{
    if (!device.isValid())
        return;
    const unsigned int id = GroupOf(device);
    if (ccl::IsMarb(device))
        m_pPictureGroup->ShowCurGroup(id == ccl::kNoGroup ? 0 : id);
    else if (ccl::IsCloud(device) && id != ccl::kNoGroup)
        m_pPictureGroup->ShowCurGroup(id);
}

void CChannelCaptureList::OnLabelDbClicked(uint /*uPicLsh*/)
{
    QList<CorvaGUIToolkit::CPicBaseLabel*> selected;
    if (!m_pPictureGroup->GetSelectedPics(&selected) || selected.isEmpty())
        return;
    const QString path = selected.first()->GetPicPath();
    ShowPicsMgr(path.isEmpty() ? ccl::PlaceholderPath() : path);
}

void CChannelCaptureList::ShowPicsMgr(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Snapshot File does not exist."), this, false, false, false);
        return;
    }
    if (!m_pSnapShotDialog)
        m_pSnapShotDialog = new CorvaGUIToolkit::CSnapShotDialog(this);
    m_pSnapShotDialog->SetSnapFile(path);
    m_pSnapShotDialog->show();
    if (CPublicClientController* controller = Corvane::PublicController())
        controller->WriteOtherLog(ccl::kPreviewSnapshotLog);
}

// A change of row data alone never redraws the list: the ticks read it. The
// changed channel rows are read again at the next tick; a change of device
// rows makes the ticks read every row again.
void CChannelCaptureList::OnModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    const QModelIndex device = topLeft.parent();
    if (!device.isValid()) {
        m_mapAwaitedRows.clear();
        return;
    }
    const auto found = m_mapAwaitedRows.find(GroupOf(device));
    if (found == m_mapAwaitedRows.end())
        return;
    std::vector<bool>& awaited = found->second;
    for (int row = std::max(topLeft.row(), 0); row <= bottomRight.row() && row < int(awaited.size()); ++row)
        awaited[static_cast<std::size_t>(row)] = false;
}

bool CChannelCaptureList::GetChannelCapturePaths(const QModelIndex& device, QStringList& paths) const
{
    if (!ccl::IsMarb(device) && !ccl::IsCloud(device))
        return true;
    const ccl::DeviceChannels channels = ccl::ChannelsOf(m_pDeviceModel, device);
    if (!channels)
        return false;
    for (int child = 0; ccl::ChannelRow(device, child).isValid(); ++child) {
        if (corvane::IAbstractChannel* element = channels.element(ccl::ChannelRow(device, child)))
            paths.append(ccl::CapturePathOf(*element));
    }
    return true;
}

void CChannelCaptureList::ModifyGroupOf(const QModelIndex& device)
{
    QStringList paths;
    if (!GetChannelCapturePaths(device, paths))
        return;
    const unsigned int id = GroupOf(device);
    if (id != ccl::kNoGroup)
        m_pPictureGroup->ModifyPicGroup(id, device.data(Qt::DisplayRole).toString(), paths);
}

void CChannelCaptureList::OnModelRowsInserted(QModelIndex parent, int first, int last)
{
    if (!parent.isValid()) {
        for (int row = first; row <= last; ++row) {
            const QModelIndex device = m_pDeviceModel->index(row, 0);
            if (device.isValid())
                RecordGroup(device, AddPictureGroup(device));
        }
        return;
    }
    ModifyGroupOf(parent);
    // New channels join a pending device's list; no capture is asked for them.
    for (int row = first; row <= last; ++row) {
        const QModelIndex channel = ccl::ChannelRow(parent, row);
        const auto marb = m_mapMarbPending.find(ccl::GUIDOf(parent));
        if (ccl::IsMarb(parent) && marb != m_mapMarbPending.end())
            marb->second.append(channel.data(Dataloom::ChannelGUIDRole).toString().toStdString());
        const auto cloud = m_mapCloudPending.find(ccl::CloudKeyOf(parent));
        if (ccl::IsCloud(parent) && cloud != m_mapCloudPending.end())
            cloud->second.append(channel.data(Dataloom::ChannelNoRole).toUInt());
    }
}

void CChannelCaptureList::OnModelRowsAboutToBeRemoved(QModelIndex parent, int first, int last)
{
    if (parent.isValid()) {
        ModifyGroupOf(parent);
        const auto cloud = m_mapCloudPending.find(ccl::CloudKeyOf(parent));
        for (int row = first; ccl::IsCloud(parent) && cloud != m_mapCloudPending.end() && row <= last; ++row)
            cloud->second.removeOne(ccl::ChannelRow(parent, row).data(Dataloom::ChannelNoRole).toUInt());
        return;
    }
    for (int row = first; row <= last; ++row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        if (ccl::IsMarb(device) && m_mapMarbGroups.count(ccl::GUIDOf(device))) {
            m_pPictureGroup->DelPicGroup(m_mapMarbGroups.at(ccl::GUIDOf(device)));
            m_mapMarbGroups.erase(ccl::GUIDOf(device));
            m_mapMarbPending.erase(ccl::GUIDOf(device));
        } else if (ccl::IsCloud(device) && m_hashCloudGroups.contains(ccl::CloudKeyOf(device))) {
            m_pPictureGroup->DelPicGroup(m_hashCloudGroups.take(ccl::CloudKeyOf(device)));
            m_mapCloudPending.erase(ccl::CloudKeyOf(device));
        }
    }
}

void CChannelCaptureList::UpdateStatus()
{
    CPublicClientController* controller = Corvane::PublicController();
    const bool mayImport = controller && controller->CheckOtherOperRight(UserPermission::GroupManage, this);
    m_pPictureGroup->UpdateTitleBtn(ccl::kImportButton, mayImport, 0);
}

void CChannelCaptureList::SetPicListFolded(bool folded)
{
    if (folded)
        m_pPictureGroup->FoldAllPicList();
    else
        m_pPictureGroup->ExpandAllPicList();
}
