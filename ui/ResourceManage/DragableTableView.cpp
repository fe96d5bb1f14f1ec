#include "ui/ResourceManage/DragableTableView.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

CDragableTableView::CDragableTableView(QWidget* parent)
    : CTableView(parent), m_strMimeType(QStringLiteral("application/x-qtablestandarditemmodeldatalist"))
{
    setSortingEnabled(false);
    setDragEnabled(true);
}

void CDragableTableView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CDragableTableView::mousePressEvent(QMouseEvent* event)
{
    m_pointPress = event->localPos().toPoint();
    CTableView::mousePressEvent(event);
}

void CDragableTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && dragEnabled() && (event->buttons() & Qt::LeftButton) &&
        (event->localPos().toPoint() - m_pointPress).manhattanLength() >= QApplication::startDragDistance()) {
        const QModelIndex pressed = indexAt(m_pointPress);
        auto* mimeData = new QMimeData;
        mimeData->setData(m_strMimeType, QByteArray::number(pressed.isValid() ? pressed.row() : -1));
        auto* drag = new QDrag(this);
        drag->setMimeData(mimeData);
        drag->setPixmap(QPixmap(QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/Camera.png")));
        drag->exec(Qt::MoveAction);
    }
    CTableView::mouseMoveEvent(event);
}
