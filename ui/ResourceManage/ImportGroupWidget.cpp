#include "ui/ResourceManage/ImportGroupWidget.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/InputInfoDlg.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/ModifyCameraDlg.h"
#include "ui_ImportGroupWidget.h"

namespace import_group_widget {

constexpr unsigned int kNoID = 0xFFFFFFFFu;
constexpr int kGroupIDRole = Dataloom::GroupIDRole;
constexpr int kGroupNameRole = 667;
constexpr int kThirdPartyRole = Dataloom::GroupThirdPartyRole;
constexpr int kNoStreamChannelType = 2;

corvane::CGroupManager& Tree()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

// The identifier a row holds under role; kNoID when it holds none.
unsigned int IDOf(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    return value.isValid() ? value.toUInt() : kNoID;
}

bool IsGroupRow(const QModelIndex& index)
{
    return index.isValid() && !index.parent().isValid();
}

// Refreshes one node's name from its device: empty on success or when the
// node is unknown (skipped), else the failure line.
template <class NodePtr, class Name, class Log>
QString RefreshNode(const NodePtr& node, Name name, Log log)
{
    if (!node)
        return QString();
    if (node->RefreshName()) {
        if (CPublicClientController* controller = Corvane::PublicController())
            log(*controller, *node);
        return QString();
    }
    const QString error = Corvane::PublicController() ? Corvane::PublicController()->GetErrorInfo() : QString();
    return CorvaGUIToolkit::ConvertToUnicode(name(*node)) + QStringLiteral(": ") + error;
}

}  // namespace import_group_widget

namespace igw = import_group_widget;

