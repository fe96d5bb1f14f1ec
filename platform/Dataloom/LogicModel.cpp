#include "Dataloom/LogicModel.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QStringBuilder>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/SideBySide.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace Dataloom {

using CorvaGUIToolkit::CTreeViewItem;

struct CLogicModel::ResourceRow
{
    NodeKind kind;
    std::uint32_t id;
    std::uint32_t groupID;
    std::string name;
    bool online;
    std::string pluginID;
    bool enabled = true;
    corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
};

namespace {

using ResourceRow = CLogicModel::ResourceRow;
using RowKey = std::pair<unsigned int, std::uint32_t>;

// The text colour of the trees' unavailable rows, as the toolkit greys
// disabled controls.
constexpr QRgb kUnavailableGrey = 0xff9a9a9a;

// The camera kinds of CameraKindRole.
constexpr int kDeviceCameraKind = 0;
constexpr int kCloudCameraKind = 5;

// The kinds of resource row: their ID's role and the slot that lists them.
struct ResourceKind
{
    NodeKind kind;
    int idRole;
    LogicNodeParam::Slot slot;
};
constexpr ResourceKind kResourceKinds[] = {
    {CameraNode, CorvaGUIToolkit::CameraIDRole, LogicNodeParam::CameraSlot},
    {AlarmInputNode, CorvaGUIToolkit::AlarmInputIDRole, LogicNodeParam::AlarmInputSlot},
    {RegionNode, CorvaGUIToolkit::RegionIDRole, LogicNodeParam::RegionSlot},
    {DoorNode, CorvaGUIToolkit::DoorIDRole, LogicNodeParam::DoorSlot},
    {AlarmOutputNode, GroupAlarmOutputIDRole, LogicNodeParam::AlarmOutputSlot},
    {ChannelControllerNode, GroupChannelControllerIDRole, LogicNodeParam::ChannelControllerSlot},
};

// Null for rows that are no resource.
const ResourceKind* KindOf(unsigned int kind)
{
    for (const ResourceKind& resource : kResourceKinds) {
        if (resource.kind == kind)
            return &resource;
    }
    return nullptr;
}

int IDRoleOf(unsigned int kind)
{
    const ResourceKind* resource = KindOf(kind);
    return resource ? resource->idRole : -1;
}

RowKey KeyOf(const ResourceRow& resource)
{
    return {resource.kind, resource.id};
}

RowKey KeyOf(const CTreeViewItem& row)
{
    const unsigned int kind = row.Data(CorvaGUIToolkit::NodeKindRole).toUInt();
    return {kind, row.Data(IDRoleOf(kind)).toUInt()};
}

// The first row of the group from index first on with the key; -1 for none.
int FindRow(const CTreeViewItem& group, const RowKey& key, int first = 0)
{
    for (int row = first; row < group.ChildCount(); ++row) {
        if (KeyOf(*group.Child(row)) == key)
            return row;
    }
    return -1;
}

// Where a row goes among the group's rows other than skipped: right after the
// last of those that come before it in the group's order.
int PlaceAfter(const CTreeViewItem& group, const std::set<RowKey>& before, int skipped)
{
    int place = 0;
    int index = 0;
    for (int row = 0; row < group.ChildCount(); ++row) {
        if (row == skipped)
            continue;
        ++index;
        if (before.count(KeyOf(*group.Child(row))) != 0)
            place = index;
    }
    return place;
}

// The resource a group report is about; kind 0 when it is about none.
RowKey ReportedResource(const corvane::IGroupObserver::Param& param)
{
    using Report = corvane::IGroupObserver;
    switch (param.kind) {
        case Report::kCameraAdded:
        case Report::kCameraRemoved:
        case Report::kCameraMoved:
            return {CameraNode, param.cameraID};
        case Report::kAlarmInputAdded:
        case Report::kAlarmInputRemoved:
        case Report::kAlarmInputMoved:
            return {AlarmInputNode, param.alarmInputID};
        case Report::kRegionAdded:
        case Report::kRegionRemoved:
        case Report::kRegionMoved:
            return {RegionNode, param.nodeID};
        case Report::kDoorAdded:
        case Report::kDoorRemoved:
        case Report::kDoorMoved:
            return {DoorNode, param.nodeID};
        case Report::kAlarmOutputAdded:
        case Report::kAlarmOutputRemoved:
        case Report::kAlarmOutputMoved:
            return {AlarmOutputNode, param.nodeID};
        case Report::kChannelControllerAdded:
        case Report::kChannelControllerRemoved:
        case Report::kChannelControllerMoved:
            return {ChannelControllerNode, param.nodeID};
        default:
            return {0, 0};
    }
}

ResourceRow RowOf(const corvane::CameraListing& camera)
{
    return {CameraNode,    camera.CameraID, camera.GroupID, camera.CameraName,
            camera.Online, camera.PluginID, camera.Enable, camera.DeviceCategory};
}

ResourceRow RowOf(const corvane::CameraStruct& camera)
{
    return RowOf(corvane::ListingOf(camera));
}

ResourceRow RowOf(const corvane::AlarmInputStruct& input)
{
    return {AlarmInputNode,       input.AlarmInputID, static_cast<std::uint32_t>(input.GroupID),
            input.AlarmInputName, input.Online,       input.PluginID};
}

ResourceRow RowOf(const corvane::RegionStruct& region)
{
    return {RegionNode,        region.RegionID, static_cast<std::uint32_t>(region.GroupID),
            region.RegionName, region.Online,   region.PluginID};
}

// Doors, alarm outputs and channel controllers are listed whatever their device's state.
ResourceRow ElementRowOf(NodeKind kind, const corvane::ElementNodeStruct& node)
{
    return {kind, node.ID, static_cast<std::uint32_t>(node.GroupID), node.Name, true, node.PluginID};
}

ResourceRow RowOf(const corvane::DoorStruct& door)
{
    return ElementRowOf(DoorNode, door);
}

ResourceRow RowOf(const corvane::AlarmOutputStruct& output)
{
    return ElementRowOf(AlarmOutputNode, output);
}

ResourceRow RowOf(const corvane::ChannelControllerStruct& controller)
{
    return ElementRowOf(ChannelControllerNode, controller);
}

template <class Struct>
void AppendRows(std::vector<ResourceRow>& rows, const std::vector<Struct>& records)
{
    rows.reserve(rows.size() + records.size());
    for (const Struct& record : records)
        rows.push_back(RowOf(record));
}

// Appends the record that fetch(record, id) fills, for each ID.
template <class Struct, class Fetch>
void AppendFound(std::vector<ResourceRow>& rows, const std::vector<std::uint32_t>& ids, Fetch fetch)
{
    for (std::uint32_t id : ids) {
        Struct record;
        if (fetch(record, id))
            rows.push_back(RowOf(record));
    }
}

// How many values each kind of row is given: its name, kind and ID; a group
// its third-party mark; a camera its state's foreground and tool tip and its
// camera kind.
constexpr std::size_t kRowValues = 3;
constexpr std::size_t kGroupRowValues = kRowValues + 1;
constexpr std::size_t kCameraRowValues = kRowValues + 3;

std::unique_ptr<CTreeViewItem> MakeItem(const QString& name, NodeKind kind, int idRole, std::uint32_t id,
                                        std::size_t values)
{
    auto item = std::make_unique<CTreeViewItem>(name, values);
    item->SetData(static_cast<unsigned int>(kind), CorvaGUIToolkit::NodeKindRole);
    item->SetData(static_cast<unsigned int>(id), idRole);
    return item;
}

// How a camera row shows its camera's state: greyed with the state in the
// tool tip while the camera is disabled or offline, plain while it works.
struct StateLook
{
    QVariant foreground;
    QVariant toolTip;
};

}  // namespace

