#pragma once

#include <QStyledItemDelegate>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

// Draws a row's action icons (roles 436 and 437) at the right end of the
// row, the second left of the first, and reports a click released on one of
// them with the icon's role.
class CTreeViewWithRightPixmapDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTreeViewWithRightPixmapDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The icon's rectangle in the row; empty when the row has no such icon.
    static QRect PixmapRect(const QRect& row, const QModelIndex& index, CItemDataRole role);

signals:
    void SignalPixmapClicked(const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

}  // namespace CorvaGUIToolkit
