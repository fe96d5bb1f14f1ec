#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"

#include <QAction>
#include <QCursor>
#include <QIcon>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/FCExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/NodeKind.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui_FCtrastTreeView.h"

namespace fctrast_tree_view {

const QString kModifyIcon = QStringLiteral(":/images/button/Modify.png");
const QString kRemoveIcon = QStringLiteral(":/images/button/Remove.png");
const QString kCheckBoxIcon = QStringLiteral(":/images/public/CheckBox/checkbox.png");
const QString kUncheckBoxIcon = QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
const QString kToolkitCheckedIcon = QStringLiteral(":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxChecked.png");
const QString kToolkitUncheckIcon = QStringLiteral(":/CorvaGUIToolkit/CheckBox/Images/CheckBox/CheckBoxUncheck.png");

constexpr corvane::Stream::StreamType kMainStream = corvane::Stream::StreamType(0);
constexpr corvane::Stream::StreamType kSubStream = corvane::Stream::StreamType(1);

// Only a row of the resource-tree model itself names a camera; a proxy's
// row does not.
corvane::ICamera* CameraAt(QAbstractItemModel* model, const QModelIndex& index)
{
    const auto* logicModel = dynamic_cast<const Dataloom::CLogicModel*>(model);
    return logicModel ? logicModel->FindCameraByCameraIndex(index) : nullptr;
}

}  // namespace fctrast_tree_view

CFCtrastTreeView::CFCtrastTreeView(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CFCtrastTreeView>())
{
    ui->setupUi(this);
    ui->m_pGroupView->setHeaderHidden(true);
    connect(ui->m_pGroupView, &Dataloom::CFCExpandTreeView::SignalDoubleClicked, this,
            &CFCtrastTreeView::GroupDoubleClicked);
    connect(ui->m_pGroupView, &Dataloom::CFCExpandTreeView::SignelModelIndexList, this,
            &CFCtrastTreeView::SignelModelIndexList);
    connect(ui->m_pGroupView, &Dataloom::CFCExpandTreeView::SignalStreamShow, this, &CFCtrastTreeView::SignalGroupSet);
    connect(this, &QWidget::customContextMenuRequested, this, &CFCtrastTreeView::OnShowMenu);
    ui->m_pLocationViewWidget->SetView(ui->m_pGroupView);
}

CFCtrastTreeView::~CFCtrastTreeView() = default;

