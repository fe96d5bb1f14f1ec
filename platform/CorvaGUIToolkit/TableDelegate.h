#pragma once

#include <QStyledItemDelegate>

namespace CorvaGUIToolkit {

// The toolkit's table delegate: a cell carrying a button picture
// (ActionIconRole, CTableWidget::SetButtonState) shows the picture centred
// instead of its text; a cell carrying a list of choices (ChoiceListRole) is
// edited in a combo box of them, which writes the chosen text into the cell;
// every other cell is drawn and edited as Qt's own.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTableDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace CorvaGUIToolkit