struct CLogicModel::StateTexts
{
    QString offline = CLogicModel::tr("Offline");
    QString disabled = CLogicModel::tr("Disabled");
};

namespace {

// Every unavailable row shares one brush rather than each making its own.
StateLook LookOf(const QString& name, bool online, bool enabled, const CLogicModel::StateTexts& states)
{
    if (enabled && online)
        return {};
    static const QVariant grey = QBrush(QColor(kUnavailableGrey));
    const QString& state = enabled ? states.offline : states.disabled;
    return {grey, QString(name % QStringLiteral(" (") % state % QLatin1Char(')'))};
}

std::unique_ptr<CTreeViewItem> MakeResourceItem(const ResourceRow& resource, const CLogicModel::StateTexts& states)
{
    const QString name = QString::fromStdString(resource.name);
    const bool camera = resource.kind == CameraNode;
    std::unique_ptr<CTreeViewItem> item = MakeItem(name, resource.kind, IDRoleOf(resource.kind), resource.id,
                                                   camera ? kCameraRowValues : kRowValues);
    if (camera) {
        const StateLook look = LookOf(name, resource.online, resource.enabled, states);
        item->SetData(look.foreground, Qt::ForegroundRole);
        item->SetData(look.toolTip, Qt::ToolTipRole);
        item->SetData(resource.category == corvane::Device::CloudDevice ? kCloudCameraKind : kDeviceCameraKind,
                      CameraKindRole);
    }
    return item;
}

// A tree of many groups is built by a few threads side by side, each taking
// the next group; a small one on the calling thread alone.
constexpr std::size_t kTreeBuilders = 4;
constexpr std::size_t kGroupsPerBuilder = 16;

// The threads besides the calling one that build a tree of count groups.
std::size_t TreeHelpers(std::size_t count)
{
    const std::size_t wanted = std::min({kTreeBuilders, count / kGroupsPerBuilder,
                                         std::size_t(std::max(1u, std::thread::hardware_concurrency()))});
    return wanted > 0 ? wanted - 1 : 0;
}

std::unique_ptr<CTreeViewItem> MakeGroupItem(const corvane::GroupStruct& group)
{
    auto item = MakeItem(QString::fromStdString(group.Name), GroupNode, GroupIDRole, group.ID, kGroupRowValues);
    item->SetData(group.IsThirdParty ? QStringLiteral("1") : QStringLiteral("0"), GroupThirdPartyRole);
    return item;
}

}  // namespace

