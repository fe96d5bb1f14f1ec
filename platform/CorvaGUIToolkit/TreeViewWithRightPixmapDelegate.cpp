#include "CorvaGUIToolkit/TreeViewWithRightPixmapDelegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace CorvaGUIToolkit {

namespace {

constexpr int kMargin = 4;

QPixmap PixmapOf(const QModelIndex& index, CItemDataRole role)
{
    const QVariant value = index.data(role);
    return value.canConvert<QPixmap>() ? value.value<QPixmap>() : QPixmap();
}

}  // namespace

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CTreeViewWithRightPixmapDelegate::PixmapRect(const QRect& row, const QModelIndex& index, CItemDataRole role)
{
    const QPixmap first = PixmapOf(index, ActionIconRole);
    const QPixmap pixmap = role == ActionIconRole ? first : PixmapOf(index, SecondActionIconRole);
    if (pixmap.isNull())
        return QRect();
    int right = row.right() - kMargin;
    if (role == SecondActionIconRole && !first.isNull())
        right -= first.width() + kMargin;
    const QSize size = pixmap.size().boundedTo(QSize(row.height(), row.height()));
    return QRect(QPoint(right - size.width() + 1, row.top() + (row.height() - size.height()) / 2), size);
}

void CTreeViewWithRightPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem textOption(option);
    int reserved = 0;
    for (CItemDataRole role : {ActionIconRole, SecondActionIconRole}) {
        const QRect rect = PixmapRect(option.rect, index, role);
        if (rect.isEmpty())
            continue;
        reserved = option.rect.right() - rect.left() + kMargin;
    }
    textOption.rect.setRight(option.rect.right() - reserved);
    QStyledItemDelegate::paint(painter, textOption, index);
    for (CItemDataRole role : {ActionIconRole, SecondActionIconRole}) {
        const QRect rect = PixmapRect(option.rect, index, role);
        if (!rect.isEmpty())
            painter->drawPixmap(rect, PixmapOf(index, role));
    }
}

bool CTreeViewWithRightPixmapDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        for (CItemDataRole role : {ActionIconRole, SecondActionIconRole}) {
            if (PixmapRect(option.rect, index, role).contains(pos)) {
                emit SignalPixmapClicked(index, role);
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace CorvaGUIToolkit
