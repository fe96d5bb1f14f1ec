#include "Dataloom/ExpandTreeView.h"

#include <QMouseEvent>

namespace Dataloom {

CExpandTreeView::CExpandTreeView(QWidget* parent) : CTreeView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QModelIndexList CExpandTreeView::SelectedRows() const
{
    return selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
}

void CExpandTreeView::OpenSelected(corvane::Stream::StreamType streamType)
{
    const QModelIndexList rows = SelectedRows();
    if (!rows.isEmpty())
        emit SignelModelIndexList(rows, streamType);
}

void CExpandTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalDoubleClicked(index);
}

}  // namespace Dataloom
