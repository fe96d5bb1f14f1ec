#include "ui/ResourceManage/GroupResourceMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SiteEvent.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IRegion.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/AddGroup.h"
#include "ui/ResourceManage/DeviceListModel.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupResModel.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "logical/Entity/ImportedLinkage.h"

// Device imports named after the devices; each pass reads them on a worker
// while the GUI thread waits in the "Processing..." dialog.
struct CGroupResourceMgr::PendingImports
{
    // (plug-in ID, device ID): other makers' devices, cloud devices, panels.
    std::vector<std::pair<std::string, unsigned int>> byID;
    // (plug-in ID, device GUID): the maker's own devices.
    std::vector<std::pair<std::string, std::string>> byGUID;
};

namespace group_resource_mgr {

using GroupFolder = Corvane::CGroupResModel::FolderKind;

// 1 on a group of third-party channels.
constexpr int kThirdPartyRole = 670;
constexpr int kGroupManageLogAdded = 100;
constexpr int kResourceManageLogAdded = 103;
constexpr int kResourceManageLogRenamed = 104;

Dataloom::CInformationMgr* Information()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
}

corvane::CGroupManager& Groups()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

template <class Records>
void AppendNames(QStringList& names, const Records& records, std::string Records::value_type::*name)
{
    for (const auto& record : records)
        names.append(CorvaGUIToolkit::ConvertToUnicode(record.*name));
}

}  // namespace group_resource_mgr

namespace grm = group_resource_mgr;

CGroupResourceMgr::CGroupResourceMgr(QWidget* parent)
    : QFrame(parent), m_pGroupMgrInterface(std::make_unique<CGroupMgrInterface>()),
      m_pPending(std::make_unique<PendingImports>())
{
    Q_INIT_RESOURCE(GroupResource);
    Q_INIT_RESOURCE(ResourceTree);
    Q_INIT_RESOURCE(CSVParser);
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<corvane::Device::DeviceCategory>("corvane::Device::DeviceCategory");
    qRegisterMetaType<CorvaGUIToolkit::CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    BuildForm();
    m_bHasRight = CheckRight(false);

    m_pGroupTreeView->CloseDefaultContextMenu(true);
    m_pGroupTreeView->SetMultiSelectEnabled(true);
    m_pGroupTreeView->setAcceptDrops(true);
    m_pGroupTreeView->SetDragRootItemEnable(true);
    m_pGroupTreeView->SetMimeType(QStringLiteral("application/x-qabstractitemmodeldatalist"));
    m_pGroupTreeView->setDragDropMode(QAbstractItemView::DragDrop);
    m_pGroupTreeView->SetViewDragEnable(m_bHasRight);

    connect(m_pGroupTreeView, &CGroupTreeView::SignalDrop, this, &CGroupResourceMgr::OnDrop);
    connect(m_pGroupTreeView, &CGroupTreeView::SignalClicked, this,
            &CGroupResourceMgr::OnGroupTreeItemDeleteRectClicked, Qt::QueuedConnection);
    connect(m_pGroupTreeView, &CGroupTreeView::SignalItemRightClicked, this,
            &CGroupResourceMgr::OnGroupTreeItemRightClicked);
    connect(m_pGroupTreeView, &CGroupTreeView::SignalItemDoubleClicked, this,
            &CGroupResourceMgr::OnGroupTreeItemDoubleClicked);
    BuildMenus();
    connect(m_pAddGroupBtn, &QToolButton::clicked, this, &CGroupResourceMgr::OnAddGroupBtnClicked);
    connect(m_pDeleteGroupBtn, &QToolButton::clicked, this, &CGroupResourceMgr::OnDeleteGroupBtnClicked);
    m_pLocationViewWidget->SetView(m_pGroupTreeView);

    connect(this, &CGroupResourceMgr::SignalDeviceToGroup, this, &CGroupResourceMgr::OnDeviceToGroup,
            Qt::BlockingQueuedConnection);
    connect(this, &CGroupResourceMgr::SignalDeleteGroup, this, &CGroupResourceMgr::OnDeleteGroup,
            Qt::BlockingQueuedConnection);
    if (CPublicClientController* controller = Corvane::PublicController())
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CGroupResourceMgr::OnSupportDeviceTypeUpdated);
    UpdateAfterSwitchUser(m_bHasRight);
}

