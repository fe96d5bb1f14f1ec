#include "Dataloom/LogicModel.h"

#include <algorithm>
#include <string>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/NodeKind.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace Dataloom {

using CorvaGUIToolkit::CTreeViewItem;

struct CLogicModel::ResourceRow
{
    NodeKind kind;
    int idRole;
    std::uint32_t id;
    std::uint32_t groupID;
    std::string name;
    bool online;
    std::string pluginID;
};

namespace {

using ResourceRow = CLogicModel::ResourceRow;

ResourceRow RowOf(const corvane::CameraStruct& camera)
{
    return {CameraNode,        CorvaGUIToolkit::CameraIDRole,
            camera.CameraID,   camera.GroupID,
            camera.CameraName, camera.Online,
            camera.PluginID};
}

ResourceRow RowOf(const corvane::AlarmInputStruct& input)
{
    return {AlarmInputNode,       CorvaGUIToolkit::AlarmInputIDRole,
            input.AlarmInputID,   static_cast<std::uint32_t>(input.GroupID),
            input.AlarmInputName, input.Online,
            input.PluginID};
}

ResourceRow RowOf(const corvane::RegionStruct& region)
{
    return {RegionNode,        CorvaGUIToolkit::RegionIDRole,
            region.RegionID,   static_cast<std::uint32_t>(region.GroupID),
            region.RegionName, region.Online,
            region.PluginID};
}

template <class Struct>
void AppendRows(std::vector<ResourceRow>& rows, const std::vector<Struct>& records)
{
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

std::unique_ptr<CTreeViewItem> MakeItem(const std::string& name, NodeKind kind, int idRole, std::uint32_t id)
{
    auto item = std::make_unique<CTreeViewItem>(QString::fromStdString(name));
    item->SetData(static_cast<unsigned int>(kind), CorvaGUIToolkit::NodeKindRole);
    item->SetData(static_cast<unsigned int>(id), idRole);
    return item;
}

std::unique_ptr<CTreeViewItem> MakeGroupItem(const corvane::GroupStruct& group)
{
    auto item = MakeItem(group.Name, GroupNode, GroupIDRole, group.ID);
    item->SetData(group.IsThirdParty ? QStringLiteral("1") : QStringLiteral("0"), GroupThirdPartyRole);
    return item;
}

}  // namespace

CLogicModel::CLogicModel(corvane::IGroupManager* groupManager, QObject* parent, const LogicNodeParam& param)
    : CTreeViewModel(parent), m_pGroupManager(groupManager), m_param(param)
{
    // Receivers on other threads take the site events queued.
    qRegisterMetaType<Dataloom::CSiteEvent>("Dataloom::CSiteEvent");
    const auto forgetCameraRows = [this] { m_bCameraRowIDsKnown = false; };
    connect(this, &QAbstractItemModel::rowsInserted, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::rowsMoved, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::modelReset, this, forgetCameraRows);
    connect(this, &QAbstractItemModel::layoutChanged, this, forgetCameraRows);
    if (!m_pGroupManager)
        return;
    // Listening first: a change reported while the tree is read is applied
    // after it, and what the read already found is not added twice.
    m_pGroupManager->RegisterObserver(&m_listener);
    LoadTree();
}

CLogicModel::~CLogicModel()
{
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
            break;
        case Report::kGroupMoved:
            if (CTreeViewItem* group = FindGroupItem(param.groupID)) {
                std::unique_ptr<CTreeViewItem> taken = TakeItem(nullptr, group->Row());
                InsertItem(nullptr, static_cast<int>(std::min<std::uint64_t>(param.position, rowCount())),
                           std::move(taken));
            }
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

void CLogicModel::LoadTree()
{
    std::vector<corvane::GroupStruct> groups;
    m_pGroupManager->GetAllGroupStructs(groups);
    for (const corvane::GroupStruct& group : groups) {
        CTreeViewItem* item = AppendItem(nullptr, MakeGroupItem(group));
        for (const ResourceRow& resource : ListResources(group.ID))
            AddResource(item, resource);
    }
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
    return InsertItem(nullptr, row, MakeGroupItem(group));
}

// A resource the tree read already is not added again.
void CLogicModel::AddImported(const Param& param)
{
    for (const ResourceRow& resource : FindResources(param)) {
        CTreeViewItem* group = FindGroupItem(resource.groupID);
        if (!group)
            group = InsertGroup(resource.groupID, rowCount());
        if (group && !HasResource(*group, resource))
            AddResource(group, resource);
    }
}

bool CLogicModel::HasResource(const CTreeViewItem& group, const ResourceRow& resource)
{
    for (int row = 0; row < group.ChildCount(); ++row) {
        const CTreeViewItem* child = group.Child(row);
        if (child->Data(CorvaGUIToolkit::NodeKindRole).toUInt() == resource.kind &&
            child->Data(resource.idRole).toUInt() == resource.id)
            return true;
    }
    return false;
}

void CLogicModel::AddResource(CTreeViewItem* group, const ResourceRow& resource)
{
    if (Shows(resource))
        AppendItem(group, MakeItem(resource.name, resource.kind, resource.idRole, resource.id));
}

std::vector<CLogicModel::ResourceRow> CLogicModel::ListResources(std::uint32_t groupID) const
{
    std::vector<ResourceRow> rows;
    if (Lists(LogicNodeParam::CameraSlot)) {
        std::vector<corvane::CameraStruct> cameras;
        m_pGroupManager->GetCameraStructsByGroupID(cameras, groupID);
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

bool CLogicModel::Shows(const ResourceRow& resource) const
{
    if (m_param.bOnlineOnly != 0 && !resource.online)
        return false;
    return m_param.strPluginID.isEmpty() || m_param.strPluginID.toStdString() == resource.pluginID;
}

}  // namespace Dataloom