CImportGroupWidget::CImportGroupWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui_CImportGroupWidgetClass>()), m_pGroupMgrInterface(new CGroupMgrInterface)
{
    ui->setupUi(this);
    CGroupTreeView* view = ui->m_pGroupView;
    view->setHeaderHidden(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->SetDragRootItemEnable(true);
    view->setAcceptDrops(true);
    view->SetMimeType(QStringLiteral("application/x-qabstractitemmodeldatalist"));
    view->setDragDropMode(QAbstractItemView::DragDrop);
    connect(ui->m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    qRegisterMetaType<CorvaGUIToolkit::CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    connect(view, &CGroupTreeView::SignalClicked, this, &CImportGroupWidget::OnGroupTreeItemRightClicked);
    connect(view, &CGroupTreeView::SignalItemDoubleClicked, this, &CImportGroupWidget::OnTreeItemDoubleClicked);
    connect(view, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    view->CloseDefaultContextMenu(true);
    connect(view, &CGroupTreeView::SignalItemRightClicked, this, &CImportGroupWidget::OnTreeItemRightClicked);
    ui->m_pModifyGroupBtn->hide();
    ui->m_pRemoveGroupBtn->hide();
    CreateMenu();
    ui->m_pLocationViewWidget->SetView(view);
}

CImportGroupWidget::~CImportGroupWidget()
{
    delete m_pGroupMgrInterface;
}

void CImportGroupWidget::CreateMenu()
{
    m_pMenu = ui->m_pGroupView->GetMenu();
    m_pMenu->addSeparator();
    m_pModifyAction = m_pMenu->addAction(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Edit.png")),
                                         tr("Modify"), this, &CImportGroupWidget::OnModifyGroupBtnClicked);
    m_pDeleteAction = m_pMenu->addAction(QIcon(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Delete.png")),
                                         tr("Delete"), this, &CImportGroupWidget::OnDelSelectedRows);
    m_pUpdateNameAction = m_pMenu->addAction(tr("Update Camera Name"), this, &CImportGroupWidget::OnMenuTriggered);
}

void CImportGroupWidget::SetModel(ResourceType kind, Dataloom::CLogicModel* model)
{
    ui->m_pLocationViewWidget->ClearFilterText();
    if (kind == m_eResourceType)
        return;
    m_eResourceType = kind;
    switch (kind) {
        case Camera:
            SetUpdateNameMenuAction(true, tr("Update Camera Name"));
            break;
        case AlarmInput:
            SetUpdateNameMenuAction(true, tr("Update Alarm Input Name"));
            break;
        case AlarmOutput:
            SetUpdateNameMenuAction(true, tr("Update Alarm Output Name"));
            break;
        case Region:
            SetUpdateNameMenuAction(true, tr("Update Region Input Name"));
            break;
        case DecodeOutput:
        case ThirdPartyCamera:
        case Door:
        case ChannelController:
            SetUpdateNameMenuAction(false, QString());
            break;
        default:
            break;
    }
    if (!model) {
        m_pLogicModel = nullptr;
        ui->m_pGroupView->setModel(new QStandardItemModel(this));
        ui->m_pAddGroupBtn->setEnabled(false);
        return;
    }
    ui->m_pAddGroupBtn->setEnabled(true);
    m_pLogicModel = model;
    if (QAbstractItemModel* old = ui->m_pGroupView->model())
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &CImportGroupWidget::OnRowsInserted);
    auto* filter = new CorvaGUIToolkit::CSortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->setFilterRole(igw::kThirdPartyRole);
    // Group rows carry the flag; resource rows carry none and stay under their group.
    filter->setFilterRegularExpression(
        QRegularExpression(kind == ThirdPartyCamera ? QStringLiteral("^1?$") : QStringLiteral("^0?$")));
    filter->setSourceModel(model);
    ui->m_pGroupView->setModel(filter);
    connect(filter, &QAbstractItemModel::rowsInserted, this, &CImportGroupWidget::OnRowsInserted);
    ui->m_pGroupView->setCurrentIndex(filter->index(0, 0));
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool expand)
{
    ui->m_pGroupView->setExpanded(index, expand);
}

QModelIndex CImportGroupWidget::CurrentGroupViewIndex() const
{
    return ui->m_pGroupView->currentIndex();
}

QModelIndexList CImportGroupWidget::SelectedIndexes() const
{
    return ui->m_pGroupView->selectionModel() ? ui->m_pGroupView->selectionModel()->selectedIndexes()
                                              : QModelIndexList();
}

void CImportGroupWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    const unsigned int groupID = igw::IDOf(index, igw::kGroupIDRole);
    QAbstractItemModel* shown = ui->m_pGroupView->model();
    if (!index.isValid() || groupID == igw::kNoID || !shown)
        return;
    if (index.model() == shown) {
        ui->m_pGroupView->setCurrentIndex(index);
        return;
    }
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex candidate = shown->index(row, 0);
        if (igw::IDOf(candidate, igw::kGroupIDRole) == groupID) {
            ui->m_pGroupView->setCurrentIndex(candidate);
            return;
        }
    }
}

void CImportGroupWidget::OnUpdate(bool enable)
{
    ui->m_pAddGroupBtn->setEnabled(enable);
}

bool CImportGroupWidget::IsAddGroupEnabled() const
{
    return ui->m_pAddGroupBtn->isEnabled();
}

unsigned int CImportGroupWidget::CreateGroup(const QString& name) const
{
    if (name.isEmpty() || !m_pLogicModel)
        return igw::kNoID;
    unsigned int groupID = igw::kNoID;
    if (m_pGroupMgrInterface->FindGroupByName(name, groupID))
        return groupID;
    const CGroupMgrInterface::GroupPtr group =
        m_pGroupMgrInterface->CreateGroup(name, m_eResourceType == ThirdPartyCamera, ~0ul);
    return group ? group->GetID() : igw::kNoID;
}

void CImportGroupWidget::SetTitle(const QString& text)
{
    ui->m_pLabelTitle->setText(text);
}

void CImportGroupWidget::SetUpdateNameMenuAction(bool show, const QString& text)
{
    if (show) {
        m_pUpdateNameAction->setText(text);
        m_pMenu->addAction(m_pUpdateNameAction);
    } else {
        m_pMenu->removeAction(m_pUpdateNameAction);
    }
}

void CImportGroupWidget::SetViewDragEnable(bool enable)
{
    ui->m_pGroupView->SetViewDragEnable(enable);
}

void CImportGroupWidget::DeleteAreaItem(const QModelIndex& index)
{
    const unsigned int groupID = igw::IDOf(index, igw::kGroupIDRole);
    if (groupID != igw::kNoID)
        m_pGroupMgrInterface->DeleteGroup(groupID);
}

void CImportGroupWidget::SetCurrentSelItem(const QList<QModelIndex>& rows)
{
    if (rows.isEmpty() || !m_pLogicModel)
        return;
    const QModelIndex after = rows.last().sibling(rows.last().row() + 1, 0);
    const QModelIndex before = rows.first().sibling(rows.first().row() - 1, 0);
    const QModelIndex next = after.isValid() ? after : before.isValid() ? before : rows.first().parent();
    if (next.isValid())
        ui->m_pGroupView->setCurrentIndex(next);
}

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    m_uNewGroupID = igw::kNoID;
    Corvane::CInputInfoDlg dialog(this);
    dialog.SetTitle(tr("Add Group"));
    CorvaGUIToolkit::CRegExpValidator validator(64, &dialog);
    dialog.SetValidator(&validator);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const CGroupMgrInterface::GroupPtr group =
            m_pGroupMgrInterface->CreateGroup(dialog.GetText(), m_eResourceType == ThirdPartyCamera, ~0ul))
        m_uNewGroupID = group->GetID();
}

