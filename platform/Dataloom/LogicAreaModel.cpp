#include "Dataloom/LogicAreaModel.h"

#include <algorithm>
#include <set>

#include <QStringList>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/KeptCopies.h"
#include "Dataloom/LogicModel.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/IAlarmOutput.h"
#include "logical/PublicInterface/IChannelController.h"
#include "logical/PublicInterface/IDoor.h"
#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/IRegion.h"

namespace Dataloom {

namespace {

using Row = CAbstractLogicResourceListModel::Row;
using Manager = corvane::IGroupManager;

// The node kinds and ID roles of resource rows, as the group trees give them.
enum : unsigned int
{
    kCameraKind = 6,
    kAlarmInputKind = 8,
    kAlarmOutputKind = 9,
    kRegionKind = 14,
    kDoorKind = 15,
    kControllerKind = 17,
};
enum : int
{
    kAlarmOutputIDRole = 701,
    kDoorIDRole = 824,
    kControllerIDRole = 827,
};

Row CommonRow(const corvane::ElementCommonStruct& element, std::uint32_t id, const std::string& name)
{
    Row row;
    row.id = id;
    row.name = name;
    row.pluginID = element.PluginID;
    row.address = element.IPAddress;
    row.serial = element.SN;
    return row;
}

bool SameRow(const Row& a, const Row& b)
{
    return a.id == b.id && a.name == b.name && a.deviceGUID == b.deviceGUID && a.pluginID == b.pluginID &&
           a.address == b.address && a.serial == b.serial;
}

// An IPv4 address sorts by its number, anything else first.
qulonglong AddressSortKey(const std::string& address)
{
    const QStringList parts = QString::fromStdString(address).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    qulonglong key = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        if (!ok || value > 255)
            return 0;
        key = key * 256 + value;
    }
    return key;
}

// The records of the other kinds than cameras carry no device GUID; the
// node's copy tells it.
template <class Copy>
std::string DeviceGUIDOf(const Manager& manager, std::uint32_t id, Copy* (Manager::*create)(std::uint32_t) const,
                         bool (Manager::*destroy)(Copy*) const)
{
    Copy* copy = (manager.*create)(id);
    if (!copy)
        return std::string();
    std::string guid = copy->GetDeviceGUID();
    (manager.*destroy)(copy);
    return guid;
}

std::vector<Row> ListRows(const corvane::IGroupManager& manager, std::uint32_t groupID, unsigned int kind)
{
    std::vector<Row> rows;
    switch (kind) {
        case kCameraKind: {
            std::vector<corvane::CameraStruct> records;
            manager.GetCameraStructsByGroupID(records, groupID);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.CameraID, record.CameraName));
                rows.back().deviceGUID = record.DeviceGUID;
            }
            break;
        }
        case kAlarmInputKind: {
            std::vector<corvane::AlarmInputStruct> records;
            manager.GetAlarmInputStructsByGroupID(records, groupID, true);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.AlarmInputID, record.AlarmInputName));
                rows.back().deviceGUID = DeviceGUIDOf(manager, record.AlarmInputID, &Manager::CreateAlarmInputCopy,
                                                      &Manager::DestroyAlarmInputCopy);
            }
            break;
        }
        case kAlarmOutputKind: {
            std::vector<corvane::AlarmOutputStruct> records;
            manager.GetAlarmOutputStructsByGroupID(records, groupID);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.ID, record.Name));
                rows.back().deviceGUID =
                    DeviceGUIDOf(manager, record.ID, &Manager::CreateAlarmOutputCopy, &Manager::DestroyAlarmOutputCopy);
            }
            break;
        }
        case kRegionKind: {
            std::vector<corvane::RegionStruct> records;
            manager.GetRegionStructsByGroupID(records, groupID);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.RegionID, record.RegionName));
                rows.back().deviceGUID =
                    DeviceGUIDOf(manager, record.RegionID, &Manager::CreateRegionCopy, &Manager::DestroyRegionCopy);
            }
            break;
        }
        case kDoorKind: {
            std::vector<corvane::DoorStruct> records;
            manager.GetDoorStructsByGroupID(records, groupID);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.ID, record.Name));
                rows.back().deviceGUID =
                    DeviceGUIDOf(manager, record.ID, &Manager::CreateDoorCopy, &Manager::DestroyDoorCopy);
            }
            break;
        }
        case kControllerKind: {
            std::vector<corvane::ChannelControllerStruct> records;
            manager.GetChannelControllerStructsByGroupID(records, groupID);
            for (const auto& record : records) {
                rows.push_back(CommonRow(record, record.ID, record.Name));
                rows.back().deviceGUID = DeviceGUIDOf(manager, record.ID, &Manager::CreateChannelControllerCopy,
                                                      &Manager::DestroyChannelControllerCopy);
            }
            break;
        }
        default:
            break;
    }
    return rows;
}

}  // namespace

