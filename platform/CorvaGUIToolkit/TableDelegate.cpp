#include "CorvaGUIToolkit/TableDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

namespace {

constexpr int kButtonSide = 16;

QPixmap ButtonOf(const QModelIndex& index)
{
    return index.data(ActionIconRole).value<QPixmap>();
}

}  // namespace

CTableDelegate::CTableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPixmap button = ButtonOf(index);
    if (button.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background(option);
    initStyleOption(&background, index);
    background.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    const QSize side = button.size().boundedTo(QSize(kButtonSide, kButtonSide));
    QRect target(QPoint(0, 0), side);
    target.moveCenter(option.rect.center());
    painter->drawPixmap(target, button);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return ButtonOf(index).isNull() ? size : size.expandedTo(QSize(kButtonSide + 4, kButtonSide + 4));
}

}  // namespace CorvaGUIToolkit