void CImportGroupWidget::OnRowsInserted(QModelIndex miParent, int iFirst, int /*iLast*/)
{
    if (m_uNewGroupID == igw::kNoID || miParent.isValid() || !ui->m_pGroupView->model())
        return;
    const QModelIndex row = ui->m_pGroupView->model()->index(iFirst, 0);
    if (igw::IDOf(row, igw::kGroupIDRole) == m_uNewGroupID) {
        ui->m_pGroupView->setCurrentIndex(row);
        m_uNewGroupID = igw::kNoID;
    }
}

int CImportGroupWidget::IDRole() const
{
    switch (m_eResourceType) {
        case Camera:
        case ThirdPartyCamera:
            return CorvaGUIToolkit::CameraIDRole;
        case DecodeOutput:
            return 686;
        case AlarmInput:
            return CorvaGUIToolkit::AlarmInputIDRole;
        case AlarmOutput:
            return 701;
        case Region:
            return CorvaGUIToolkit::RegionIDRole;
        case Door:
            return 824;
        case ChannelController:
            return 827;
        default:
            return -1;
    }
}

void CImportGroupWidget::OnModifyGroupBtnClicked()
{
    const QModelIndex index = CurrentGroupViewIndex();
    if (!index.parent().isValid()) {
        ModifyGroup(index);
        return;
    }
    switch (m_eResourceType) {
        case Camera:
        case ThirdPartyCamera:
            ModifyStream(index);
            break;
        case AlarmInput:
            ModifyAlarmInput(index);
            break;
        case AlarmOutput:
            ModifyAlarmOutput(index);
            break;
        case Region:
            ModifyRegion(index);
            break;
        case Door:
            ModifyDoor(index);
            break;
        case ChannelController:
            ModifyACSController(index);
            break;
        default:
            break;
    }
}

void CImportGroupWidget::ModifyStream(const QModelIndex& index)
{
    const unsigned int id = igw::IDOf(index, CorvaGUIToolkit::CameraIDRole);
    if (!index.isValid() || id == igw::kNoID || !m_pLogicModel)
        return;
    corvane::ICamera* known = m_pLogicModel->FindCameraByCameraID(id);
    if (!known)
        return;
    const Foundry::CScopedRefptr<corvane::CCamera> camera = igw::Tree().FindCameraByID(known->GetCameraID());
    if (!camera)
        return;
    CModifyCameraDlg dialog(camera, this);
    dialog.SetTitle(tr("Modify Camera"));
    dialog.SetName(index.data(Qt::DisplayRole).toString());
    if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty())
        return;
    // Renaming is group management: asked when the operator acts.
    CPublicClientController* controller = Corvane::PublicController();
    if (controller && controller->CheckOtherOperRight(UserPermission::GroupManage, this, Dataloom::NoPrivilegeNotice))
        m_pGroupMgrInterface->ModifyCameraName(id, dialog.GetName());
}

void CImportGroupWidget::RenameByDialog(const QModelIndex& index, int idRole, const QString& title,
                                        const QString& preset,
                                        bool (CGroupMgrInterface::*rename)(unsigned int, const QString&))
{
    const unsigned int id = igw::IDOf(index, idRole);
    if (!index.isValid() || id == igw::kNoID)
        return;
    Corvane::CInputInfoDlg dialog(this);
    dialog.SetTitle(title);
    dialog.SetText(preset);
    CorvaGUIToolkit::CRegExpValidator validator(64, &dialog);
    dialog.SetValidator(&validator);
    if (dialog.exec() == QDialog::Accepted && !dialog.GetText().isEmpty())
        (m_pGroupMgrInterface->*rename)(id, dialog.GetText());
}

void CImportGroupWidget::ModifyAlarmInput(const QModelIndex& index)
{
    RenameByDialog(index, CorvaGUIToolkit::AlarmInputIDRole, tr("Modify Alarm Input"),
                   index.data(Qt::DisplayRole).toString(), &CGroupMgrInterface::ModifyAlarmInputName);
}

