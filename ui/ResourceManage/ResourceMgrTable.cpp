// The group tab's resource table: listing a group, searching, sorting, and the
// Import, Modify, Delete and drag operations. Every change goes through the
// facade, each after the group-management right was asked with the operator told.

#include <algorithm>
#include <cstdint>

#include <QHeaderView>
#include <QRegExp>

#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/LogicAreaModel.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/ResourceManage/GroupListModel.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportResourceDialog.h"
#include "ui/ResourceManage/ModifyCameraDlg.h"
#include "ui/ResourceManage/ResourceMgr.h"
#include "ui_ResourceMgr.h"

namespace Corvane {

struct CResourceMgr::ResourceKind
{
    unsigned int nodeKind;
    int idRole;
    // The name dialog's title; null where Modify opens no name dialog.
    const char* modifyTitle;
    bool (CGroupMgrInterface::*rename)(unsigned int, const QString&);
    bool (CGroupMgrInterface::*remove)(unsigned int);
    // Null for kinds a drag does not move.
    bool (CGroupMgrInterface::*moveTo)(unsigned int, unsigned int, unsigned int, unsigned long);
    std::uint64_t (corvane::CGroup::*count)() const;
    // Modify is offered only with the group-management right.
    bool modifyNeedsRight;
};

}  // namespace Corvane