// Holds the group's copy while it listens; called on the notify loop, it hands
// each report to the model's thread as plain values.
class CLogicModel::CGroupListener final : public corvane::IGroupObserver
{
public:
    CGroupListener(CLogicModel& model, corvane::IGroup* group) : m_model(model), m_pGroup(group)
    {
        m_pGroup->RegisterObserver(this);
    }
    ~CGroupListener() override
    {
        m_pGroup->SyncUnregisterObserver(this);
        m_model.m_pGroupManager->DestroyGroupCopy(m_pGroup);
    }
    CGroupListener(const CGroupListener&) = delete;
    CGroupListener& operator=(const CGroupListener&) = delete;

    void UpdateGroupState(const Param& param) override
    {
        const RowKey resource = ReportedResource(param);
        emit m_model.SignalGroupReport(param.groupID, param.kind, QString::fromStdString(param.name), resource.first,
                                       resource.second, QPrivateSignal());
    }

private:
    CLogicModel& m_model;
    corvane::IGroup* const m_pGroup;
};

CLogicModel::CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param)
    : CLogicModel(groupManager, parent, param, StruResouceOfCameraParam())
{
}

CLogicModel::CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param,
                         const StruResouceOfCameraParam& cameraResources)
    : CTreeViewModel(parent), m_pGroupManager(groupManager), m_param(param), m_cameraResources(cameraResources)
{
    // Receivers on other threads take the site events queued.
    qRegisterMetaType<Dataloom::CSiteEvent>("Dataloom::CSiteEvent");
    const auto forgetCameraRows = [this] { m_bCameraRowIDsKnown = false; };
    connect(this, &QAbstractItemModel::rowsInserted, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::rowsMoved, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::modelReset, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::layoutChanged, this, forgetCameraRows);
    connect(this, &CLogicModel::SignalGroupReport, this, &CLogicModel::ApplyGroupChange, Qt::QueuedConnection);
    if (!m_pGroupManager)
        return;
    // Listening first: a change reported while the tree is read is applied
    // after it, and what the read already found is not added twice.
    m_pGroupManager->RegisterObserver(&m_listener);
    LoadTree();
}