void CImportGroupWidget::ModifyAlarmOutput(const QModelIndex& index)
{
    RenameByDialog(index, 701, tr("Modify Alarm Output"), index.data(Qt::DisplayRole).toString(),
                   &CGroupMgrInterface::ModifyAlarmOutputName);
}

void CImportGroupWidget::ModifyRegion(const QModelIndex& index)
{
    RenameByDialog(index, CorvaGUIToolkit::RegionIDRole, tr("Modify Region"), index.data(Qt::DisplayRole).toString(),
                   &CGroupMgrInterface::ModifyRegionName);
}

void CImportGroupWidget::ModifyDoor(const QModelIndex& index)
{
    RenameByDialog(index, 824, tr("Modify Door"), index.data(Qt::DisplayRole).toString(),
                   &CGroupMgrInterface::ModifyACSDoorName);
}

void CImportGroupWidget::ModifyACSController(const QModelIndex& index)
{
    RenameByDialog(index, 827, tr("Modify Channel igw::Controller"), index.data(Qt::DisplayRole).toString(),
                   &CGroupMgrInterface::ModifyChannelControllerName);
}

void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    const QVariant name = index.data(igw::kGroupNameRole);
    RenameByDialog(index, igw::kGroupIDRole, tr("Modify Group"),
                   name.isValid() ? name.toString() : index.data(Qt::DisplayRole).toString(),
                   &CGroupMgrInterface::ModifyGoupName);
}

QModelIndexList CImportGroupWidget::SortedSelectedRows() const
{
    QModelIndexList rows =
        ui->m_pGroupView->selectionModel() ? ui->m_pGroupView->selectionModel()->selectedRows(0) : QModelIndexList();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CImportGroupWidget::RemoveResource(unsigned int groupID, unsigned int id)
{
    CGroupMgrInterface& facade = *m_pGroupMgrInterface;
    switch (m_eResourceType) {
        case Camera:
        case ThirdPartyCamera:
            return facade.DeleteCamera(groupID, id);
        case AlarmInput:
            return facade.DeleteAlarmInput(groupID, id);
        case AlarmOutput:
            return facade.DeleteAlarmOutput(groupID, id);
        case Region:
            return facade.DeleteRegion(groupID, id);
        case Door:
            return facade.DeleteACSDoor(groupID, id);
        case ChannelController:
            return facade.DeleteChannelController(groupID, id);
        default:
            return false;
    }
}

void CImportGroupWidget::OnDelSelectedRows()
{
    if (!m_pLogicModel)
        return;
    const QModelIndexList rows = SortedSelectedRows();
    if (rows.isEmpty())
        return;
    const int idRole = IDRole();
    std::vector<std::pair<unsigned int, unsigned int>> pairs;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (!igw::IsGroupRow(*row)) {
            const unsigned int id = igw::IDOf(*row, idRole);
            if (id != igw::kNoID)
                pairs.emplace_back(igw::IDOf(row->parent(), igw::kGroupIDRole), id);
            continue;
        }
        const unsigned int groupID = igw::IDOf(*row, igw::kGroupIDRole);
        for (int child = 0; row->model()->index(child, 0, *row).isValid(); ++child) {
            const unsigned int id = igw::IDOf(row->model()->index(child, 0, *row), idRole);
            if (id != igw::kNoID)
                pairs.emplace_back(groupID, id);
        }
    }
    if (!igw::IsGroupRow(rows.first())) {
        SetCurrentSelItem(rows);
    } else {
        if (!CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("The operation will only delete resources in the group, the group will be kept. Are you sure "
                   "want to delete?"),
                this))
            return;
        ui->m_pGroupView->setCurrentIndex(rows.last());
    }
    for (const auto& [groupID, id] : pairs)
        RemoveResource(groupID, id);
}