CGroupResourceMgr::~CGroupResourceMgr() = default;

void CGroupResourceMgr::BuildForm()
{
    setObjectName(QStringLiteral("CGroupResourceMgr"));
    resize(279, 660);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(
        QStringLiteral("#widget{border-image: url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;"
                       "border-width: 34 5 16 5;}"));
    outer->addWidget(widget, 0, 0);

    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(6, 5, 6, grid->contentsMargins().bottom());
    auto* header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(6);
    auto* label = new QLabel(tr("Resource"), widget);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(24);
    header->addWidget(label);
    const auto makeButton = [widget, header](const char* name, const char* icon, const QString& tip) {
        auto* button = new QToolButton(widget);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setToolTip(tip);
        header->addWidget(button);
        return button;
    };
    m_pAddGroupBtn = makeButton("m_pAddGroupBtn", ":/Corvane/Icon/Images/Public/Icon/AddGroup.png", tr("Add Group"));
    m_pDeleteGroupBtn =
        makeButton("m_pDeleteGroupBtn", ":/Corvane/Icon/Images/Public/Icon/DeleteGroup.png", tr("Delete Group"));
    grid->addLayout(header, 0, 0);
    m_pLocationViewWidget = new CorvaGUIToolkit::CLocationViewWidget(widget);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pLocationViewWidget->setMinimumHeight(23);
    grid->addWidget(m_pLocationViewWidget, 1, 0);
    m_pGroupTreeView = new CGroupTreeView(widget);
    m_pGroupTreeView->setObjectName(QStringLiteral("m_pGroupTreeView"));
    grid->addWidget(m_pGroupTreeView, 2, 0);
}

void CGroupResourceMgr::BuildMenus()
{
    m_pGroupMenu = m_pGroupTreeView->GetMenu();
    m_pGroupMenu->addSeparator();
    m_pMoveUpAction = m_pGroupMenu->addAction(tr("Move Up"));
    m_pMoveDownAction = m_pGroupMenu->addAction(tr("Move Down"));
    m_pNewAction = m_pGroupMenu->addAction(tr("New"));
    m_pRenameAction = m_pGroupMenu->addAction(tr("Rename"));
    m_pDeleteAction = m_pGroupMenu->addAction(tr("Delete"));
    m_pFolderMenu = new CorvaGUIToolkit::CMenu(this);
    m_pUpdateNameAction = m_pFolderMenu->addAction(tr("Update Camera Name"));
    for (QAction* action :
         {m_pMoveUpAction, m_pMoveDownAction, m_pNewAction, m_pRenameAction, m_pDeleteAction, m_pUpdateNameAction})
        connect(action, &QAction::triggered, this, &CGroupResourceMgr::OnMenuTriggered);
}

bool CGroupResourceMgr::CheckRight(bool tell) const
{
    CPublicClientController* controller = Corvane::PublicController();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::GroupManage, const_cast<CGroupResourceMgr*>(this),
                                           tell ? Dataloom::NoPrivilegeNotice : Dataloom::NoPrivilegeSilent);
}

unsigned int CGroupResourceMgr::GroupIDOf(const QModelIndex& index) const
{
    const QVariant id = index.data(Dataloom::GroupIDRole);
    return index.isValid() && id.isValid() ? id.toUInt() : kNoID;
}

