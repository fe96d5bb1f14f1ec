#include "ui/ResourceManage/TableViewWithStatus.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/ResourceManage/TableViewDrag.h"

namespace table_view_with_status {

constexpr int kMouseOnRole = 796;

// A row dragged from a table of this application.
bool IsOwnRowDrag(const QDropEvent& event)
{
    return event.source() && event.mimeData() &&
           event.mimeData()->hasFormat(QString::fromLatin1(CTableViewDrag::kDragFormat));
}

}  // namespace table_view_with_status

CTableViewWithStatus::CTableViewWithStatus(QWidget* parent) : CTableView(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

bool CTableViewWithStatus::CheckMouseOnSignalValid(const QModelIndex& index)
{
    return index.model() && index.data(table_view_with_status::kMouseOnRole).toBool();
}

void CTableViewWithStatus::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (CheckMouseOnSignalValid(index))
        emit SignalModelIndexMouseOn(index);
    else
        emit SignalModelIndexMouseLeave();
    CTableView::mouseMoveEvent(event);
}

void CTableViewWithStatus::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CTableViewWithStatus::dragMoveEvent(QDragMoveEvent* event)
{
    if (!table_view_with_status::IsOwnRowDrag(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTableViewWithStatus::dropEvent(QDropEvent* event)
{
    if (!table_view_with_status::IsOwnRowDrag(*event)) {
        event->ignore();
        return;
    }
    emit SignalOnlineDeviceDrop();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