CLogicModel::~CLogicModel()
{
    for (std::thread& builder : m_treeBuilders)
        builder.join();
    if (m_pGroupManager)
        m_pGroupManager->SyncUnregisterObserver(&m_listener);
}

CLogicModel::AlarmInputCopy CLogicModel::FindAlarmInputByAlarmInputID(unsigned int alarmInputID) const
{
    corvane::IGroupManager* manager = m_pGroupManager;
    if (!manager)
        return AlarmInputCopy(nullptr, [](corvane::IAlarmInput*) {});
    return AlarmInputCopy(manager->CreateAlarmInputCopy(alarmInputID), [manager](corvane::IAlarmInput* input) {
        if (input)
            manager->DestroyAlarmInputCopy(input);
    });
}

QModelIndex CLogicModel::FindGroupIndex(unsigned int groupID) const
{
    return IndexFromItem(FindGroupItem(groupID));
}

corvane::ICamera* CLogicModel::FindCameraByCameraID(unsigned int cameraID) const
{
    const bool inModel = m_pGroupManager && HasCameraRow(cameraID);
    corvane::IGroupManager* manager = m_pGroupManager;
    return KeptCopy(m_cameraCopies, cameraID, inModel, [manager, cameraID] {
        return CameraCopy(manager->CreateCameraCopy(cameraID),
                          [manager](corvane::ICamera* camera) { manager->DestroyCameraCopy(camera); });
    });
}

corvane::ICamera* CLogicModel::FindCameraByCameraIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.data(CorvaGUIToolkit::NodeKindRole).toUInt() != CameraNode)
        return nullptr;
    return FindCameraByCameraID(index.data(CorvaGUIToolkit::CameraIDRole).toUInt());
}

QModelIndex CLogicModel::GetCameraIndexByCameraID(unsigned int cameraID) const
{
    std::vector<const CTreeViewItem*> pending{InvisibleRootItem()};
    while (!pending.empty()) {
        const CTreeViewItem* item = pending.back();
        pending.pop_back();
        if (item->Data(CorvaGUIToolkit::NodeKindRole).toUInt() == CameraNode &&
            item->Data(CorvaGUIToolkit::CameraIDRole).toUInt() == cameraID)
            return IndexFromItem(item);
        for (int row = item->ChildCount() - 1; row >= 0; --row)
            pending.push_back(item->Child(row));
    }
    return QModelIndex();
}

corvane::ICamera* CLogicModel::FindCameraByDeviceGUIDChannelNo(corvane::Device::DeviceCategory category,
                                                               const std::string& deviceGUID, int channelNo,
                                                               bool onlineOnly) const
{
    if (!m_pGroupManager)
        return nullptr;
    for (std::uint32_t cameraID : CameraRowIDs()) {
        corvane::CameraStruct camera;
        if (m_pGroupManager->GetCameraStructByID(camera, cameraID) && camera.DeviceCategory == category &&
            camera.DeviceGUID == deviceGUID && camera.ChannelNo == channelNo && (camera.Online || !onlineOnly))
            return FindCameraByCameraID(cameraID);
    }
    return nullptr;
}