void CGroupResourceMgr::SetGroupMgrModel(Dataloom::CLogicModel* model)
{
    if (!model)
        return;
    m_pGroupMgrModel = model;
    connect(model, &Dataloom::CLogicModel::SignalSiteEvent, this, &CGroupResourceMgr::OnDeviceImportGroupSucceed,
            Qt::UniqueConnection);
    connect(model, &Dataloom::CLogicModel::SignalSiteEvent, this, &CGroupResourceMgr::OnDeviceImportGroupFailed,
            Qt::UniqueConnection);
    DetachTreeModel();
    if (m_pTreeModel)
        return AttachTreeModel();
    m_bSupportRegion = m_bSupportDoor = m_bSupportChannelController = false;
    if (CPublicClientController* controller = Corvane::PublicController()) {
        m_bSupportDoor = controller->IsSupportAccessControl();
        m_bSupportRegion = m_bSupportDoor || controller->IsSupportAlarmHost() || controller->IsSupportFerrant();
        m_bSupportChannelController = controller->IsSupportChannelController();
    }
    BuildTreeModel();
}

void CGroupResourceMgr::BuildTreeModel()
{
    Dataloom::LogicNodeParam param;
    param.bOnlineOnly = 0;
    param.bAllAlarmInputs = 1;
    param.nodeKinds[Dataloom::LogicNodeParam::EncodeFolderSlot] = 1;
    param.nodeKinds[Dataloom::LogicNodeParam::AlarmInputFolderSlot] = 1;
    param.nodeKinds[Dataloom::LogicNodeParam::AlarmOutputFolderSlot] = 1;
    param.nodeKinds[Dataloom::LogicNodeParam::RegionFolderSlot] = m_bSupportRegion ? 1 : 0;
    param.nodeKinds[Dataloom::LogicNodeParam::DoorFolderSlot] = m_bSupportDoor ? 1 : 0;
    param.nodeKinds[Dataloom::LogicNodeParam::ChannelControllerFolderSlot] = m_bSupportChannelController ? 1 : 0;
    Corvane::CGroupResModel* previous = m_pTreeModel;
    m_pTreeModel = new Corvane::CGroupResModel(param, this);
    AttachTreeModel();
    delete previous;
}

void CGroupResourceMgr::AttachTreeModel()
{
    m_pGroupTreeView->setModel(m_pTreeModel);
    connect(m_pTreeModel, &QAbstractItemModel::rowsInserted, this, &CGroupResourceMgr::OnRowsInserted);
    connect(m_pTreeModel, &QAbstractItemModel::rowsRemoved, this, &CGroupResourceMgr::OnRowsRemoved);
    connect(m_pGroupTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGroupResourceMgr::OnGroupTreeSelectionChanged);
    OnGroupTreeSelectionChanged();
}

void CGroupResourceMgr::DetachTreeModel()
{
    QAbstractItemModel* model = m_pGroupTreeView->model();
    if (!model)
        return;
    disconnect(model, &QAbstractItemModel::rowsInserted, this, &CGroupResourceMgr::OnRowsInserted);
    disconnect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupResourceMgr::OnRowsRemoved);
    if (QItemSelectionModel* selection = m_pGroupTreeView->selectionModel())
        disconnect(selection, &QItemSelectionModel::selectionChanged, this,
                   &CGroupResourceMgr::OnGroupTreeSelectionChanged);
}

void CGroupResourceMgr::OnSupportDeviceTypeUpdated()
{
    CPublicClientController* controller = Corvane::PublicController();
    if (!controller)
        return;
    bool changed = false;
    if (!(m_bSupportRegion && m_bSupportDoor)) {
        if (controller->IsSupportAccessControl()) {
            changed = !m_bSupportRegion || !m_bSupportDoor;
            m_bSupportRegion = m_bSupportDoor = true;
        } else if (!m_bSupportRegion && (controller->IsSupportAlarmHost() || controller->IsSupportFerrant())) {
            m_bSupportRegion = true;
            changed = true;
        }
    }
    if (!m_bSupportChannelController && controller->IsSupportChannelController()) {
        m_bSupportChannelController = true;
        changed = true;
    }
    if (!changed || !m_pTreeModel)
        return;
    DetachTreeModel();
    BuildTreeModel();
}

