#pragma once

#include <QStyledItemDelegate>

namespace CorvaGUIToolkit {

// The toolkit's table delegate: a cell carrying a button picture
// (ActionIconRole, CTableWidget::SetButtonState) shows the picture centred
// instead of its text; every other cell is drawn and edited as Qt's own.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTableDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace CorvaGUIToolkit
