#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QMouseEvent>

#include "CorvaGUIToolkit/CheckCount.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/NodeKind.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace check_box_view {

// The node kind the limit counts: cameras in mode 1, groups otherwise.
unsigned int CountedKind(int checkMode)
{
    return checkMode == 1 ? Dataloom::CameraNode : Dataloom::GroupNode;
}

int CheckedCount(const QAbstractItemModel* model, int checkMode)
{
    return CorvaGUIToolkit::GetCheckCount(model, QModelIndex(), CorvaGUIToolkit::NodeKindRole, CountedKind(checkMode));
}

bool LimitReached(const QAbstractItemModel* model, int checkMode)
{
    const QVariant limit = model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole);
    return limit.isValid() && CheckedCount(model, checkMode) >= limit.toInt();
}

// A click checks what it can reach when any of it is unchecked, and
// unchecks it all otherwise: a group whose shown cameras are all checked is
// unchecked, even when a filter or the search hides unchecked cameras of it.
Qt::CheckState ToggledState(const QTreeView& view, const QAbstractItemModel& model, const QModelIndex& index)
{
    return ReportCameraTree::HasUncheckedLeaf(model, index, ReportCameraTree::ShownIn(view, model)) ? Qt::Checked
                                                                                                    : Qt::Unchecked;
}

}  // namespace check_box_view

CCheckBoxHeatMapGroupView::CCheckBoxHeatMapGroupView(QWidget* parent) : CAbstractHeatMapGroupView(parent)
{
    m_nCheckMode = 1;
}

CCheckBoxHeatMapGroupView::~CCheckBoxHeatMapGroupView() = default;

bool CCheckBoxHeatMapGroupView::UpdateChecked(QAbstractItemModel* model, const QModelIndex& index, Qt::CheckState state)
{
    const auto underLimit = [this, model] {
        const QVariant limit = model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole);
        return !limit.isValid() || check_box_view::CheckedCount(model, m_nCheckMode) < limit.toInt();
    };
    return ReportCameraTree::UpdateCheckedLeaves(*model, index, state, underLimit,
                                                 ReportCameraTree::ShownIn(*this, *model));
}

void CCheckBoxHeatMapGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    QAbstractItemModel* itemModel = model();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier) {
        if (!itemModel)
            return;
        const QModelIndexList selected = selectedIndexes();
        if (check_box_view::LimitReached(itemModel, m_nCheckMode)) {
            for (const QModelIndex& index : selected)
                UpdateChecked(itemModel, index, Qt::Unchecked);
            return;
        }
        const bool anyUnchecked =
            std::any_of(selected.begin(), selected.end(), [this, itemModel](const QModelIndex& index) {
                return check_box_view::ToggledState(*this, *itemModel, index) == Qt::Checked;
            });
        const Qt::CheckState target = anyUnchecked ? Qt::Checked : Qt::Unchecked;
        for (const QModelIndex& index : selected) {
            if (!UpdateChecked(itemModel, index, target))
                break;
        }
        return;
    }
    if (modifiers != Qt::NoModifier && !(modifiers & Qt::ControlModifier))
        return;
    if (!itemModel)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // A group toggles only on its own box, so that a click on its name just selects it.
    if (itemModel->index(0, 0, index).isValid() && !IsOnCheckIndicator(index, event->pos()))
        return;
    const Qt::CheckState target = check_box_view::LimitReached(itemModel, m_nCheckMode)
                                      ? Qt::Unchecked
                                      : check_box_view::ToggledState(*this, *itemModel, index);
    UpdateChecked(itemModel, index, target);
    emit SignalSendModelIndex(index);
}

}  // namespace Corvane