void CFCtrastTreeView::SetModel(QAbstractItemModel* model)
{
    if (QItemSelectionModel* selection = ui->m_pGroupView->selectionModel())
        disconnect(selection, &QItemSelectionModel::selectionChanged, this, &CFCtrastTreeView::OnSlotSelectionChanged);
    m_pModel = model;
    if (!model)
        return;
    ui->m_pGroupView->setModel(model);
    connect(ui->m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CFCtrastTreeView::OnSlotSelectionChanged);
    ui->m_pGroupView->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel* CFCtrastTreeView::GetModel() const
{
    return m_pModel.data();
}

void CFCtrastTreeView::SetExpanded(const QModelIndex& index, bool expanded)
{
    ui->m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CFCtrastTreeView::CurrentGroupViewIndex() const
{
    return ui->m_pGroupView->currentIndex();
}

QModelIndexList CFCtrastTreeView::SelectedIndexes() const
{
    const QItemSelectionModel* selection = ui->m_pGroupView->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

void CFCtrastTreeView::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    ui->m_pGroupView->setCurrentIndex(index);
}

void CFCtrastTreeView::SetCurrentIndex(const QModelIndex& index)
{
    if (index.isValid())
        ui->m_pGroupView->setCurrentIndex(index);
}

void CFCtrastTreeView::SetTitle(const QString& title)
{
    ui->m_pLabelName->setText(title);
}

void CFCtrastTreeView::SetTitleVisible(bool visible)
{
    ui->m_pLabelName->setVisible(visible);
}

void CFCtrastTreeView::OnUpdate(bool)
{
    emit SignalCurrentIndexChanged(CurrentGroupViewIndex());
}

corvane::Stream::StreamType CFCtrastTreeView::GetCameraStreamType(const QModelIndex& index) const
{
    const corvane::ICamera* camera = fctrast_tree_view::CameraAt(m_pModel.data(), index);
    return camera ? camera->GetStreamType() : fctrast_tree_view::kMainStream;
}

bool CFCtrastTreeView::SetCameraStreamType(const QModelIndex& index, corvane::Stream::StreamType streamType)
{
    if (!index.isValid())
        return false;
    corvane::ICamera* camera = fctrast_tree_view::CameraAt(m_pModel.data(), index);
    return camera && camera->SetStreamType(streamType);
}

void CFCtrastTreeView::SetShowTpye(bool bSame, corvane::Stream::StreamType streamType)
{
    ui->m_pGroupView->SetStreamType(bSame, streamType);
}

void CFCtrastTreeView::CreateMenu()
{
    if (!m_pCameraMenu)
        BuildCameraMenu(false);
    if (!m_pGroupMenu)
        BuildGroupMenu(false);
}

void CFCtrastTreeView::CreateMenuNew()
{
    if (m_pCameraMenu)
        return;
    BuildCameraMenu(true);
    if (!m_pGroupMenu)
        BuildGroupMenu(true);
}

QAction* CFCtrastTreeView::AddAction(CorvaGUIToolkit::CMenu* menu, const QString& text, const QString& icon)
{
    auto* action = new QAction(icon.isEmpty() ? QIcon() : QIcon(icon), text, this);
    menu->addAction(action);
    return action;
}

void CFCtrastTreeView::BuildCameraMenu(bool streamEntries)
{
    using namespace fctrast_tree_view;
    m_pCameraMenu = new CorvaGUIToolkit::CMenu(this);
    if (streamEntries) {
        m_pMainStreamAction = AddAction(m_pCameraMenu, tr("Main Stream"), kToolkitUncheckIcon);
        m_pSubStreamAction = AddAction(m_pCameraMenu, tr("Sub Stream"), kToolkitUncheckIcon);
        connect(m_pMainStreamAction, &QAction::triggered, this, &CFCtrastTreeView::OnMenuTriggered);
        connect(m_pSubStreamAction, &QAction::triggered, this, &CFCtrastTreeView::OnMenuTriggered);
        return;
    }
    // Resource editing belongs to the resource pages; here the entries only show.
    m_pCameraModifyAction = AddAction(m_pCameraMenu, tr("Modify"), kModifyIcon);
    m_pCameraDeleteAction = AddAction(m_pCameraMenu, tr("Delete"), kRemoveIcon);
    m_pCameraUpdateNameAction = AddAction(m_pCameraMenu, tr("Update Camera Name"), QString());
}

void CFCtrastTreeView::BuildGroupMenu(bool streamEntries)
{
    using namespace fctrast_tree_view;
    m_pGroupMenu = new CorvaGUIToolkit::CMenu(this);
    const QString expandIcon = streamEntries ? kToolkitUncheckIcon : kUncheckBoxIcon;
    m_pExpandAllAction = AddAction(m_pGroupMenu, tr("All Expand"), expandIcon);
    m_pShrinkAllAction = AddAction(m_pGroupMenu, tr("All Shrink"), expandIcon);
    connect(m_pExpandAllAction, &QAction::triggered, ui->m_pGroupView, &QTreeView::expandAll);
    connect(m_pShrinkAllAction, &QAction::triggered, ui->m_pGroupView, &QTreeView::collapseAll);
    m_pGroupMenu->addSeparator();
    if (streamEntries) {
        m_pAllMainStreamAction = AddAction(m_pGroupMenu, tr("All Main Stream"), kToolkitUncheckIcon);
        m_pAllSubStreamAction = AddAction(m_pGroupMenu, tr("All Sub Stream"), kToolkitUncheckIcon);
        connect(m_pAllMainStreamAction, &QAction::triggered, this, [this] { OnGroupMenuStream(kMainStream); });
        connect(m_pAllSubStreamAction, &QAction::triggered, this, [this] { OnGroupMenuStream(kSubStream); });
        return;
    }
    m_pGroupModifyAction = AddAction(m_pGroupMenu, tr("Modify"), kModifyIcon);
    m_pGroupDeleteAction = AddAction(m_pGroupMenu, tr("Delete"), kRemoveIcon);
    m_pGroupUpdateNameAction = AddAction(m_pGroupMenu, tr("Update Camera Name"), QString());
}

// The group entries ask the owner as the tree's own stream menu does.
void CFCtrastTreeView::OnGroupMenuStream(corvane::Stream::StreamType streamType)
{
    ui->m_pGroupView->OpenSelected(streamType);
}

bool CFCtrastTreeView::IsSingleSelection() const
{
    const QItemSelectionModel* selection = ui->m_pGroupView->selectionModel();
    return selection && selection->selectedRows(0).size() == 1;
}

void CFCtrastTreeView::GroupDoubleClicked(const QModelIndex& miIndex)
{
    if (IsSingleSelection() && miIndex.parent().isValid())
        emit SignalItemDoubleClicked(miIndex);
}

void CFCtrastTreeView::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    emit SignalCurrentIndexChanged(CurrentGroupViewIndex());
}

void CFCtrastTreeView::ItemRightClicked(const QModelIndex& miItem)
{
    using namespace fctrast_tree_view;
    if (!miItem.isValid() || !m_pCameraModifyAction || !m_pGroupModifyAction)
        return;
    const bool single = IsSingleSelection();
    if (miItem.parent().isValid()) {
        m_pCameraModifyAction->setEnabled(single);
        m_pCameraDeleteAction->setEnabled(true);
        m_pCameraUpdateNameAction->setEnabled(true);
        m_pCameraMenu->popup(QCursor::pos());
        return;
    }
    m_pExpandAllAction->setIcon(QIcon(kCheckBoxIcon));
    m_pShrinkAllAction->setIcon(QIcon(kUncheckBoxIcon));
    m_pGroupModifyAction->setEnabled(single);
    m_pGroupDeleteAction->setEnabled(true);
    m_pGroupUpdateNameAction->setEnabled(true);
    m_pGroupMenu->popup(QCursor::pos());
}

void CFCtrastTreeView::OnMenuTriggered()
{
    const QObject* from = sender();
    if (!from || (from != m_pMainStreamAction && from != m_pSubStreamAction))
        return;
    const corvane::Stream::StreamType wanted =
        from == m_pMainStreamAction ? fctrast_tree_view::kMainStream : fctrast_tree_view::kSubStream;
    const QModelIndexList selected = SelectedIndexes();
    if (selected.size() != 1)
        return;
    const QModelIndex index = selected.first();
    if (!index.isValid() || index.data(CorvaGUIToolkit::NodeKindRole).toUInt() != Dataloom::CameraNode)
        return;
    if (GetCameraStreamType(index) == wanted || !SetCameraStreamType(index, wanted))
        return;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Save successful. It will take effect after reconnecting."), this, false, false, false);
}

void CFCtrastTreeView::OnShowMenu(const QPoint&)
{
    using namespace fctrast_tree_view;
    if (!m_pMainStreamAction || !m_pAllMainStreamAction)
        return;
    const QModelIndexList selected = SelectedIndexes();
    if (selected.isEmpty())
        return;
    const QModelIndex first = selected.first();
    const QVariant kind = first.data(CorvaGUIToolkit::NodeKindRole);
    if (!first.isValid() || !kind.isValid())
        return;
    if (kind.toUInt() == Dataloom::GroupNode) {
        emit SignalGroupSet(selected);
        m_pGroupMenu->popup(QCursor::pos());
    } else if (kind.toUInt() == Dataloom::CameraNode) {
        // The mark follows the camera, where the shown model can name it.
        const bool sub = GetCameraStreamType(first) == kSubStream;
        m_pMainStreamAction->setIcon(QIcon(sub ? kToolkitUncheckIcon : kToolkitCheckedIcon));
        m_pSubStreamAction->setIcon(QIcon(sub ? kToolkitCheckedIcon : kToolkitUncheckIcon));
        m_pCameraMenu->popup(QCursor::pos());
    }
}
