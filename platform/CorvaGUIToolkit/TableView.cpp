#include "CorvaGUIToolkit/TableView.h"

#include <QCursor>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "CorvaGUIToolkit/CheckHeaderView.h"

namespace CorvaGUIToolkit {

namespace {

// Shows a cell's action picture (role 436) where a decoration would stand.
class CActionIconDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant picture = index.data(ActionIconRole);
        if (!picture.canConvert<QPixmap>() || option->features.testFlag(QStyleOptionViewItem::HasDecoration))
            return;
        const QPixmap pixmap = picture.value<QPixmap>();
        if (pixmap.isNull())
            return;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(pixmap);
        option->decorationSize = pixmap.size();
        // A picture alone in a centred cell stands in its middle.
        if (option->text.isEmpty() && (option->displayAlignment & Qt::AlignHCenter)) {
            option->decorationPosition = QStyleOptionViewItem::Top;
            option->decorationAlignment = Qt::AlignCenter;
        }
    }
};

}  // namespace

CTableView::CTableView(QWidget* parent) : QTreeView(parent)
{
    qRegisterMetaType<CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    setHeader(new CCheckHeaderView(Qt::Horizontal, this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setItemDelegate(new CActionIconDelegate(this));
    connect(this, &QAbstractItemView::clicked, this, &CTableView::OnClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &CTableView::SignalDoubleClicked);
    setMouseTracking(true);
    connect(this, &QAbstractItemView::entered, this, &CTableView::OnEntered);
    connect(this, &QAbstractItemView::viewportEntered, viewport(), &QWidget::unsetCursor);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTreeView::edit(index, trigger, event);
    if (opened)
        m_editingIndex = index;
    return opened;
}

void CTableView::commitData(QWidget* editor)
{
    QTreeView::commitData(editor);
    if (m_editingIndex.isValid())
        emit SignalEditingFinished(m_editingIndex);
}

void CTableView::OnClicked(const QModelIndex& index)
{
    emit SignalClicked(index, index.data(ActionIconRole).isValid() ? ActionIconRole : DisplayDataRole);
}

void CTableView::OnEntered(const QModelIndex& index)
{
    const QVariant cursor = index.data(CursorRole);
    if (cursor.canConvert<QCursor>())
        viewport()->setCursor(cursor.value<QCursor>());
    else
        viewport()->unsetCursor();
}

}  // namespace CorvaGUIToolkit
