#include "ui/ResourceManage/TableViewDrag.h"

#include <QApplication>
#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>

CTableViewDrag::CTableViewDrag(QWidget* parent) : CTableView(parent)
{
    setMouseTracking(true);
    setDragEnabled(true);
}

void CTableViewDrag::Remember(const QMouseEvent* event)
{
    m_pressPos = event->pos();
    m_pressIndex = indexAt(event->pos());
}

void CTableViewDrag::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool left = event->button() == Qt::LeftButton;
    if (modifiers == Qt::NoModifier) {
        if (event->button() == Qt::RightButton) {
            clearSelection();
            selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            CTableView::mousePressEvent(event);
            return;
        }
        CTableView::mousePressEvent(event);
        Remember(event);
        return;
    }
    if (!left)
        return;
    if (modifiers & Qt::ControlModifier) {
        Remember(event);
        CTableView::mousePressEvent(event);
        return;
    }
    Remember(event);
    if (modifiers & Qt::ShiftModifier) {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return;
        const int target = indexAt(event->pos()).isValid() ? indexAt(event->pos()).row() : current.row();
        for (int row = std::min(current.row(), target); row <= std::max(current.row(), target); ++row)
            selectionModel()->select(model()->index(row, 0, current.parent()),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return;
    }
    if (!currentIndex().isValid())
        CTableView::mousePressEvent(event);
}

void CTableViewDrag::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance() || !m_pressIndex.isValid())
        return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDragFormat), QByteArray());
    auto* drag = new QDrag(this);
    drag->setPixmap(QPixmap(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/ServerSave.png")));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}