void CImportGroupWidget::OnTreeItemRightClicked(QModelIndex miIndex)
{
    if (!miIndex.isValid() || !m_pLogicModel)
        return;
    m_pModifyAction->setEnabled(SortedSelectedRows().size() == 1);
    if (!miIndex.parent().isValid()) {
        m_pUpdateNameAction->setEnabled(true);
    } else if (m_eResourceType == Camera || m_eResourceType == ThirdPartyCamera) {
        const unsigned int id = igw::IDOf(miIndex, CorvaGUIToolkit::CameraIDRole);
        if (id != igw::kNoID) {
            corvane::ICamera* camera = m_pLogicModel->FindCameraByCameraID(id);
            m_pUpdateNameAction->setEnabled(camera && camera->GetChannelType() != igw::kNoStreamChannelType);
        }
    } else if (m_eResourceType == AlarmInput) {
        const unsigned int id = igw::IDOf(miIndex, CorvaGUIToolkit::AlarmInputIDRole);
        if (id != igw::kNoID) {
            const auto input = m_pLogicModel->FindAlarmInputByAlarmInputID(id);
            m_pUpdateNameAction->setEnabled(input && input->GetAlarmInputType() >= 0 &&
                                            input->GetAlarmInputType() <= 1);
        }
    } else if (m_eResourceType == Region || m_eResourceType == Door || m_eResourceType == ChannelController) {
        m_pUpdateNameAction->setEnabled(true);
    }
    ui->m_pGroupView->OnShowMenu(QCursor::pos());
}

void CImportGroupWidget::OnMenuTriggered()
{
    if (sender() != m_pUpdateNameAction)
        return;
    const QModelIndexList rows = SortedSelectedRows();
    if (rows.isEmpty())
        return;
    const int idRole = IDRole();
    std::vector<unsigned int> ids;
    for (const QModelIndex& row : rows) {
        if (!igw::IsGroupRow(row)) {
            ids.push_back(igw::IDOf(row, idRole));
            continue;
        }
        for (int child = 0; row.model()->index(child, 0, row).isValid(); ++child)
            ids.push_back(igw::IDOf(row.model()->index(child, 0, row), idRole));
    }
    QString heading;
    switch (m_eResourceType) {
        case Camera:
            heading = tr("Update camera name failed!");
            break;
        case AlarmInput:
            heading = tr("Update alarm input name failed!");
            break;
        case AlarmOutput:
            heading = tr("Update AlarmOutput name failed!");
            break;
        case Region:
            heading = tr("Update region name failed!");
            break;
        case Door:
            heading = tr("Update door name failed!");
            break;
        case ChannelController:
            heading = tr("Update channel controller name failed!");
            break;
        default:
            return;
    }
    QString report = heading + QLatin1Char(' ') + tr("Failed list:");
    bool failed = false;
    for (unsigned int id : ids) {
        if (id == igw::kNoID)
            continue;
        QString line;
        switch (m_eResourceType) {
            case Camera: {
                corvane::ICamera* known = m_pLogicModel->FindCameraByCameraID(id);
                if (!known || known->GetChannelType() == igw::kNoStreamChannelType)
                    continue;
                line = igw::RefreshNode(
                    igw::Tree().FindCameraByID(id), [](const corvane::CCamera& c) { return c.GetCameraName(); },
                    [](CPublicClientController& c, const corvane::CCamera& n) {
                        c.WriteEncodeCameraManageLog(104, n.ToStruct());
                    });
                break;
            }
            case AlarmInput: {
                const auto known = m_pLogicModel->FindAlarmInputByAlarmInputID(id);
                if (!known || known->GetAlarmInputType() < 0 || known->GetAlarmInputType() > 1)
                    continue;
                line = igw::RefreshNode(
                    igw::Tree().FindAlarmInputNodeByID(id), [](const auto& n) { return n.GetAlarmInputName(); },
                    [](CPublicClientController& c, const auto& n) { c.WriteAlarmInputManageLog(104, n.ToStruct()); });
                break;
            }
            case AlarmOutput:
                line = igw::RefreshNode(
                    igw::Tree().FindAlarmOutputNodeByAlarmOutputID(id),
                    [](const auto& n) { return n.GetAlarmOutputName(); }, [](CPublicClientController&, const auto&) {});
                break;
            case Region:
                line = igw::RefreshNode(
                    igw::Tree().FindRegionNodeByRegionID(id), [](const auto& n) { return n.GetRegionName(); },
                    [](CPublicClientController& c, const auto& n) { c.WriteRegionManageLog(104, n.ToStruct()); });
                break;
            case Door:
                line = igw::RefreshNode(
                    igw::Tree().FindDoorNodeByDoorID(id), [](const auto& n) { return n.GetDoorName(); },
                    [](CPublicClientController& c, const auto& n) { c.WriteDoorManageLog(104, n.ToStruct()); });
                break;
            default:
                line = igw::RefreshNode(
                    igw::Tree().FindChannelControllerNodeByChannelControllerID(id),
                    [](const auto& n) { return n.GetChannelControllerName(); },
                    [](CPublicClientController& c, const auto& n) {
                        c.WriteChannelControllerManageLog(104, n.ToStruct());
                    });
                break;
        }
        if (!line.isEmpty()) {
            report += QLatin1Char('\n') + line;
            failed = true;
        }
    }
    if (failed)
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(report,
                                                                                                               this);
}

