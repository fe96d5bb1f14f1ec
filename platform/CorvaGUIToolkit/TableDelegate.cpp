#include "CorvaGUIToolkit/TableDelegate.h"

#include <QApplication>
#include <QComboBox>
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

QStringList ChoicesOf(const QModelIndex& index)
{
    return index.data(ChoiceListRole).toStringList();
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

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.data(ChoiceListRole).isValid())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QComboBox(parent);
    editor->addItems(ChoicesOf(index));
    // The choice is written as soon as it is made, not when the editor loses focus.
    connect(editor, QOverload<int>::of(&QComboBox::activated), this, [this, editor] {
        emit const_cast<CTableDelegate*>(this)->commitData(editor);
        emit const_cast<CTableDelegate*>(this)->closeEditor(editor);
    });
    return editor;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* choices = qobject_cast<QComboBox*>(editor); choices && index.data(ChoiceListRole).isValid())
        choices->setCurrentIndex(choices->findText(index.data(Qt::DisplayRole).toString()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* choices = qobject_cast<QComboBox*>(editor); choices && index.data(ChoiceListRole).isValid())
        model->setData(index, choices->currentText(), Qt::DisplayRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace CorvaGUIToolkit