void CGroupResourceMgr::UpdateAfterSwitchUser(bool hasRight)
{
    m_pGroupTreeView->SetViewDragEnable(hasRight);
    m_bHasRight = hasRight;
    m_pAddGroupBtn->setEnabled(hasRight);
    m_pDeleteGroupBtn->setEnabled(hasRight);
}

void CGroupResourceMgr::SetCurrentIndex(const QModelIndex& index)
{
    if (index.isValid() && m_pGroupTreeView->selectionModel())
        m_pGroupTreeView->setCurrentIndex(index);
}

void CGroupResourceMgr::OnGroupTreeSelectionChanged()
{
    QModelIndex current = m_pGroupTreeView->currentIndex();
    if (!current.isValid())
        return emit SignalGroupResourceItemClicked(kNoID, -1);
    int iChild = -1;
    if (current.parent().isValid()) {
        iChild = current.data(CorvaGUIToolkit::NodeKindRole).toInt();
        current = current.parent();
    }
    const unsigned int groupID = GroupIDOf(current);
    if (groupID != kNoID)
        emit SignalGroupResourceItemClicked(groupID, iChild);
}

void CGroupResourceMgr::OnRowsInserted(const QModelIndex& parent, int first, int)
{
    if (parent.isValid())
        return;
    const QModelIndex group = m_pTreeModel->index(first, 0);
    if (GroupIDOf(group) != kNoID)
        m_pGroupTreeView->setCurrentIndex(group);
}

void CGroupResourceMgr::OnRowsRemoved(const QModelIndex& parent, int, int)
{
    if (parent.isValid())
        return;
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (current.isValid())
        m_pGroupTreeView->setCurrentIndex(current);
    else
        OnGroupTreeSelectionChanged();
}

void CGroupResourceMgr::OnGroupTreeItemRightClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (GroupIDOf(index) != kNoID) {
        // Without the right every entry of the editor's own is off; the
        // view's own entries (unfolding, folding) stay.
        const int last = m_pTreeModel->rowCount() - 1;
        for (QAction* action : {m_pMoveUpAction, m_pMoveDownAction, m_pNewAction, m_pRenameAction, m_pDeleteAction})
            action->setEnabled(m_bHasRight);
        m_pMoveUpAction->setEnabled(m_bHasRight && index.row() > 0);
        m_pMoveDownAction->setEnabled(m_bHasRight && index.row() < last);
        return m_pGroupTreeView->OnShowMenu(QCursor::pos());
    }
    if (index.parent().data(grm::kThirdPartyRole).toInt() == 1 || !m_bHasRight)
        return;
    QString text;
    switch (index.data(CorvaGUIToolkit::NodeKindRole).toUInt()) {
        case grm::GroupFolder::EncodeFolder:
            text = tr("Update Camera Name");
            break;
        case grm::GroupFolder::AlarmInputFolder:
            text = tr("Update Alarm Input Name");
            break;
        case grm::GroupFolder::RegionFolder:
            text = tr("Update Region Name");
            break;
        case grm::GroupFolder::ChannelControllerFolder:
            text = tr("Update Channel Controller Name");
            break;
        default:
            // Door and alarm-output names are refreshed by the import page.
            return;
    }
    m_pUpdateNameAction->setText(text);
    m_pFolderMenu->exec(QCursor::pos());
}

void CGroupResourceMgr::OnMenuTriggered()
{
    const QObject* entry = sender();
    if (entry == m_pNewAction)
        return OnAddGroupBtnClicked();
    if (entry == m_pRenameAction)
        return ModifyGroupName(m_pGroupTreeView->currentIndex());
    // The entries are off without the right, but the right is what counts
    // when the operator acts.
    if (!CheckRight(true))
        return;
    if (entry == m_pMoveUpAction)
        MoveCurrentGroup(-1);
    else if (entry == m_pMoveDownAction)
        MoveCurrentGroup(1);
    else if (entry == m_pDeleteAction)
        DeleteCurrentGroup();
    else if (entry == m_pUpdateNameAction)
        UpdateName();
}