CAbstractLogicResourceListModel::CAbstractLogicResourceListModel(unsigned int nodeKind, int idRole, QObject* parent)
    : QAbstractListModel(parent), m_uiNodeKind(nodeKind), m_iIDRole(idRole)
{
}

void CAbstractLogicResourceListModel::SetRows(const std::vector<Row>& rows)
{
    std::set<std::uint32_t> kept;
    for (const Row& row : rows)
        kept.insert(row.id);
    for (int i = static_cast<int>(m_vecRows.size()) - 1; i >= 0; --i) {
        if (kept.count(m_vecRows[i].id) == 0) {
            beginRemoveRows(QModelIndex(), i, i);
            m_vecRows.erase(m_vecRows.begin() + i);
            endRemoveRows();
        }
    }
    // What stays must keep its order for rows to be inserted around it;
    // a reordered group is listed afresh.
    std::vector<std::uint32_t> order;
    for (const Row& row : rows) {
        if (std::any_of(m_vecRows.begin(), m_vecRows.end(), [&row](const Row& old) { return old.id == row.id; }))
            order.push_back(row.id);
    }
    const bool sameOrder = std::equal(order.begin(), order.end(), m_vecRows.begin(), m_vecRows.end(),
                                      [](std::uint32_t id, const Row& old) { return id == old.id; });
    if (!sameOrder) {
        beginResetModel();
        m_vecRows = rows;
        endResetModel();
        return;
    }
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (i >= static_cast<int>(m_vecRows.size()) || m_vecRows[i].id != rows[i].id) {
            beginInsertRows(QModelIndex(), i, i);
            m_vecRows.insert(m_vecRows.begin() + i, rows[i]);
            endInsertRows();
        } else if (!SameRow(m_vecRows[i], rows[i])) {
            m_vecRows[i] = rows[i];
            emit dataChanged(index(i), index(i));
        }
    }
}

int CAbstractLogicResourceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_vecRows.size());
}

QVariant CAbstractLogicResourceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_vecRows.size()) || index.column() != 0)
        return QVariant();
    const Row& row = m_vecRows[index.row()];
    if (role == m_iIDRole)
        return row.id;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return QString::fromStdString(row.name);
        case CorvaGUIToolkit::NodeKindRole:
            return m_uiNodeKind;
        case CorvaGUIToolkit::DeviceGUIDRole:
            return QString::fromStdString(row.deviceGUID);
        case LogicPluginIDRole:
            return QString::fromStdString(row.pluginID);
        case AddressRole:
            return QString::fromStdString(row.address);
        case AddressSortRole:
            return AddressSortKey(row.address);
        case SerialRole:
            return QString::fromStdString(row.serial);
        default:
            return QVariant();
    }
}

Qt::ItemFlags CAbstractLogicResourceListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

CAbstractCameraListModel::CAbstractCameraListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kCameraKind, CorvaGUIToolkit::CameraIDRole, parent)
{
}

CAbstractLogicAlarmInputListModel::CAbstractLogicAlarmInputListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kAlarmInputKind, CorvaGUIToolkit::AlarmInputIDRole, parent)
{
}

CAbstractLogicAlarmOutputListModel::CAbstractLogicAlarmOutputListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kAlarmOutputKind, kAlarmOutputIDRole, parent)
{
}

CAbstractLogicRegionListModel::CAbstractLogicRegionListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kRegionKind, CorvaGUIToolkit::RegionIDRole, parent)
{
}

CAbstractLogicDoorListModel::CAbstractLogicDoorListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kDoorKind, kDoorIDRole, parent)
{
}

CAbstractLogicControllerListModel::CAbstractLogicControllerListModel(QObject* parent)
    : CAbstractLogicResourceListModel(kControllerKind, kControllerIDRole, parent)
{
}