std::set<std::string> CLogicModel::CameraDeviceGUIDs() const
{
    std::set<std::string> devices;
    if (!m_pGroupManager)
        return devices;
    for (std::uint32_t cameraID : CameraRowIDs()) {
        corvane::CameraStruct camera;
        if (m_pGroupManager->GetCameraStructByID(camera, cameraID))
            devices.insert(camera.DeviceGUID);
    }
    return devices;
}

void CLogicModel::GetAllAreaIDs(QVector<unsigned int>& areaIDs) const
{
    areaIDs.clear();
    const CTreeViewItem* root = InvisibleRootItem();
    for (int row = 0; row < root->ChildCount(); ++row)
        areaIDs.append(root->Child(row)->Data(GroupIDRole).toUInt());
}

void CLogicModel::GetAllCamerasByAreaID(QVector<corvane::ICamera*>& cameras, unsigned int areaID) const
{
    cameras.clear();
    const CTreeViewItem* group = FindGroupItem(areaID);
    for (int row = 0; group && row < group->ChildCount(); ++row) {
        const CTreeViewItem* child = group->Child(row);
        if (child->Data(CorvaGUIToolkit::NodeKindRole).toUInt() != CameraNode)
            continue;
        if (corvane::ICamera* camera = FindCameraByCameraID(child->Data(CorvaGUIToolkit::CameraIDRole).toUInt()))
            cameras.append(camera);
    }
}

bool CLogicModel::GetAllCameras(std::vector<corvane::ICamera*>& cameras) const
{
    cameras.clear();
    std::set<unsigned int> seen;
    const CTreeViewItem* root = InvisibleRootItem();
    for (int group = 0; group < root->ChildCount(); ++group) {
        const CTreeViewItem* groupItem = root->Child(group);
        for (int row = 0; row < groupItem->ChildCount(); ++row) {
            const CTreeViewItem* child = groupItem->Child(row);
            if (child->Data(CorvaGUIToolkit::NodeKindRole).toUInt() != CameraNode)
                continue;
            const unsigned int cameraID = child->Data(CorvaGUIToolkit::CameraIDRole).toUInt();
            corvane::ICamera* camera = seen.insert(cameraID).second ? FindCameraByCameraID(cameraID) : nullptr;
            if (camera)
                cameras.push_back(camera);
        }
    }
    return !cameras.empty();
}

// Called on the notify loop: the change is applied on the model's thread.
void CLogicModel::CGroupManagerListener::UpdateGroupManagerState(const Param& param)
{
    CLogicModel* model = &m_model;
    QMetaObject::invokeMethod(
        model, [model, param] { model->ApplyChange(param); }, Qt::QueuedConnection);
}

void CLogicModel::ApplyChange(const Param& param)
{
    switch (param.kind) {
        case Report::kGroupCreated:
            if (!FindGroupItem(param.groupID))
                InsertGroup(param.groupID, static_cast<int>(std::min<std::uint64_t>(param.position, rowCount())));
            break;
        case Report::kGroupDeleted:
            if (CTreeViewItem* group = FindGroupItem(param.groupID))
                RemoveItem(nullptr, group->Row());
            m_groupListeners.erase(param.groupID);
            break;
        case Report::kGroupMoved:
            if (CTreeViewItem* group = FindGroupItem(param.groupID)) {
                std::unique_ptr<CTreeViewItem> taken = TakeItem(nullptr, group->Row());
                InsertItem(nullptr, static_cast<int>(std::min<std::uint64_t>(param.position, rowCount())),
                           std::move(taken));
            }
            break;
        case Report::kCameraStateChanged:
            for (std::uint32_t cameraID : param.cameraIDs)
                ShowCameraState(cameraID);
            break;
        case Report::kImportFinished:
        case Report::kImportFailed:
        case Report::kAccountImportFinished:
        case Report::kAccountImportFailed:
            AddImported(param);
            emit SignalSiteEvent(CSiteEvent(param));
            break;
        default:
            break;
    }
}