void CImportGroupWidget::OnTreeItemDoubleClicked(QModelIndex /*miIndex*/)
{
    if (SortedSelectedRows().size() == 1)
        OnModifyGroupBtnClicked();
}

void CImportGroupWidget::OnGroupTreeItemRightClicked(QModelIndex miIndex,
                                                     CorvaGUIToolkit::CItemDataRole enumItemDataRole)
{
    if (!miIndex.isValid())
        return;
    if (enumItemDataRole == CorvaGUIToolkit::SecondActionIconRole) {
        ui->m_pGroupView->setCurrentIndex(miIndex);
        OnModifyGroupBtnClicked();
    } else if (enumItemDataRole == CorvaGUIToolkit::ActionIconRole) {
        ui->m_pGroupView->setCurrentIndex(miIndex);
        OnDelSelectedRows();
    }
}

namespace import_group_widget {

// How one resource kind is reordered: the row role of its identifier, its
// nodes in the group manager, the facade's move, and the refusals it names.
template <class NodePtr>
struct ReorderKind
{
    int idRole;
    NodePtr (corvane::CGroupManager::*find)(std::uint32_t) const;
    void (*order)(const corvane::CGroup&, std::vector<NodePtr>&);
    std::string (*name)(const NodePtr&);
    bool (CGroupMgrInterface::*move)(unsigned int, unsigned int, unsigned int, unsigned long);
    std::int32_t totalLimitCode;
    std::int32_t groupFullCode;
    std::int32_t alreadyThereCode;
    const char* totalLimitText;
    const char* groupFullText;
    const char* allThereText;
};

const ReorderKind<corvane::CGroup::CameraPtr> kCameraReorder{
    CorvaGUIToolkit::CameraIDRole,
    &corvane::CGroupManager::FindCameraByID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::CameraPtr>& v) { g.GetAllCameras(v); },
    [](const corvane::CGroup::CameraPtr& n) { return n->GetCameraName(); },
    &CGroupMgrInterface::CameraMoveTo,
    201,
    212,
    204,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum cameras."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Camera already exists.")};
const ReorderKind<corvane::CGroup::AlarmInputPtr> kAlarmInputReorder{
    CorvaGUIToolkit::AlarmInputIDRole,
    &corvane::CGroupManager::FindAlarmInputNodeByID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::AlarmInputPtr>& v) { g.GetAllAlarmInputs(v, true); },
    [](const corvane::CGroup::AlarmInputPtr& n) { return n->GetAlarmInputName(); },
    &CGroupMgrInterface::AlarmInputMoveTo,
    202,
    213,
    205,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum alarm inputs."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Alarm input has already existed.")};
const ReorderKind<corvane::CGroup::AlarmOutputPtr> kAlarmOutputReorder{
    701,
    &corvane::CGroupManager::FindAlarmOutputNodeByAlarmOutputID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::AlarmOutputPtr>& v) { g.GetAllAlarmOutputs(v); },
    [](const corvane::CGroup::AlarmOutputPtr& n) { return n->GetAlarmOutputName(); },
    &CGroupMgrInterface::AlarmOutputMoveTo,
    224,
    225,
    226,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum alarm outputs."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Alarm output has already existed.")};
const ReorderKind<corvane::CGroup::RegionPtr> kRegionReorder{
    CorvaGUIToolkit::RegionIDRole,
    &corvane::CGroupManager::FindRegionNodeByRegionID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::RegionPtr>& v) { g.GetAllRegions(v); },
    [](const corvane::CGroup::RegionPtr& n) { return n->GetRegionName(); },
    &CGroupMgrInterface::RegionNodeMoveTo,
    216,
    217,
    218,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum regions."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum regions."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Region has already existed.")};
const ReorderKind<corvane::CGroup::DoorPtr> kDoorReorder{
    824,
    &corvane::CGroupManager::FindDoorNodeByDoorID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::DoorPtr>& v) { g.GetAllDoors(v); },
    [](const corvane::CGroup::DoorPtr& n) { return n->GetDoorName(); },
    &CGroupMgrInterface::ACSDoorNodeMoveTo,
    220,
    221,
    222,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum doors."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum doors."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Door has already existed.")};