CLogicAreaModel::CLogicAreaModel(corvane::IGroupManager* groupManager, std::uint32_t groupID, QObject* parent)
    : CCombination_Model(parent), m_pGroupManager(groupManager), m_uiGroupID(groupID)
{
    m_vecLists = {new CAbstractCameraListModel(this),           new CAbstractLogicAlarmInputListModel(this),
                  new CAbstractLogicAlarmOutputListModel(this), new CAbstractLogicRegionListModel(this),
                  new CAbstractLogicDoorListModel(this),        new CAbstractLogicControllerListModel(this)};
    for (CAbstractLogicResourceListModel* list : m_vecLists)
        AddModel(list);
    if (!m_pGroupManager)
        return;
    m_pGroup = m_pGroupManager->CreateGroupCopy(groupID);
    // Listening first: a change made while the lists are read is read again.
    if (m_pGroup)
        m_pGroup->RegisterObserver(this);
    Reload();
}

CLogicAreaModel::~CLogicAreaModel()
{
    if (!m_pGroup)
        return;
    m_pGroup->SyncUnregisterObserver(this);
    m_pGroupManager->DestroyGroupCopy(m_pGroup);
}

void CLogicAreaModel::Reload()
{
    if (!m_pGroupManager)
        return;
    for (CAbstractLogicResourceListModel* list : m_vecLists)
        list->SetRows(ListRows(*m_pGroupManager, m_uiGroupID, list->NodeKind()));
}

// Called on the notify loop: the lists change on the model's thread.
void CLogicAreaModel::UpdateGroupState(const Param&)
{
    QMetaObject::invokeMethod(
        this, [this] { Reload(); }, Qt::QueuedConnection);
}

// The logic model's lists per group: children of the model, found by group.
CorvaGUIToolkit::CCombination_Model* CLogicModel::FindAreaModelByAreaID(unsigned int areaID)
{
    if (!FindGroupIndex(areaID).isValid())
        return nullptr;
    for (CLogicAreaModel* area : findChildren<CLogicAreaModel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (area->GroupID() == areaID)
            return area;
    }
    return new CLogicAreaModel(m_pGroupManager, areaID, this);
}

namespace {

// The node's copy, kept while the group manager has the node (its record
// look-up says so) and given back once a look-up finds it gone.
template <class Copy, class Record>
Copy* KeptElementCopy(std::map<std::uint32_t, CLogicModel::KeptNodeCopy<Copy>>& copies, Manager* manager,
                      std::uint32_t id, bool (Manager::*find)(Record&, std::uint32_t) const,
                      Copy* (Manager::*create)(std::uint32_t) const, bool (Manager::*destroy)(Copy*) const)
{
    Record record;
    const bool exists = manager && (manager->*find)(record, id);
    return KeptCopy(copies, id, exists, [manager, id, create, destroy] {
        return CLogicModel::KeptNodeCopy<Copy>((manager->*create)(id),
                                               [manager, destroy](Copy* copy) { (manager->*destroy)(copy); });
    });
}

}  // namespace

corvane::IRegion* CLogicModel::FindRegionInputByRegionInputID(unsigned int regionID) const
{
    return KeptElementCopy(m_regionCopies, m_pGroupManager, regionID, &Manager::GetRegionStructByRegionID,
                           &Manager::CreateRegionCopy, &Manager::DestroyRegionCopy);
}

corvane::IAlarmOutput* CLogicModel::FindAlarmOutputByAlarmOutputID(unsigned int alarmOutputID) const
{
    return KeptElementCopy(m_alarmOutputCopies, m_pGroupManager, alarmOutputID,
                           &Manager::GetAlarmOutputStructByAlarmOutputID, &Manager::CreateAlarmOutputCopy,
                           &Manager::DestroyAlarmOutputCopy);
}

corvane::IDoor* CLogicModel::FindDoorByDoorID(unsigned int doorID) const
{
    return KeptElementCopy(m_doorCopies, m_pGroupManager, doorID, &Manager::GetDoorStructByDoorID,
                           &Manager::CreateDoorCopy, &Manager::DestroyDoorCopy);
}

corvane::IChannelController* CLogicModel::FindChannelControllerByChannelControllerID(unsigned int controllerID) const
{
    return KeptElementCopy(m_controllerCopies, m_pGroupManager, controllerID,
                           &Manager::GetChannelControllerStructByControllerID, &Manager::CreateChannelControllerCopy,
                           &Manager::DestroyChannelControllerCopy);
}

}  // namespace Dataloom
