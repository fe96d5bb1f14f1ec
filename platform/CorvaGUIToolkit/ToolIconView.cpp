#include "CorvaGUIToolkit/ToolIconView.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace CorvaGUIToolkit {

CToolIconView::CToolIconView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Static lets the list widget move rows on a drop instead of free icon positions.
    setMovement(QListView::Static);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CToolIconView::SetDragDataType(const QString& type)
{
    m_strDragType = type;
}

QString CToolIconView::DragFormat() const
{
    return QStringLiteral("application/x-corvane-tool-") + m_strDragType;
}

void CToolIconView::AddToolIcon(const QPixmap& icon, const QString& name, int type, bool shown)
{
    auto* item = new QListWidgetItem(QIcon(icon), name, this);
    item->setData(kToolTypeRole, type);
    item->setData(kToolShownRole, shown);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
}

void CToolIconView::EditToolIcon(const QPixmap& icon, int type, bool shown)
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        if (entry->data(kToolTypeRole).toInt() == type) {
            entry->setIcon(QIcon(icon));
            entry->setData(kToolShownRole, shown);
            return;
        }
    }
}

void CToolIconView::GetAllAddedToolType(std::vector<int>& types, std::vector<bool>& shown) const
{
    types.clear();
    shown.clear();
    for (int row = 0; row < count(); ++row) {
        types.push_back(item(row)->data(kToolTypeRole).toInt());
        shown.push_back(item(row)->data(kToolShownRole).toBool());
    }
}

QStringList CToolIconView::mimeTypes() const
{
    return QListWidget::mimeTypes() << DragFormat();
}

QMimeData* CToolIconView::mimeData(const QList<QListWidgetItem*> items) const
{
    QMimeData* data = QListWidget::mimeData(items);
    if (data)
        data->setData(DragFormat(), QByteArray());
    return data;
}

void CToolIconView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(DragFormat()))
        QListWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void CToolIconView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this && event->mimeData()->hasFormat(DragFormat()))
        QListWidget::dragMoveEvent(event);
    else
        event->ignore();
}

}  // namespace CorvaGUIToolkit