namespace resource_mgr_table {

using Kind = Corvane::CResourceMgr::ResourceKind;
using Facade = CGroupMgrInterface;

constexpr unsigned int kNoID = 0xFFFFFFFFu;
constexpr int kNodeKindRole = 657;
constexpr int kSortKeyRole = 396;
constexpr unsigned int kCameraKind = 6;
constexpr unsigned int kRegionKind = 14;

const Kind kKinds[] = {
    {kCameraKind, 676, nullptr, &Facade::ModifyCameraName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteCamera), &Facade::CameraMoveTo,
     &corvane::CGroup::GetCurrentCameraCount, false},
    {7, 686, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {8, 696, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Modify Alarm Input"), &Facade::ModifyAlarmInputName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteAlarmInput), &Facade::AlarmInputMoveTo,
     &corvane::CGroup::GetCurrentAlarmInputCount, true},
    {9, 701, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Modify Alarm Output"), &Facade::ModifyAlarmOutputName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteAlarmOutput), nullptr, nullptr, true},
    {kRegionKind, 821, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Modify Region"), &Facade::ModifyRegionName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteRegion), &Facade::RegionNodeMoveTo,
     &corvane::CGroup::GetCurrentRegionCount, true},
    {15, 824, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Modify Door"), &Facade::ModifyACSDoorName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteACSDoor), &Facade::ACSDoorNodeMoveTo,
     &corvane::CGroup::GetCurrentDoorCount, true},
    {17, 827, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Modify Channel Controller"),
     &Facade::ModifyChannelControllerName,
     static_cast<bool (Facade::*)(unsigned int)>(&Facade::DeleteChannelController),
     &Facade::ChannelControllerNodeMoveTo, &corvane::CGroup::GetCurrentChannelControllerCount, false},
};

const Kind& KindByNode(unsigned int nodeKind)
{
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [nodeKind](const Kind& kind) { return kind.nodeKind == nodeKind; });
}

// What picking a node of the group tree lists: the resource type it sets
// (-1 keeps the current one, -2 the group's encode type) and the title.
struct Listing
{
    int child;
    int resourceType;
    const char* title;
};

constexpr int kKeepType = -1;
constexpr int kEncodeType = -2;

const Listing kListings[] = {
    {-1, kEncodeType, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Resources of Group %1")},
    {2, kEncodeType, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Encode Channel Resources of Group %1")},
    {4, CImportResource::AlarmInput, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Alarm Input Resources of Group %1")},
    {5, CImportResource::AlarmOutput, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Alarm Output Resources of Group %1")},
    {13, CImportResource::RegionInput,
     QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Arming Region Resources of Group %1")},
    {16, CImportResource::Door, QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Door Resources of Group %1")},
    {18, CImportResource::ChannelController,
     QT_TRANSLATE_NOOP("Corvane::CResourceMgr", "Channel Controller Resources of Group %1")},
};

// The title of a kind's listing by resource type, for a rename of the group shown.
const char* TitleOfType(int resourceType)
{
    const int type =
        resourceType == CImportResource::ThirdPartyChannel ? int(CImportResource::EncodeChannel) : resourceType;
    for (const Listing& listing : kListings) {
        if (listing.child != -1 && (listing.resourceType == type ||
                                    (listing.resourceType == kEncodeType && type == CImportResource::EncodeChannel)))
            return listing.title;
    }
    return kListings[0].title;
}

// Whether a resource list of the group holds the resource type.
bool ListHoldsType(const QAbstractItemModel* list, int resourceType)
{
    switch (resourceType) {
        case CImportResource::EncodeChannel:
        case CImportResource::ThirdPartyChannel:
            return qobject_cast<const Dataloom::CAbstractCameraListModel*>(list);
        case CImportResource::AlarmInput:
            return qobject_cast<const Dataloom::CAbstractLogicAlarmInputListModel*>(list);
        case CImportResource::AlarmOutput:
            return qobject_cast<const Dataloom::CAbstractLogicAlarmOutputListModel*>(list);
        case CImportResource::RegionInput:
            return qobject_cast<const Dataloom::CAbstractLogicRegionListModel*>(list);
        case CImportResource::Door:
            return qobject_cast<const Dataloom::CAbstractLogicDoorListModel*>(list);
        case CImportResource::ChannelController:
            return qobject_cast<const Dataloom::CAbstractLogicControllerListModel*>(list);
        default:
            return false;
    }
}

unsigned int IDOf(const QModelIndex& index, const Kind& kind)
{
    const QVariant id = index.data(kind.idRole);
    return id.isValid() ? id.toUInt() : kNoID;
}

unsigned int GroupIDOf(const QModelIndex& index)
{
    const QVariant id = index.data(Dataloom::GroupIDRole);
    return id.isValid() ? id.toUInt() : kNoID;
}

bool IsThirdPartyGroup(unsigned int groupID)
{
    const auto group = Foundry::CSingleton<corvane::CGroupManager>::Instance()->FindGroupByID(groupID);
    return group && group->IsThirdParty();
}

}  // namespace resource_mgr_table

namespace Corvane {

namespace rmt = resource_mgr_table;

void CResourceMgr::WireTable()
{
    CDragableTableView* table = m_pUi->m_pCameraTableView;
    m_pFilterModel->setSortRole(-1);
    m_pFilterModel->setSourceModel(m_pListModel);
    table->setModel(m_pFilterModel);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CResourceMgr::OnSortCameraTable);
    // The title counts the group's resources whatever the search shows, and
    // follows every change of the listed rows, not only additions.
    connect(m_pListModel, &QAbstractItemModel::rowsInserted, this, &CResourceMgr::OnResourceAdded);
    connect(m_pListModel, &QAbstractItemModel::rowsRemoved, this, &CResourceMgr::OnResourceAdded);
    connect(m_pListModel, &QAbstractItemModel::modelReset, this, &CResourceMgr::OnResourceAdded);
    connect(m_pListModel, &QAbstractItemModel::layoutChanged, this, &CResourceMgr::OnResourceAdded);
    table->SetViewDragEnable(false);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnWidth(0, 350);
    table->setColumnWidth(1, 160);
    table->header()->setStretchLastSection(true);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CResourceMgr::OnSlotSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CResourceMgr::OnCameraTableViewDoubleClicked);

    connect(m_pUi->m_pBtnImport, &QAbstractButton::clicked, this, &CResourceMgr::OnImportBtnClicked);
    connect(m_pUi->m_pBtnModify, &QAbstractButton::clicked, this, &CResourceMgr::OnModifyBtnClicked);
    connect(m_pUi->m_pBtnDelete, &QAbstractButton::clicked, this, &CResourceMgr::OnDeleteBtnClicked);
    connect(m_pUi->m_pBtnConfig, &QAbstractButton::clicked, this, &CResourceMgr::OnConfigBtnClicked);
    m_pUi->m_pSearchEdit->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));
    connect(m_pUi->m_pSearchEdit, &CorvaGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CResourceMgr::OnSearchGroup);
}

bool CResourceMgr::HasGroupRight(bool tell) const
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::GroupManage, const_cast<CResourceMgr*>(this),
                                           tell ? Dataloom::NoPrivilegeNotice : Dataloom::NoPrivilegeSilent);
}

QModelIndex CResourceMgr::CurrentGroupTreeIndex() const
{
    const QModelIndex current = m_pUi->m_pGroupResMgr->GetGroupTreeView()->currentIndex();
    return current.parent().isValid() ? current.parent() : current;
}

QModelIndexList CResourceMgr::SelectedRows() const
{
    QModelIndexList rows = m_pUi->m_pCameraTableView->selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return rows;
}

const CResourceMgr::ResourceKind* CResourceMgr::KindOf(const QModelIndex& index) const
{
    const unsigned int node = index.sibling(index.row(), 0).data(rmt::kNodeKindRole).toUInt();
    for (const ResourceKind& kind : rmt::kKinds) {
        if (kind.nodeKind == node)
            return &kind;
    }
    return nullptr;
}

void CResourceMgr::SetCurrentIndex(const QModelIndex& index) const
{
    if (index.isValid())
        m_pUi->m_pCameraTableView->setCurrentIndex(index);
}

void CResourceMgr::SetTitleCount(int count)
{
    QString title = m_pUi->m_pLabelTitle->text();
    const int open = title.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return;
    title.truncate(open);
    m_pUi->m_pLabelTitle->setText(title + QLatin1Char('(') + QString::number(count) + QLatin1Char(')'));
}

void CResourceMgr::ReloadListedGroup()
{
    if (m_pListModel->GetAllModels().isEmpty())
        return;
    if (auto* area = qobject_cast<Dataloom::CLogicAreaModel*>(m_pListModel->GetAllModels().first()->parent()))
        area->Reload();
}

void CResourceMgr::Update()
{
    const QModelIndexList rows = SelectedRows();
    const int selected = rows.size();
    const bool hasRight = HasGroupRight(false);
    bool modify = selected == 1;
    m_pUi->m_pBtnImport->setEnabled(hasRight);
    // The selected row itself: a click changes the selection before the current row.
    if (selected == 1) {
        const ResourceKind* kind = KindOf(rows.first());
        if (kind && kind->modifyNeedsRight)
            modify = hasRight;
    }
    m_pUi->m_pBtnModify->setEnabled(modify);
    m_pUi->m_pBtnDelete->setEnabled(selected != 0 && hasRight);
    m_pUi->m_pBtnConfig->setEnabled(selected == 1 && IsConfigurable(rows.first()));
    m_pUi->m_pGroupResMgr->UpdateAfterSwitchUser(hasRight);
}

void CResourceMgr::OnSlotSelectionChanged(QItemSelection, QItemSelection)
{
    Update();
}

void CResourceMgr::OnCameraTableViewDoubleClicked(QModelIndex)
{
    OnModifyBtnClicked();
}

void CResourceMgr::OnSortCameraTable(int iColumn)
{
    m_pFilterModel->setSortRole(iColumn == 1 ? rmt::kSortKeyRole : int(Qt::DisplayRole));
}

void CResourceMgr::OnSearchGroup(QString strText)
{
    m_pFilterModel->SetCoustomFilter(QRegExp(strText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    m_pFilterModel->setFilterRegExp(QRegExp());
    SetCurrentIndex(m_pFilterModel->index(0, 0));
}

void CResourceMgr::OnResourceAdded()
{
    SetTitleCount(m_pListModel->rowCount());
}

void CResourceMgr::OnGroupResourceItemClicked(uint uiGroupID, int iChild)
{
    if (m_pFilterModel->sortColumn() == 0)
        m_pFilterModel->setSortRole(-1);
    m_pUi->m_pLabelTitle->clear();
    if (uiGroupID == rmt::kNoID)
        return;
    m_pListModel->Clear();
    CorvaGUIToolkit::CCombination_Model* area = m_pLogicModel->FindAreaModelByAreaID(uiGroupID);
    if (!area)
        return;
    const auto listing = std::find_if(std::begin(rmt::kListings), std::end(rmt::kListings),
                                      [iChild](const rmt::Listing& l) { return l.child == iChild; });
    if (listing != std::end(rmt::kListings)) {
        if (listing->resourceType == rmt::kEncodeType)
            m_eResourceType =
                rmt::IsThirdPartyGroup(uiGroupID) ? CImportResource::ThirdPartyChannel : CImportResource::EncodeChannel;
        else
            m_eResourceType = CImportResource::ResourceType(listing->resourceType);
    }
    int rows = 0;
    for (QAbstractItemModel* list : area->GetAllModels()) {
        if (iChild != -1 && !rmt::ListHoldsType(list, m_eResourceType))
            continue;
        m_pListModel->AddModel(list);
        rows += list->rowCount();
    }
    if (listing == std::end(rmt::kListings))
        return;
    const QString groupName = m_pLogicModel->GetAreaIndexByAreaID(uiGroupID).data(Qt::DisplayRole).toString();
    m_pUi->m_pLabelTitle->setText(tr(listing->title).arg(groupName) + QLatin1Char('(') + QString::number(rows) +
                                  QLatin1Char(')'));
    SetCurrentIndex(m_pFilterModel->index(0, 0));
}

void CResourceMgr::OnModelDataChanged(QModelIndex miLeftTop, QModelIndex)
{
    if (!miLeftTop.isValid() || miLeftTop.parent().isValid() || rmt::GroupIDOf(miLeftTop) == rmt::kNoID)
        return;
    const QModelIndex current = m_pUi->m_pGroupResMgr->GetGroupTreeView()->currentIndex();
    const bool kindSelected = current.parent().isValid();
    const QModelIndex group = kindSelected ? current.parent() : current;
    if (rmt::GroupIDOf(group) == rmt::kNoID || rmt::GroupIDOf(group) != rmt::GroupIDOf(miLeftTop))
        return;
    const char* format = kindSelected ? rmt::TitleOfType(m_eResourceType) : rmt::kListings[0].title;
    const QString title = tr(format).arg(miLeftTop.sibling(miLeftTop.row(), 0).data(Qt::DisplayRole).toString());
    if (title != m_pUi->m_pLabelTitle->text())
        m_pUi->m_pLabelTitle->setText(title);
}

void CResourceMgr::OnImportBtnClicked()
{
    ImportResourceToGroup();
}

void CResourceMgr::ImportResourceToGroup()
{
    if (!HasGroupRight(true))
        return;
    CImportResourceDialog dialog(this, m_eResourceType);
    const unsigned int groupID = rmt::GroupIDOf(CurrentGroupTreeIndex());
    if (groupID != rmt::kNoID)
        dialog.SetOperateGroup(groupID);
    dialog.exec();
}

void CResourceMgr::OnModifyBtnClicked()
{
    const QModelIndex current = m_pUi->m_pCameraTableView->currentIndex();
    const ResourceKind* kind = KindOf(current);
    if (!kind)
        return;
    if (kind->nodeKind == rmt::kCameraKind)
        ModifyStream(current);
    else if (kind->modifyTitle)
        ModifyByName(current, *kind);
}

void CResourceMgr::ModifyStream(const QModelIndex& index)
{
    const QModelIndex row = index.sibling(index.row(), 0);
    const unsigned int cameraID = rmt::IDOf(row, rmt::KindByNode(rmt::kCameraKind));
    if (cameraID == rmt::kNoID || !m_pLogicModel->FindCameraByCameraID(cameraID))
        return;
    const auto camera = Foundry::CSingleton<corvane::CGroupManager>::Instance()->FindCameraByID(cameraID);
    if (!camera)
        return;
    const QString shownName = row.data(Qt::DisplayRole).toString();
    CModifyCameraDlg dialog(camera, this);
    dialog.SetTitle(tr("Modify Camera"));
    dialog.SetName(shownName);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The rename is the panel's and needs the group-management right; the
    // operator is told when it is missing instead of losing the name unseen.
    const QString name = dialog.GetName();
    if (!name.isEmpty() && name != shownName && HasGroupRight(true) &&
        m_pGroupMgrInterface->ModifyCameraName(cameraID, name))
        ReloadListedGroup();
}

void CResourceMgr::ModifyByName(const QModelIndex& index, const ResourceKind& kind)
{
    if (!HasGroupRight(true))
        return;
    const QModelIndex row = index.sibling(index.row(), 0);
    const unsigned int id = rmt::IDOf(row, kind);
    if (id == rmt::kNoID)
        return;
    CInputInfoDlg dialog(this);
    dialog.SetTitle(tr(kind.modifyTitle));
    dialog.SetText(row.data(Qt::DisplayRole).toString());
    auto* validator = new CorvaGUIToolkit::CRegExpValidator(64, &dialog);
    dialog.SetValidator(validator);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetText();
    if (!name.isEmpty() && (m_pGroupMgrInterface.get()->*kind.rename)(id, name))
        ReloadListedGroup();
}

void CResourceMgr::ModifyAlarmInput(const QModelIndex& index)
{
    ModifyByName(index, rmt::KindByNode(8));
}

void CResourceMgr::ModifyAlarmOutput(const QModelIndex& index)
{
    ModifyByName(index, rmt::KindByNode(9));
}

void CResourceMgr::ModifyRegion(const QModelIndex& index)
{
    ModifyByName(index, rmt::KindByNode(rmt::kRegionKind));
}

void CResourceMgr::ModifyDoor(const QModelIndex& index)
{
    ModifyByName(index, rmt::KindByNode(15));
}

void CResourceMgr::ModifyChannelController(const QModelIndex& index)
{
    ModifyByName(index, rmt::KindByNode(17));
}

bool CResourceMgr::DeleteByKind(const QModelIndex& index, const ResourceKind& kind)
{
    const unsigned int id = rmt::IDOf(index.sibling(index.row(), 0), kind);
    return id != rmt::kNoID && kind.remove && (m_pGroupMgrInterface.get()->*kind.remove)(id);
}

void CResourceMgr::DeleteStream(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(rmt::kCameraKind));
}

void CResourceMgr::DeleteAlarmInput(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(8));
}

void CResourceMgr::DeleteAlarmOutput(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(9));
}

