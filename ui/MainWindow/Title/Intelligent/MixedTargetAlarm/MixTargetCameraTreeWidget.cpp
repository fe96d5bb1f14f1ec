#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraTreeWidget.h"

#include <vector>

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "Dataloom/EncodeLogicModel.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraShrinkWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ui_MixTargetCameraTreeWidget.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace Corvane {

namespace {

const char kCameraPanelLogger[] = "MixedTargetAlarm";
// The rows the panel shows: no transport groups, resources of both kinds.
constexpr int kCameraPanelFilterRole = 670;
constexpr int kCameraPanelSecondaryRole = 719;
constexpr unsigned int kCameraPanelNoCamera = 0xFFFFFFFF;

const char kCameraPanelScrollStyle[] =
    "QScrollBar:vertical{width:5px;background:rgba(25, 34, 65, 0.8);border:none;}"
    "QScrollBar::handle:vertical{background:#3a5383;border-radius:2px;min-height:15px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";
const char kCameraPanelSearchStyle[] =
    "QLineEdit{background:transparent;border:1px solid rgba(255,255,255,0.8);color:white;padding-right:5px;}";
const char kCameraPanelTreeStyle[] =
    "QTreeView#treeView{background:rgb(34, 31, 53);color:white;}"
    "QTreeView#treeView::item{height:28px;}"
    "QTreeView#treeView::item:hover,QTreeView#treeView::item:selected,"
    "QTreeView#treeView::branch:hover,QTreeView#treeView::branch:selected{background:rgb(58,83,131);}"
    "QTreeView#treeView::branch:has-children:closed{image:url(:/Corvane/PTZ/Images/Public/Component/PTZ/"
    "PtzDown.png);}"
    "QTreeView#treeView::branch:has-children:open{image:url(:/Corvane/PTZ/Images/Public/Component/PTZ/PtzUp.png);}";
const char kCameraPanelSearchIcon[] =
    ":/MixedTargetOperation/Images/Alarm/MixedTargetAlarmDlg/operation/search_nor.svg";

// The cameras of a row and of the rows below it, in the tree's order.
void CollectPanelCameraIDs(const QModelIndex& row, std::vector<unsigned int>& ids)
{
    if (!row.isValid())
        return;
    const QVariant id = row.data(CorvaGUIToolkit::CameraIDRole);
    if (id.isValid() && id.toUInt() != kCameraPanelNoCamera)
        ids.push_back(id.toUInt());
    const QAbstractItemModel* model = row.model();
    for (int child = 0; child < model->rowCount(row); ++child)
        CollectPanelCameraIDs(model->index(child, 0, row), ids);
}

}  // namespace

CMixTargetCameraTreeWidget::CMixTargetCameraTreeWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::MixTargetCameraTreeWidget>())
{
    m_pUi->setupUi(this);
    InitModels();
    m_pUi->treeView->setHeaderHidden(true);
    m_pUi->pLocationViewWidget->SetView(m_pUi->treeView);
    connect(m_pUi->treeView, &QTreeView::doubleClicked, this, &CMixTargetCameraTreeWidget::OnCameraItemDClicked);
    connect(m_pUi->shrinkWid, &CMixTargetCameraShrinkWid::SignalShrinkBtnCk, this,
            &CMixTargetCameraTreeWidget::SignalBtnShrink);
    if (m_pSourceModel)
        connect(m_pSourceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CMixTargetCameraTreeWidget::OnGroupRowsAboutToBeRemoved);
    InitStyle();
}

CMixTargetCameraTreeWidget::~CMixTargetCameraTreeWidget() = default;

void CMixTargetCameraTreeWidget::InitModels()
{
    m_pSourceModel = CGroupMgr::Instance()->GetEncodeGroupMgrModel();
    if (!m_pSourceModel) {
        FOUNDRY_LOG_INFO(kCameraPanelLogger, "No camera tree: the camera panel stays empty");
        return;
    }
    m_pProxyModel = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pProxyModel->setDynamicSortFilter(true);
    m_pProxyModel->setFilterRole(kCameraPanelFilterRole);
    m_pProxyModel->setFilterRegExp(QStringLiteral("0"));
    m_pProxyModel->SetSecondaryFilterRole(kCameraPanelSecondaryRole);
    m_pProxyModel->SetSecondaryFilterRegExp(QStringLiteral("0") + QStringLiteral("|") + QStringLiteral("1"));
    m_pProxyModel->setSourceModel(m_pSourceModel);
    m_pUi->treeView->setModel(m_pProxyModel);
    m_pSourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void CMixTargetCameraTreeWidget::InitStyle()
{
    m_pUi->label_3->setToolTip(QString());
    m_pUi->label_4->setToolTip(QString());
    m_pUi->treeView->verticalScrollBar()->setStyleSheet(QLatin1String(kCameraPanelScrollStyle));
    m_pUi->pLocationViewWidget->setStyleSheet(QLatin1String(kCameraPanelSearchStyle));
    m_pUi->pLocationViewWidget->addAction(QIcon(QLatin1String(kCameraPanelSearchIcon)), QLineEdit::TrailingPosition);
    m_pUi->treeView->setStyleSheet(QLatin1String(kCameraPanelTreeStyle));
}

void CMixTargetCameraTreeWidget::SetCurIdxByCameraID(unsigned int id)
{
    if (!m_pSourceModel || !m_pProxyModel)
        return;
    const QModelIndex row = m_pProxyModel->mapFromSource(m_pSourceModel->GetCameraIndexByCameraID(id));
    if (row.isValid())
        m_pUi->treeView->setCurrentIndex(row);
}

// Only leaf rows stand for cameras; a group row opens or closes instead.
void CMixTargetCameraTreeWidget::OnCameraItemDClicked(QModelIndex index)
{
    if (!index.isValid() || !index.model() || index.model()->hasChildren(index))
        return;
    if (!m_pSourceModel || !m_pProxyModel)
        return;
    const QModelIndex source = index.model() == m_pProxyModel ? m_pProxyModel->mapToSource(index) : index;
    if (corvane::ICamera* camera = m_pSourceModel->FindCameraByCameraIndex(source))
        emit SignalCameraDClicked(camera);
}

// Every camera of the removed range is reported: a group row takes its
// cameras along, and one change may remove many rows at once.
void CMixTargetCameraTreeWidget::OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    if (!m_pSourceModel)
        return;
    std::vector<unsigned int> removed;
    for (int row = iFirst; row <= iLast; ++row)
        CollectPanelCameraIDs(m_pSourceModel->index(row, 0, miParent), removed);
    for (unsigned int idCamera : removed)
        emit SignalCameraRemoved(idCamera);
}

}  // namespace Corvane
