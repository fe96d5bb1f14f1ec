#include "ui/ResourceManage/GroupResModel.h"

#include <memory>

#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace Corvane {

namespace group_res_model {

struct Folder
{
    Dataloom::LogicNodeParam::Slot slot;
    CGroupResModel::FolderKind kind;
    const char* name;
};

// In the order the folders stand under a group.
const Folder kFolders[] = {
    {Dataloom::LogicNodeParam::EncodeFolderSlot, CGroupResModel::EncodeFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Encode Channel")},
    {Dataloom::LogicNodeParam::AlarmInputFolderSlot, CGroupResModel::AlarmInputFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Alarm Input")},
    {Dataloom::LogicNodeParam::AlarmOutputFolderSlot, CGroupResModel::AlarmOutputFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Alarm Output")},
    {Dataloom::LogicNodeParam::RegionFolderSlot, CGroupResModel::RegionFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Arming Region")},
    {Dataloom::LogicNodeParam::DoorFolderSlot, CGroupResModel::DoorFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Door")},
    {Dataloom::LogicNodeParam::ChannelControllerFolderSlot, CGroupResModel::ChannelControllerFolder,
     QT_TRANSLATE_NOOP("Corvane::CGroupResModel", "Channel Controller")},
};

corvane::IGroupManager* GroupManager()
{
    return corvane::CPluginManager::Instance()->GetIGroupManager();
}

bool IsGroupRow(const QModelIndex& index)
{
    return index.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::GroupNode;
}

}  // namespace group_res_model

CGroupResModel::CGroupResModel(Dataloom::LogicNodeParam param, QObject* parent)
    : CLogicModel(group_res_model::GroupManager(), parent, param), m_folderParam(param),
      m_pGroupManager(group_res_model::GroupManager())
{
    for (int row = 0; row < rowCount(); ++row)
        AddGroupRow(row);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CGroupResModel::OnRowsInserted);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CGroupResModel::OnRowsAboutToBeRemoved);
}

CGroupResModel::~CGroupResModel()
{
    while (!m_mapGroups.empty())
        Unwatch(m_mapGroups.begin()->first);
}

QVariant CGroupResModel::data(const QModelIndex& index, int role) const
{
    if ((role == CorvaGUIToolkit::ActionIconRole || role == CorvaGUIToolkit::ActionTextRole) &&
        group_res_model::IsGroupRow(index)) {
        if (role == CorvaGUIToolkit::ActionIconRole)
            return QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Delete.png"));
        return tr("Delete");
    }
    return CLogicModel::data(index, role);
}

// Groups are dragged to reorder them; folders stay where they are.
Qt::ItemFlags CGroupResModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags itemFlags = CLogicModel::flags(index);
    if (group_res_model::IsGroupRow(index))
        itemFlags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return itemFlags;
}

Qt::DropActions CGroupResModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// A group moved in the order comes back with its folders.
void CGroupResModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row)
        AddGroupRow(row);
}

void CGroupResModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    for (int row = first; row <= last; ++row)
        Unwatch(index(row, 0).data(Dataloom::GroupIDRole).toUInt());
}

void CGroupResModel::Unwatch(std::uint32_t groupID)
{
    const auto watched = m_mapGroups.find(groupID);
    if (watched == m_mapGroups.end())
        return;
    watched->second->SyncUnregisterObserver(this);
    m_pGroupManager->DestroyGroupCopy(watched->second);
    m_mapGroups.erase(watched);
}

// Called on the notify loop: the row changes on the model's thread.
void CGroupResModel::UpdateGroupState(const corvane::IGroupObserver::Param& param)
{
    if (param.kind != corvane::IGroupObserver::kNameChanged)
        return;
    const std::uint32_t groupID = param.groupID;
    const QString name = QString::fromStdString(param.name);
    QMetaObject::invokeMethod(
        this, [this, groupID, name] { Rename(groupID, name); }, Qt::QueuedConnection);
}

void CGroupResModel::Rename(std::uint32_t groupID, const QString& name)
{
    const QModelIndex group = FindGroupIndex(groupID);
    if (group.isValid())
        setData(group, name, Qt::DisplayRole);
}

void CGroupResModel::AddGroupRow(int groupRow)
{
    CorvaGUIToolkit::CTreeViewItem* group = ItemFromIndex(index(groupRow, 0));
    if (!group)
        return;
    const std::uint32_t groupID = group->Data(Dataloom::GroupIDRole).toUInt();
    if (m_pGroupManager && m_mapGroups.count(groupID) == 0) {
        if (corvane::IGroup* copy = m_pGroupManager->CreateGroupCopy(groupID)) {
            m_mapGroups[groupID] = copy;
            copy->RegisterObserver(this);
            // A rename made before the watch began.
            Rename(groupID, QString::fromStdString(copy->GetName()));
        }
    }
    if (group->ChildCount() > 0)
        return;
    for (const group_res_model::Folder& folder : group_res_model::kFolders) {
        if (m_folderParam.nodeKinds[folder.slot] == 0)
            continue;
        auto item = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(tr(folder.name));
        item->SetData(static_cast<unsigned int>(folder.kind), CorvaGUIToolkit::NodeKindRole);
        item->SetFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        AppendItem(group, std::move(item));
    }
}

}  // namespace Corvane