void CLogicModel::ApplyGroupChange(quint32 groupID, qint32 kind, const QString& name, uint nodeKind, quint32 resourceID)
{
    if (kind == corvane::IGroupObserver::kNameChanged) {
        if (CTreeViewItem* group = FindGroupItem(groupID))
            setData(IndexFromItem(group), name, Qt::DisplayRole);
        return;
    }
    const ResourceKind* resourceKind = KindOf(nodeKind);
    if (resourceKind && Lists(resourceKind->slot))
        PlaceResource(groupID, {nodeKind, resourceID});
}

// Each group's rows are made whole before they join the model, in one
// insertion: nothing but the model itself listens while it is being made.
void CLogicModel::LoadTree()
{
    std::vector<corvane::GroupStruct> groups;
    m_pGroupManager->GetAllGroupStructs(groups);
    // Every group listens before any is read, so that no change in between is missed.
    for (const corvane::GroupStruct& group : groups)
        ListenToGroup(group.ID);
    // Only reads the group manager and what the model was made with, and
    // makes rows no model holds yet.
    const auto shared = std::make_shared<const std::pair<std::vector<corvane::GroupStruct>, StateTexts>>(
        std::move(groups), StateTexts());
    const auto makeGroup = [this, shared](std::size_t index) {
        const auto& [all, states] = *shared;
        std::unique_ptr<CTreeViewItem> item = MakeGroupItem(all[index]);
        for (const ResourceRow& resource : ListResources(all[index].ID)) {
            if (Shows(resource))
                item->AppendChild(MakeRow(resource, states));
        }
        return item;
    };
    const std::size_t count = shared->first.size();
    AppendItems(nullptr,
                MakeSideBySide<std::unique_ptr<CTreeViewItem>>(count, TreeHelpers(count), makeGroup, m_treeBuilders));
}

CTreeViewItem* CLogicModel::FindGroupItem(std::uint32_t groupID) const
{
    const CTreeViewItem* root = InvisibleRootItem();
    for (int row = 0; row < root->ChildCount(); ++row) {
        CTreeViewItem* group = root->Child(row);
        if (group->Data(GroupIDRole).toUInt() == groupID)
            return group;
    }
    return nullptr;
}

// Null when the tree has no such group.
CTreeViewItem* CLogicModel::InsertGroup(std::uint32_t groupID, int row)
{
    corvane::GroupStruct group;
    if (!m_pGroupManager->GetGroupStructByID(group, groupID))
        return nullptr;
    return AddGroupRow(group, row);
}

// Listening first: what the group gets while its resources are read is
// reported after, and placed where the read put it already.
CTreeViewItem* CLogicModel::AddGroupRow(const corvane::GroupStruct& group, int row)
{
    ListenToGroup(group.ID);
    CTreeViewItem* item = InsertItem(nullptr, row, MakeGroupItem(group));
    const StateTexts states;
    for (const ResourceRow& resource : ListResources(group.ID))
        AddResource(item, resource, states);
    return item;
}

void CLogicModel::ListenToGroup(std::uint32_t groupID)
{
    if (m_groupListeners.count(groupID) != 0)
        return;
    if (corvane::IGroup* copy = m_pGroupManager->CreateGroupCopy(groupID))
        m_groupListeners.emplace(groupID, std::make_unique<CGroupListener>(*this, copy));
}

void CLogicModel::AddImported(const Param& param)
{
    for (const ResourceRow& resource : FindResources(param)) {
        if (FindGroupItem(resource.groupID) || InsertGroup(resource.groupID, rowCount()))
            PlaceResource(resource.groupID, KeyOf(resource));
    }
}