void CGroupResourceMgr::MoveCurrentGroup(int step)
{
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    const unsigned int groupID = GroupIDOf(current);
    const int row = current.row() + step;
    if (groupID == kNoID || row < 0 || row >= m_pTreeModel->rowCount())
        return;
    m_pGroupMgrInterface->ChangeGroupOrder(groupID, static_cast<unsigned int>(row));
    // The moved group stays the one the operator works on.
    const QModelIndex moved = m_pTreeModel->index(row, 0);
    if (moved.isValid())
        m_pGroupTreeView->setCurrentIndex(moved);
}

void CGroupResourceMgr::OnDrop(int iChild, int iParent)
{
    if (!m_pTreeModel)
        return;
    const int tested = iParent == -1 ? std::min(iChild, m_pTreeModel->rowCount() - 1) : iParent;
    if (!m_pTreeModel->index(tested, 0).isValid() || iParent != -1)
        return;
    if (!CheckRight(true))
        return;
    QModelIndexList rows = m_pGroupTreeView->SelectedRows();
    std::sort(rows.begin(), rows.end());
    std::vector<unsigned int> moved;
    for (const QModelIndex& row : rows) {
        if (GroupIDOf(row) != kNoID)
            moved.push_back(GroupIDOf(row));
    }
    m_pGroupMgrInterface->MoveGroupsBefore(moved, GroupIDOf(m_pTreeModel->index(iChild, 0)));
    SetCurrentIndex(m_pTreeModel->index(iChild, 0));
}

void CGroupResourceMgr::OnAddGroupBtnClicked()
{
    if (!CheckRight(true))
        return;
    if (!m_pDeviceListModel)
        m_pDeviceListModel = new Corvane::CDeviceListModel(this);
    CorvaGUIToolkit::CSortFilterModel proxy;
    proxy.setSourceModel(m_pDeviceListModel);
    proxy.setFilterRole(CorvaGUIToolkit::NodeKindRole);
    proxy.setFilterRegularExpression(QRegularExpression(QStringLiteral("^(?!(.*(%1|%2)))").arg(44).arg(54)));
    proxy.setDynamicSortFilter(true);
    m_pDeviceListModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pDeviceListModel->SetAllCheckState(Qt::Unchecked);
    m_pPending->byID.clear();
    m_pPending->byGUID.clear();
    m_listFailedNames.clear();
    m_strImportError.clear();

    Corvane::CAddGroup dialog(this, false);
    dialog.SetTitle(tr("Add Group"));
    dialog.SetTableListModel(&proxy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.IsCreateGroupByDevice()) {
        m_pGroupMgrInterface->CreateGroup(dialog.GetName(), false, static_cast<unsigned long>(-1));
        return;
    }
    CollectCheckedDevices();
    CorvaGUIToolkit::CWaitWatcher().Run(this, QLatin1String(Corvane::kWaitAnimationPath), tr("Processing..."), this,
                                        &CGroupResourceMgr::RunImportPass);
}

void CGroupResourceMgr::CollectCheckedDevices()
{
    corvane::CPluginManager* host = corvane::CPluginManager::Instance();
    const auto pluginOf = [](const auto* manager) { return manager ? manager->GetPluginID() : std::string(); };
    for (unsigned int id : m_pDeviceListModel->GetCheckedTransportThirdPartyDeviceIDs())
        m_pPending->byID.emplace_back(pluginOf(host->GetIAbstractTransportThirdPartyDeviceManager()), id);
    for (unsigned int id : m_pDeviceListModel->GetCheckedSkyletDeviceIDs())
        m_pPending->byID.emplace_back(pluginOf(host->GetIAbstractSkyletManager()), id);
    for (const std::string& guid : m_pDeviceListModel->GetCheckedMarbDeviceGUIDs()) {
        if (const corvane::AbstractMarbDeviceStruct* device = m_pDeviceListModel->GetDevice(guid))
            m_pPending->byGUID.emplace_back(device->PluginID, guid);
    }
    for (unsigned int id : m_pDeviceListModel->GetCheckedFerrantDeviceIDs()) {
        if (const corvane::AbstractDeviceStruct* device = m_pDeviceListModel->GetDevice(id))
            m_pPending->byID.emplace_back(device->PluginID, id);
    }
}