const ReorderKind<corvane::CGroup::ChannelControllerPtr> kControllerReorder{
    827,
    &corvane::CGroupManager::FindChannelControllerNodeByChannelControllerID,
    [](const corvane::CGroup& g, std::vector<corvane::CGroup::ChannelControllerPtr>& v) {
        g.GetAllChannelControllers(v);
    },
    [](const corvane::CGroup::ChannelControllerPtr& n) { return n->GetChannelControllerName(); },
    &CGroupMgrInterface::ChannelControllerNodeMoveTo,
    224,
    225,
    226,
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Already has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "This group has maximum controllers."),
    QT_TRANSLATE_NOOP("CImportGroupWidget", "Controller has already existed.")};

// The position of the node in the list; the list's length when it is not there.
template <class NodePtr>
std::size_t PositionOf(const std::vector<NodePtr>& nodes, const NodePtr& node)
{
    return static_cast<std::size_t>(
        std::find_if(nodes.begin(), nodes.end(), [&node](const NodePtr& n) { return n->GetID() == node->GetID(); }) -
        nodes.begin());
}

// The refusals of one drop, gathered into its one notice.
struct ReorderReport
{
    QStringList failed;
    QString limitText;
    int alreadyThere = 0;

    template <class NodePtr>
    void Classify(const ReorderKind<NodePtr>& kind, const NodePtr& node)
    {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        if (error.source != 0)
            return;
        if (error.code == kind.alreadyThereCode) {
            ++alreadyThere;
            return;
        }
        if (error.code == kind.totalLimitCode)
            limitText = QCoreApplication::translate("CImportGroupWidget", kind.totalLimitText);
        else if (error.code == kind.groupFullCode)
            limitText = QCoreApplication::translate("CImportGroupWidget", kind.groupFullText);
        failed << CorvaGUIToolkit::ConvertToUnicode(kind.name(node));
    }
};

}  // namespace import_group_widget

// Groups move, in their order, to just before the group of the drop row or
// to the end; resources move by the operation of the kind shown. Group
// management right asked here.
void CImportGroupWidget::OnDrop(int iChild, int iParent)
{
    QAbstractItemModel* shown = ui->m_pGroupView->model();
    if (!shown)
        return;
    const int targetRow = iParent != -1 ? iParent : std::min(iChild, shown->rowCount() - 1);
    const QModelIndex target = shown->index(targetRow, 0);
    if (igw::IDOf(target, igw::kGroupIDRole) == igw::kNoID)
        return;
    const QModelIndexList rows = SortedSelectedRows();
    CPublicClientController* controller = Corvane::PublicController();
    if (rows.isEmpty() || !controller ||
        !controller->CheckOtherOperRight(UserPermission::GroupManage, this, Dataloom::NoPrivilegeNotice))
        return;
    if (iParent == -1) {
        std::vector<unsigned int> groups;
        for (const QModelIndex& row : rows) {
            const unsigned int id = igw::IDOf(row, igw::kGroupIDRole);
            if (id != igw::kNoID && igw::Tree().FindGroupByID(id))
                groups.push_back(id);
        }
        const unsigned int anchor = igw::IDOf(shown->index(iChild, 0), igw::kGroupIDRole);
        m_pGroupMgrInterface->MoveGroupsBefore(groups, igw::Tree().FindGroupByID(anchor) ? anchor : igw::kNoID);
        ui->m_pGroupView->setCurrentIndex(rows.first());
        return;
    }
    const QModelIndex source = rows.first().parent();
    if (igw::IDOf(source, igw::kGroupIDRole) == igw::kNoID)
        return;
    switch (m_eResourceType) {
        case Camera:
        case ThirdPartyCamera:
            return ChangeItemOrderInEncodeGroup(source, target, iChild, rows);
        case AlarmInput:
            return ChangeItemOrderInAlarmInputGroup(source, target, iChild, rows);
        case AlarmOutput:
            return ChangeItemOrderInAlarmOutputGroup(source, target, iChild, rows);
        case Region:
            return ChangeItemOrderInRegionGroup(source, target, iChild, rows);
        case Door:
            return ChangeItemOrderInDoorGroup(source, target, iChild, rows);
        case ChannelController:
            return ChangeItemOrderInASCControllerGroup(source, target, iChild, rows);
        default:
            return;
    }
}