// Brings the resource's row in line with the group as it is now: at its place
// in the group's order, once; gone when the group no longer holds it. A row
// that is there stays, shown or not by the filters now.
void CLogicModel::PlaceResource(std::uint32_t groupID, const RowKey& key)
{
    CTreeViewItem* group = FindGroupItem(groupID);
    if (!group)
        return;
    const std::vector<ResourceRow> listed = ListResources(groupID);
    const auto resource =
        std::find_if(listed.begin(), listed.end(), [&key](const ResourceRow& row) { return KeyOf(row) == key; });
    int row = FindRow(*group, key);
    if (resource == listed.end()) {
        for (; row >= 0; row = FindRow(*group, key, row))
            RemoveItem(group, row);
        return;
    }
    if (row < 0 && !Shows(*resource))
        return;
    std::set<RowKey> before;
    std::transform(listed.begin(), resource, std::inserter(before, before.end()),
                   [](const ResourceRow& earlier) { return KeyOf(earlier); });
    const int place = PlaceAfter(*group, before, row);
    if (place != row)
        InsertItem(group, place, row < 0 ? MakeRow(*resource, StateTexts()) : TakeItem(group, row));
}

void CLogicModel::AddResource(CTreeViewItem* group, const ResourceRow& resource, const StateTexts& states)
{
    if (Shows(resource))
        AppendItem(group, MakeRow(resource, states));
}

std::unique_ptr<CTreeViewItem> CLogicModel::MakeRow(const ResourceRow& resource, const StateTexts& states) const
{
    std::unique_ptr<CTreeViewItem> item = MakeResourceItem(resource, states);
    if (resource.kind != CameraNode || m_cameraResources.bShow == 0)
        return item;
    for (const StruResouceOfCameraParam::Entry& entry : m_cameraResources.entries) {
        auto child = std::make_unique<CTreeViewItem>(entry.name, 2);
        child->SetData(entry.value, CameraResourceValueRole);
        item->AppendChild(std::move(child));
    }
    return item;
}

std::vector<CLogicModel::ResourceRow> CLogicModel::ListResources(std::uint32_t groupID) const
{
    std::vector<ResourceRow> rows;
    if (Lists(LogicNodeParam::CameraSlot)) {
        std::vector<corvane::CameraListing> cameras;
        m_pGroupManager->GetCameraListingsByGroupID(cameras, groupID);
        AppendRows(rows, cameras);
    }
    if (Lists(LogicNodeParam::AlarmInputSlot)) {
        std::vector<corvane::AlarmInputStruct> inputs;
        m_pGroupManager->GetAlarmInputStructsByGroupID(inputs, groupID, m_param.bAllAlarmInputs != 0);
        AppendRows(rows, inputs);
    }
    if (Lists(LogicNodeParam::RegionSlot)) {
        std::vector<corvane::RegionStruct> regions;
        m_pGroupManager->GetRegionStructsByGroupID(regions, groupID);
        AppendRows(rows, regions);
    }
    if (Lists(LogicNodeParam::DoorSlot)) {
        std::vector<corvane::DoorStruct> doors;
        m_pGroupManager->GetDoorStructsByGroupID(doors, groupID);
        AppendRows(rows, doors);
    }
    if (Lists(LogicNodeParam::AlarmOutputSlot)) {
        std::vector<corvane::AlarmOutputStruct> outputs;
        m_pGroupManager->GetAlarmOutputStructsByGroupID(outputs, groupID);
        AppendRows(rows, outputs);
    }
    if (Lists(LogicNodeParam::ChannelControllerSlot)) {
        std::vector<corvane::ChannelControllerStruct> controllers;
        m_pGroupManager->GetChannelControllerStructsByGroupID(controllers, groupID);
        AppendRows(rows, controllers);
    }
    return rows;
}