// On a worker: each import is made on the GUI thread while the worker waits.
void CGroupResourceMgr::RunImportPass()
{
    corvane::CPluginManager* host = corvane::CPluginManager::Instance();
    const std::pair<corvane::IBaseAbstractDeviceManager*, corvane::Device::DeviceCategory> managers[] = {
        {host->GetIAbstractTransportThirdPartyDeviceManager(), corvane::Device::TransportThirdPartyDevice},
        {host->GetIAbstractSkyletManager(), corvane::Device::CloudDevice},
        {host->GetIAbstractFerrantManager(), corvane::Device::IntrusionAlarmPanel},
    };
    for (const auto& [pluginID, deviceID] : m_pPending->byID) {
        for (const auto& [manager, category] : managers) {
            if (manager && manager->GetPluginID() == pluginID) {
                emit SignalDeviceToGroup(deviceID, std::string(), pluginID, category);
                break;
            }
        }
    }
    corvane::IAbstractMarbDeviceManager* marb = host->GetIAbstractMarbDeviceManager();
    for (const auto& [pluginID, guid] : m_pPending->byGUID) {
        if (marb && marb->GetPluginID() == pluginID)
            emit SignalDeviceToGroup(kNoID, guid, pluginID, corvane::Device::EncodeDevice);
    }
}

void CGroupResourceMgr::OnDeviceToGroup(unsigned int idDevice, const std::string& guidDevice, const std::string& strPID,
                                        corvane::Device::DeviceCategory enumCategory)
{
    m_pGroupMgrInterface->ImportDeviceToGroup(idDevice, guidDevice, strPID, enumCategory, false);
}

void CGroupResourceMgr::OnGroupTreeItemDoubleClicked(const QModelIndex& index)
{
    if (GroupIDOf(index) != kNoID)
        ModifyGroupName(index);
}

void CGroupResourceMgr::ModifyGroupName(const QModelIndex& index)
{
    if (!CheckRight(true))
        return;
    const unsigned int groupID = GroupIDOf(index);
    if (groupID == kNoID)
        return;
    Corvane::CAddGroup dialog(this, true);
    dialog.SetTitle(tr("Modify Group"));
    dialog.SetName(index.data(Qt::DisplayRole).toString());
    if (dialog.exec() == QDialog::Accepted)
        m_pGroupMgrInterface->ModifyGoupName(groupID, dialog.GetName());
}

void CGroupResourceMgr::OnGroupTreeItemDeleteRectClicked(const QModelIndex& index)
{
    if (!CheckRight(true))
        return;
    m_pGroupTreeView->setCurrentIndex(index);
    DeleteCurrentGroup();
}

bool CGroupResourceMgr::ConfirmDelete()
{
    return CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
               tr("Information"), tr("This operation will delete all resources in the group, are you sure to delete?"),
               this) == 1;
}

void CGroupResourceMgr::DeleteCurrentGroup()
{
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (current.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::GroupNode) {
        if (!ConfirmDelete())
            return;
        const unsigned int groupID = GroupIDOf(current);
        if (groupID != kNoID)
            m_pGroupMgrInterface->DeleteGroup(groupID);
    }
    SetCurrentIndex(m_pTreeModel->index(0, 0));
}

void CGroupResourceMgr::OnDeleteGroupBtnClicked()
{
    if (!CheckRight(true) || !m_pTreeModel)
        return;
    QModelIndexList rows = m_pGroupTreeView->SelectedRows();
    std::sort(rows.begin(), rows.end());
    QList<unsigned int> groups;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        const unsigned int groupID = GroupIDOf(*row);
        if (groupID != kNoID)
            groups.append(groupID);
    }
    if (groups.isEmpty() || !ConfirmDelete())
        return;
    m_listDeleteGroups = groups;
    CorvaGUIToolkit::CWaitWatcher().Run(this, QLatin1String(Corvane::kWaitAnimationPath), tr("Processing..."), [this] {
        for (unsigned int groupID : m_listDeleteGroups)
            emit SignalDeleteGroup(groupID);
    });
}