void CImportGroupWidget::ChangeItemOrderInEncodeGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                                      const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kCameraReorder, source, target, row, rows);
}

void CImportGroupWidget::ChangeItemOrderInAlarmInputGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                                          const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kAlarmInputReorder, source, target, row, rows);
}

void CImportGroupWidget::ChangeItemOrderInAlarmOutputGroup(const QModelIndex& source, const QModelIndex& target,
                                                           int row, const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kAlarmOutputReorder, source, target, row, rows);
}

void CImportGroupWidget::ChangeItemOrderInRegionGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                                      const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kRegionReorder, source, target, row, rows);
}

void CImportGroupWidget::ChangeItemOrderInDoorGroup(const QModelIndex& source, const QModelIndex& target, int row,
                                                    const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kDoorReorder, source, target, row, rows);
}

void CImportGroupWidget::ChangeItemOrderInASCControllerGroup(const QModelIndex& source, const QModelIndex& target,
                                                             int row, const QList<QModelIndex>& rows)
{
    ChangeItemOrder(igw::kControllerReorder, source, target, row, rows);
}

// Inside one group the dragged nodes end, in their sorted order, just before
// the node of the drop row (or at the end); into another group they land
// from the drop row on. Each move is computed against the order the moves
// before it left.
template <class Kind>
void CImportGroupWidget::ChangeItemOrder(const Kind& kind, const QModelIndex& source, const QModelIndex& target,
                                         int row, const QList<QModelIndex>& rows)
{
    const unsigned int from = igw::IDOf(source, igw::kGroupIDRole);
    const unsigned int to = igw::IDOf(target, igw::kGroupIDRole);
    if (from == igw::kNoID || to == igw::kNoID)
        return;
    using NodePtr = decltype((igw::Tree().*kind.find)(0));
    std::vector<NodePtr> dragged;
    for (const QModelIndex& dragRow : rows) {
        const unsigned int id = igw::IDOf(dragRow, kind.idRole);
        if (NodePtr node = id == igw::kNoID ? NodePtr() : (igw::Tree().*kind.find)(id))
            dragged.push_back(node);
    }
    if (dragged.empty())
        return;
    igw::ReorderReport report;
    CGroupMgrInterface& facade = *m_pGroupMgrInterface;
    QAbstractItemModel* shown = ui->m_pGroupView->model();
    if (from == to) {
        const QModelIndex anchorRow = shown->index(row, 0, source);
        NodePtr anchor;
        if (anchorRow.isValid()) {
            const unsigned int id = igw::IDOf(anchorRow, kind.idRole);
            anchor = id == igw::kNoID ? NodePtr() : (igw::Tree().*kind.find)(id);
            if (!anchor)
                return;
        }
        const corvane::CGroupManager::GroupPtr group = igw::Tree().FindGroupByID(from);
        if (!group)
            return;
        for (const NodePtr& node : dragged) {
            std::vector<NodePtr> order;
            kind.order(*group, order);
            const std::size_t at = igw::PositionOf(order, node);
            if (at == order.size())
                break;
            const std::size_t before = anchor ? igw::PositionOf(order, anchor) : order.size();
            if (!(facade.*kind.move)(node->GetID(), from, from, at < before ? before - 1 : before))
                report.Classify(kind, node);
        }
        ui->m_pGroupView->setCurrentIndex(shown->index(row > 0 ? row - 1 : 0, 0, target));
    } else {
        for (std::size_t j = 0; j < dragged.size(); ++j) {
            if (!(facade.*kind.move)(dragged[j]->GetID(), from, to, static_cast<unsigned long>(row) + j))
                report.Classify(kind, dragged[j]);
        }
        ui->m_pGroupView->setCurrentIndex(shown->index(row, 0, target));
    }
    ShowReorderReport(report.failed, report.limitText,
                      report.alreadyThere == static_cast<int>(dragged.size()) ? tr(kind.allThereText) : QString());
}

// Refused moves are told once per drop, never passed over in silence.
void CImportGroupWidget::ShowReorderReport(const QStringList& failed, const QString& limitText,
                                           const QString& allThereText)
{
    QString text = allThereText;
    if (!failed.isEmpty()) {
        text = tr("Operating failed!") + QLatin1Char(' ') + limitText + QLatin1Char(' ') + tr("Failed list:") +
               QLatin1Char('\n');
        for (const QString& name : failed)
            text += name + QLatin1Char('\n');
    }
    if (!text.isEmpty())
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            text, this, false, false, false);
}
