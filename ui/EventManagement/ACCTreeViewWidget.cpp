#include "ui/EventManagement/ACCTreeViewWidget.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "ui_ACCTreeViewWidget.h"

namespace ACC {

namespace acc_tree_view {

void CollapseBelow(QTreeView& view, const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    for (int row = 0; row < model->rowCount(index); ++row)
        CollapseBelow(view, model->index(row, 0, index));
    view.collapse(index);
}

}  // namespace acc_tree_view

CACCTreeViewWidget::CACCTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::CACCTreeViewWidgetClass>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pDeviceTreeView->setHeaderHidden(true);
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pDeviceTreeView);
    // The toolkit's location box tells no focus of its own: the widget watches it.
    m_pUi->m_pLocationViewWidget->installEventFilter(this);
    connect(m_pUi->m_pDeviceTreeView, &QTreeView::clicked, this, &CACCTreeViewWidget::SignalItemSelected);
}

CACCTreeViewWidget::~CACCTreeViewWidget() = default;

void CACCTreeViewWidget::SetModel(QAbstractItemModel* model)
{
    if (!model) {
        m_pModel = nullptr;
        return;
    }
    QTreeView* view = m_pUi->m_pDeviceTreeView;
    QItemSelectionModel* oldSelection = view->selectionModel();
    if (view->model() && oldSelection) {
        disconnect(oldSelection, &QItemSelectionModel::selectionChanged, this,
                   &CACCTreeViewWidget::OnSlotSelectionChanged);
    }
    m_pModel = model;
    view->setModel(model);
    // The view made a selection model of its own for the new model.
    if (oldSelection && oldSelection != view->selectionModel())
        oldSelection->deleteLater();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CACCTreeViewWidget::OnSlotSelectionChanged);
    view->setCurrentIndex(model->index(0, 0));
}

void CACCTreeViewWidget::SetHeaderHide(bool hide)
{
    m_pUi->m_pDeviceTreeView->setHeaderHidden(hide);
}

void CACCTreeViewWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pUi->m_pDeviceTreeView->setExpanded(index, expanded);
}

QModelIndex CACCTreeViewWidget::CurrentViewIndex() const
{
    return m_pUi->m_pDeviceTreeView->currentIndex();
}

QModelIndexList CACCTreeViewWidget::SelectedIndexes() const
{
    const QItemSelectionModel* selection = m_pUi->m_pDeviceTreeView->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

void CACCTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    m_pUi->m_pDeviceTreeView->setCurrentIndex(index);
}

void CACCTreeViewWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    SetCurrentIndex(index);
}

void CACCTreeViewWidget::ExpandAll(const QModelIndex& index)
{
    m_pUi->m_pDeviceTreeView->expandAll();
    if (index.isValid())
        m_pUi->m_pDeviceTreeView->expandRecursively(index);
}

void CACCTreeViewWidget::CollapseAll(const QModelIndex& index)
{
    if (index.isValid())
        acc_tree_view::CollapseBelow(*m_pUi->m_pDeviceTreeView, index);
}

void CACCTreeViewWidget::SetTitle(const QString& title)
{
    m_pUi->m_pLabelName->setText(title);
    m_pUi->m_pLabelName->setToolTip(title);
}

void CACCTreeViewWidget::ClearLineEdit()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
}

void CACCTreeViewWidget::SetSearchWidgetHide()
{
    m_pUi->m_pLocationViewWidget->hide();
}

void CACCTreeViewWidget::SetIndentation(int indentation)
{
    m_pUi->m_pDeviceTreeView->setIndentation(indentation);
}

CorvaGUIToolkit::CTreeView* CACCTreeViewWidget::GetCurrentTreeView() const
{
    return m_pUi->m_pDeviceTreeView;
}

void CACCTreeViewWidget::OnSlotSelectionChanged(QItemSelection selected, QItemSelection)
{
    const QModelIndexList indexes = selected.indexes();
    emit SignalCurrentIndexChanged(indexes.size() == 1 ? indexes.first() : CurrentViewIndex());
}

bool CACCTreeViewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_pLocationViewWidget && event->type() == QEvent::FocusIn)
        emit SignalClickSearchWidget();
    return QWidget::eventFilter(watched, event);
}

}  // namespace ACC