void CGroupResourceMgr::OnDeleteGroup(unsigned int idGroup)
{
    m_pGroupMgrInterface->DeleteGroup(idGroup);
}

void CGroupResourceMgr::UpdateName()
{
    const QModelIndex current = m_pGroupTreeView->currentIndex();
    if (!current.isValid() || !current.parent().isValid() || !m_pGroupMgrModel)
        return;
    const unsigned int groupID = GroupIDOf(current.parent());
    CPublicClientController* controller = Corvane::PublicController();
    if (groupID == kNoID || !controller)
        return;
    QStringList failed;
    const auto refresh = [&failed, controller](auto& resource, const std::string& name, auto writeLog) {
        if (resource.RefreshName())
            return writeLog(resource.ToStruct());
        failed.append(QStringLiteral("\n") + CorvaGUIToolkit::ConvertToUnicode(name) + QStringLiteral(": ") +
                      controller->GetErrorInfo());
    };
    QString heading;
    switch (current.data(CorvaGUIToolkit::NodeKindRole).toUInt()) {
        case grm::GroupFolder::EncodeFolder: {
            heading = tr("Update camera name failed!");
            QVector<corvane::ICamera*> cameras;
            m_pGroupMgrModel->GetAllCamerasByAreaID(cameras, groupID);
            for (corvane::ICamera* camera : cameras) {
                if (camera->GetChannelType() != 2)
                    refresh(*camera, camera->GetCameraName(), [controller](const corvane::CameraStruct& record) {
                        controller->WriteEncodeCameraManageLog(grm::kResourceManageLogRenamed, record);
                    });
            }
            break;
        }
        case grm::GroupFolder::AlarmInputFolder: {
            heading = tr("Update alarm input name failed!");
            corvane::CAlarmInputGroup::AlarmInputList nodes;
            if (const corvane::CGroupManager::GroupPtr group = grm::Groups().FindGroupByID(groupID))
                group->GetAllAlarmInputs(nodes, true);
            for (const auto& node : nodes) {
                corvane::IAlarmInput* input = controller->GetIAlarmInputByID(node->GetID());
                if (input && (input->GetAlarmInputType() == 0 || input->GetAlarmInputType() == 1))
                    refresh(*input, input->GetAlarmInputName(), [controller](const corvane::AlarmInputStruct& record) {
                        controller->WriteAlarmInputManageLog(grm::kResourceManageLogRenamed, record);
                    });
            }
            break;
        }
        case grm::GroupFolder::RegionFolder: {
            heading = tr("Update zone name failed!");
            corvane::CRegionGroup::RegionList nodes;
            if (const corvane::CGroupManager::GroupPtr group = grm::Groups().FindGroupByID(groupID))
                group->GetAllRegions(nodes);
            for (const auto& node : nodes) {
                if (corvane::IRegion* region = controller->GetIRegionInputByID(node->GetID()))
                    refresh(*region, region->GetRegionName(), [controller](const corvane::RegionStruct& record) {
                        controller->WriteRegionManageLog(grm::kResourceManageLogRenamed, record);
                    });
            }
            break;
        }
        default:
            return;
    }
    if (!failed.isEmpty())
        grm::Information()->ShowInfoAtRightBottomANDAddEvent(
            heading + QLatin1Char(' ') + tr("Failed list:") + failed.join(QString()), this);
}

void CGroupResourceMgr::OnDeviceImportGroupSucceed(const Dataloom::CSiteEvent& event)
{
    if (event.GetStateType() != Dataloom::CSiteEvent::kDeviceImported)
        return;
    ReportImportEvent(event, false);
    WriteImportedLogsAndLinkage(event);
}