std::vector<CLogicModel::ResourceRow> CLogicModel::FindResources(const Param& param) const
{
    corvane::IGroupManager* manager = m_pGroupManager;
    std::vector<ResourceRow> rows;
    if (Lists(LogicNodeParam::CameraSlot)) {
        AppendFound<corvane::CameraStruct>(rows, param.cameraIDs, [manager](auto& record, std::uint32_t id) {
            return manager->GetCameraStructByID(record, id);
        });
    }
    if (Lists(LogicNodeParam::AlarmInputSlot)) {
        AppendFound<corvane::AlarmInputStruct>(rows, param.alarmInputIDs,
                                               [this, manager](corvane::AlarmInputStruct& record, std::uint32_t id) {
                                                   return manager->GetAlarmInputStructByID(record, id) &&
                                                          (m_param.bAllAlarmInputs != 0 || record.AlarmInputType != 4);
                                               });
    }
    if (Lists(LogicNodeParam::RegionSlot)) {
        AppendFound<corvane::RegionStruct>(rows, param.regionIDs, [manager](auto& record, std::uint32_t id) {
            return manager->GetRegionStructByRegionID(record, id);
        });
    }
    if (Lists(LogicNodeParam::DoorSlot)) {
        AppendFound<corvane::DoorStruct>(rows, param.doorIDs, [manager](auto& record, std::uint32_t id) {
            return manager->GetDoorStructByDoorID(record, id);
        });
    }
    if (Lists(LogicNodeParam::AlarmOutputSlot)) {
        AppendFound<corvane::AlarmOutputStruct>(rows, param.alarmOutputIDs, [manager](auto& record, std::uint32_t id) {
            return manager->GetAlarmOutputStructByAlarmOutputID(record, id);
        });
    }
    if (Lists(LogicNodeParam::ChannelControllerSlot)) {
        AppendFound<corvane::ChannelControllerStruct>(
            rows, param.channelControllerIDs, [manager](auto& record, std::uint32_t id) {
                return manager->GetChannelControllerStructByControllerID(record, id);
            });
    }
    return rows;
}

std::vector<std::uint32_t> CLogicModel::CameraRowIDs() const
{
    std::vector<std::uint32_t> ids;
    std::vector<const CTreeViewItem*> pending{InvisibleRootItem()};
    while (!pending.empty()) {
        const CTreeViewItem* item = pending.back();
        pending.pop_back();
        for (int row = item->ChildCount() - 1; row >= 0; --row)
            pending.push_back(item->Child(row));
        if (item->Data(CorvaGUIToolkit::NodeKindRole).toUInt() == CameraNode)
            ids.push_back(item->Data(CorvaGUIToolkit::CameraIDRole).toUInt());
    }
    return ids;
}

bool CLogicModel::HasCameraRow(std::uint32_t cameraID) const
{
    if (!m_bCameraRowIDsKnown) {
        const std::vector<std::uint32_t> ids = CameraRowIDs();
        m_setCameraRowIDs = std::set<std::uint32_t>(ids.begin(), ids.end());
        m_bCameraRowIDsKnown = true;
    }
    return m_setCameraRowIDs.count(cameraID) != 0;
}

void CLogicModel::ShowCameraState(std::uint32_t cameraID)
{
    corvane::CameraStruct camera;
    const QModelIndex row = GetCameraIndexByCameraID(cameraID);
    if (!row.isValid() || !m_pGroupManager->GetCameraStructByID(camera, cameraID))
        return;
    const StateLook look =
        LookOf(QString::fromStdString(camera.CameraName), camera.Online, camera.Enable, StateTexts());
    // The tree's own roles, past any check-state mapping of a derived model.
    CTreeViewModel::setData(row, look.foreground, Qt::ForegroundRole);
    CTreeViewModel::setData(row, look.toolTip, Qt::ToolTipRole);
}

bool CLogicModel::Shows(const ResourceRow& resource) const
{
    if (m_param.bOnlineOnly != 0 && !resource.online)
        return false;
    return m_param.strPluginID.isEmpty() || m_param.strPluginID.toStdString() == resource.pluginID;
}

}  // namespace Dataloom
