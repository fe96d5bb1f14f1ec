#include "Dataloom/ExpandTreeView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "CorvaGUIToolkit/TreeViewWithRightPixmapDelegate.h"

namespace Dataloom {

CExpandTreeView::CExpandTreeView(QWidget* parent) : CTreeView(parent)
{
    qRegisterMetaType<CorvaGUIToolkit::CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* delegate = new CorvaGUIToolkit::CTreeViewWithRightPixmapDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CorvaGUIToolkit::CTreeViewWithRightPixmapDelegate::SignalPixmapClicked, this,
            &CExpandTreeView::SignalClicked);
}

QModelIndexList CExpandTreeView::SelectedRows() const
{
    return selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
}

QMenu* CExpandTreeView::GetMenu()
{
    if (!m_pMenu) {
        m_pMenu = new QMenu(this);
        m_pExpandAllAction = m_pMenu->addAction(tr("Expand All"));
        m_pCollapseAllAction = m_pMenu->addAction(tr("Collapse All"));
        connect(m_pExpandAllAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
        connect(m_pCollapseAllAction, &QAction::triggered, this, &CExpandTreeView::OnMenuTriggered);
    }
    return m_pMenu;
}

void CExpandTreeView::SetAllExpand(bool expand)
{
    if (expand)
        expandAll();
    else
        collapseAll();
}

void CExpandTreeView::OnShowMenu(const QPoint& globalPos)
{
    GetMenu()->exec(globalPos);
}

void CExpandTreeView::OpenSelected(corvane::Stream::StreamType streamType)
{
    const QModelIndexList rows = SelectedRows();
    if (!rows.isEmpty())
        emit SignelModelIndexList(rows, streamType);
}

void CExpandTreeView::OnMenuTriggered()
{
    if (sender() == m_pExpandAllAction) {
        expandAll();
        emit SignalAllExpanded(true);
    } else if (sender() == m_pCollapseAllAction) {
        collapseAll();
        emit SignalAllExpanded(false);
    }
}

void CExpandTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalDoubleClicked(index);
}

void CExpandTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_bDefaultMenuClosed)
        return CTreeView::contextMenuEvent(event);
    OnShowMenu(event->globalPos());
}

bool CExpandTreeView::IsOnCheckIndicator(const QModelIndex& index, const QPoint& pos) const
{
    QStyleOptionViewItem option = viewOptions();
    option.initFrom(this);
    option.index = index;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::Unchecked;
    option.rect = visualRect(index);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(pos);
}

}  // namespace Dataloom