void CGroupResourceMgr::OnDeviceImportGroupFailed(const Dataloom::CSiteEvent& event)
{
    if (event.GetStateType() == Dataloom::CSiteEvent::kImportFailed)
        ReportImportEvent(event, true);
}

void CGroupResourceMgr::ReportImportEvent(const Dataloom::CSiteEvent& event, bool failureEvent)
{
    CPublicClientController* controller = Corvane::PublicController();
    std::int32_t first = -1;
    std::int32_t second = -1;
    event.GetErrorCode(first, second);
    if (second == 0 && !failureEvent) {
        const QString text =
            event.HasImportedResources() ? tr("Import succeed!") : tr("There is no resource to be imported.");
        return grm::Information()->ShowInformationAtScreenRightBottom(text, this, false, false, false);
    }
    // A failure without a code is still a failure: it is told as one, with
    // what failed, never as a success.
    if (second != 0)
        m_strImportError = controller ? controller->GetErrorInfoByCode(first, second) : QString();
    grm::AppendNames(m_listFailedNames, event.GetFailedImportCameras(), &corvane::AbstractChannelStruct::ChannelName);
    grm::AppendNames(m_listFailedNames, event.GetFailedImportedAlarmInputs(),
                     &corvane::AbstractAlarmInputStruct::AlarmInputName);
    grm::AppendNames(m_listFailedNames, event.GetFailedImportedRegionInputs(),
                     &corvane::AbstractRegionStruct::RegionName);
    grm::AppendNames(m_listFailedNames, event.GetFailedImportedControllers(),
                     &corvane::AbstractControllerStruct::ControllerName);
    const QString errorText = second != 0 ? m_strImportError : QString();
    QString notice = failureEvent ? tr("Import failed!") : errorText;
    if (failureEvent && !errorText.isEmpty())
        notice += QLatin1Char(' ') + errorText;
    if (!m_listFailedNames.isEmpty()) {
        notice += QLatin1Char(' ') + tr("Failed list:");
        for (const QString& name : m_listFailedNames)
            notice += QLatin1Char('\n') + name;
    }
    grm::Information()->ShowInfoAtRightBottomANDAddEvent(notice, this);
    m_listFailedNames.clear();
}

void CGroupResourceMgr::WriteImportedLogsAndLinkage(const Dataloom::CSiteEvent& event)
{
    CPublicClientController* controller = Corvane::PublicController();
    if (!controller)
        return;
    if (!event.GetCreateAreaName().empty())
        controller->WriteGroupManageLog(grm::kGroupManageLogAdded, event.GetCreateAreaName());
    std::vector<corvane::ICamera*> cameras;
    for (std::uint32_t id : event.GetImportedCameras()) {
        if (corvane::ICamera* camera = controller->GetICameraByID(id)) {
            controller->WriteEncodeCameraManageLog(grm::kResourceManageLogAdded, camera->ToStruct());
            cameras.push_back(camera);
        }
    }
    // The linkage writes are bracketed so that the controller's listeners
    // take them as one import.
    controller->SetImportProcess(1);
    for (corvane::ICamera* camera : cameras)
        SetImportedCameraLinkage(*camera, static_cast<std::int32_t>(camera->GetCameraID()));
    controller->SetImportProcess(2);
    std::vector<corvane::IAlarmInput*> inputs;
    for (std::uint32_t id : event.GetImportedAlarmInputs()) {
        if (corvane::IAlarmInput* input = controller->GetIAlarmInputByID(id)) {
            controller->WriteAlarmInputManageLog(grm::kResourceManageLogAdded, input->ToStruct());
            inputs.push_back(input);
        }
    }
    controller->SetImportProcess(1);
    for (corvane::IAlarmInput* input : inputs)
        SetImportedAlarmInputLinkage(*input);
    controller->SetImportProcess(2);
    controller->SetImportProcess(0);
    for (std::uint32_t id : event.GetImportedRegionInputs()) {
        if (corvane::IRegion* region = controller->GetIRegionInputByID(id))
            controller->WriteRegionManageLog(grm::kResourceManageLogAdded, region->ToStruct());
    }
}