void CResourceMgr::DeleteRegion(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(rmt::kRegionKind));
}

void CResourceMgr::DeleteDoor(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(15));
}

void CResourceMgr::DeleteChannelController(const QModelIndex& index)
{
    DeleteByKind(index, rmt::KindByNode(17));
}

void CResourceMgr::OnDeleteBtnClicked()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty() || !HasGroupRight(true))
        return;
    const int lowest = rows.first().row();
    int deleted = 0;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const ResourceKind* kind = KindOf(*it);
        if (kind && DeleteByKind(*it, *kind))
            ++deleted;
    }
    // The rows leave the table once the group reports the deletions; a
    // refused one stays and is counted.
    const int shown = m_pFilterModel->rowCount();
    SetTitleCount(m_pListModel->rowCount() - deleted);
    QList<int> remaining;
    for (int row = 0; row < shown; ++row)
        remaining.append(row);
    for (const QModelIndex& row : rows)
        remaining.removeAll(row.row());
    if (remaining.isEmpty())
        return;
    SetCurrentIndex(m_pFilterModel->index(lowest > 0 ? lowest - 1 : remaining.first(), 0));
}

void CResourceMgr::OnDragItemFromTableList2GroupTree(int iChild, int iParent)
{
    if (!HasGroupRight(true) || !m_pListModel || !m_pLogicModel)
        return;
    const unsigned int source = rmt::GroupIDOf(CurrentGroupTreeIndex());
    if (source == rmt::kNoID)
        return;
    const int lastRow = m_pLogicModel->rowCount() - 1;
    const int targetRow = iParent != -1 ? iParent : std::min(iChild, lastRow);
    QModelIndex target = m_pLogicModel->index(targetRow, 0);
    if (!target.isValid())
        return;
    if (target.parent().isValid())
        target = target.parent();
    const unsigned int targetID = rmt::GroupIDOf(target);
    if (targetID == rmt::kNoID || targetID == source)
        return;
    const QModelIndexList rows = SelectedRows();
    const auto group = Foundry::CSingleton<corvane::CGroupManager>::Instance()->FindGroupByID(targetID);
    if (rows.isEmpty() || !group)
        return;
    for (const QModelIndex& row : rows) {
        const ResourceKind* kind = KindOf(row);
        const unsigned int id = kind ? rmt::IDOf(row, *kind) : rmt::kNoID;
        if (id != rmt::kNoID && kind->moveTo)
            (m_pGroupMgrInterface.get()->*kind->moveTo)(id, source, targetID,
                                                        static_cast<unsigned long>(((*group).*kind->count)()));
    }
    CGroupTreeView* tree = m_pUi->m_pGroupResMgr->GetGroupTreeView();
    m_pUi->m_pGroupResMgr->SetCurrentIndex(tree->model()->index(target.row(), 0));
}

}  // namespace Corvane
