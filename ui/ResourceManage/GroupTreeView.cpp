#include "ui/ResourceManage/GroupTreeView.h"

#include <algorithm>

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace group_tree_view {

// The drag icon of a row by its node kind; none for kinds that are not dragged.
QString DragIcon(unsigned int nodeKind)
{
    switch (nodeKind) {
        case 1:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/Group.png");
        case 6:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/Camera.png");
        case 7:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/DecodeOutput.png");
        case 8:
        case 9:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/AlarmInputOnline.png");
        case 14:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/RegionOnline.png");
        case 15:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/door.png");
        case 17:
            return QStringLiteral(":/Corvane/Tree/Images/Public/Control/Tree/ChannelController.png");
        default:
            return QString();
    }
}

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

bool IsChild(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}

}  // namespace group_tree_view

CGroupTreeView::CGroupTreeView(QWidget* parent) : CExpandTreeView(parent)
{
    header()->hide();
}

void CGroupTreeView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CGroupTreeView::SetMultiSelectEnabled(bool enable)
{
    setSelectionMode(enable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::RecordPress(const QPoint& pos)
{
    m_ptPress = pos;
    m_pressedIndex = indexAt(pos);
}

void CGroupTreeView::SelectWholeRow(const QModelIndex& index, QItemSelectionModel::SelectionFlags flags)
{
    if (selectionModel() && index.isValid())
        selectionModel()->select(index, flags | QItemSelectionModel::Rows);
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (group_tree_view::kCtrlShift | Qt::AltModifier | Qt::MetaModifier);
    const QModelIndex current = currentIndex();
    if (modifiers == Qt::NoModifier) {
        RecordPress(event->pos());
        if (!m_pressedIndex.isValid())
            return;
        if (event->button() == Qt::RightButton) {
            clearSelection();
            SelectWholeRow(current, QItemSelectionModel::Select);
        }
        return CExpandTreeView::mousePressEvent(event);
    }
    if (event->button() != Qt::LeftButton)
        return;
    if ((modifiers & ~group_tree_view::kCtrlShift) != Qt::NoModifier) {
        if (current.isValid())
            return;
        RecordPress(event->pos());
        return CExpandTreeView::mousePressEvent(event);
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (group_tree_view::IsChild(current)) {
            if (modifiers.testFlag(Qt::ShiftModifier))
                return PressWithShift(event);
            return PressWithCtrlOnChild(event);
        }
        RecordPress(event->pos());
        if (group_tree_view::IsChild(m_pressedIndex)) {
            clearSelection();
            SelectWholeRow(current, QItemSelectionModel::Select);
        }
        return CExpandTreeView::mousePressEvent(event);
    }
    PressWithShift(event);
}

// Ctrl toggles rows of the pressed row's parent only.
void CGroupTreeView::PressWithCtrlOnChild(QMouseEvent* event)
{
    if (selectionMode() != QAbstractItemView::ExtendedSelection || !selectionModel())
        return;
    const QModelIndex hit = indexAt(event->pos());
    if (!hit.isValid() || hit.parent() != QModelIndex(m_pressedIndex).parent())
        return;
    selectionModel()->setCurrentIndex(hit, QItemSelectionModel::NoUpdate);
    SelectWholeRow(hit,
                   selectionModel()->isSelected(hit) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
}

// Shift extends over rows of one parent: resources of the current group, or
// a run of groups.
void CGroupTreeView::PressWithShift(QMouseEvent* event)
{
    const QModelIndex current = currentIndex();
    if (group_tree_view::IsChild(current)) {
        if (indexAt(event->pos()).parent() == current.parent())
            CExpandTreeView::mousePressEvent(event);
        return;
    }
    RecordPress(event->pos());
    if (!current.isValid())
        return CExpandTreeView::mousePressEvent(event);
    if (!m_pressedIndex.isValid() || group_tree_view::IsChild(m_pressedIndex))
        return;
    const int from = std::min(current.row(), m_pressedIndex.row());
    const int to = std::max(current.row(), m_pressedIndex.row());
    for (int row = from; row <= to; ++row)
        SelectWholeRow(model()->index(row, 0), QItemSelectionModel::Select);
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalItemDoubleClicked(index);
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;
    StartDrag();
}

void CGroupTreeView::StartDrag()
{
    const QModelIndex pressed = m_pressedIndex;
    if (!pressed.isValid() || !(model()->flags(pressed) & Qt::ItemIsDragEnabled))
        return;
    QString icon;
    if (group_tree_view::IsChild(pressed)) {
        icon = group_tree_view::DragIcon(pressed.data(CorvaGUIToolkit::NodeKindRole).toUInt());
        if (icon.isEmpty())
            return;
    } else {
        if (!m_bDragRootItem)
            return;
        collapseAll();
        icon = group_tree_view::DragIcon(1);
    }
    auto* mimeData = new QMimeData;
    mimeData->setData(m_strMimeType, QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    drag->setPixmap(QPixmap(icon));
    drag->exec(Qt::MoveAction);
}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        return event->ignore();
    CExpandTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit SignalItemRightClicked(index);
}

bool CGroupTreeView::CarriesFormat(const QMimeData* mimeData) const
{
    return !m_strMimeType.isEmpty() && mimeData && mimeData->hasFormat(m_strMimeType);
}

bool CGroupTreeView::InLowerHalf(const QRect& rect, const QPoint& pos)
{
    const int middle = rect.top() + (rect.bottom() + 1 - rect.top()) / 2;
    return middle < pos.y();
}

void CGroupTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!CarriesFormat(event->mimeData()))
        return;
    event->acceptProposedAction();
}

// The base view sees the cursor on a row's edge, so its indicator always
// stands between rows.
void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!CarriesFormat(event->mimeData()))
        return;
    const QRect rect = visualRect(indexAt(event->pos()));
    QPoint pos = event->pos();
    pos.setY(InLowerHalf(rect, pos) ? rect.bottom() : rect.top());
    QDragMoveEvent moved(pos, event->possibleActions(), event->mimeData(), event->mouseButtons(),
                         event->keyboardModifiers());
    CExpandTreeView::dragMoveEvent(&moved);
}

bool CGroupTreeView::DropReport(const QPoint& pos, int& iChild, int& iParent) const
{
    const QModelIndex target = indexAt(pos);
    const QModelIndex dragged = m_pressedIndex;
    const int lower = InLowerHalf(visualRect(target), pos) ? 1 : 0;
    if (!dragged.isValid() || !target.isValid())
        return false;
    if (!group_tree_view::IsChild(dragged)) {
        iChild = target.row() + lower;
        iParent = -1;
        return true;
    }
    if (group_tree_view::IsChild(target)) {
        iChild = target.row() + lower;
        iParent = target.parent().row();
    } else {
        iChild = isExpanded(target) ? 0 : model()->rowCount(target);
        iParent = target.row();
    }
    return true;
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (!CarriesFormat(event->mimeData()))
        return event->ignore();
    if (event->source() != this)
        return;
    int iChild = 0;
    int iParent = 0;
    if (DropReport(event->pos(), iChild, iParent))
        emit SignalDrop(iChild, iParent);
}
