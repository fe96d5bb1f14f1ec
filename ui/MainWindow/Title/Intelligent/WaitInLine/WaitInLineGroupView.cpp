#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineGroupView.h"

#include <QAbstractItemModel>
#include <QMouseEvent>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTree.h"

namespace Corvane {

namespace {

QVariant Maximum(const QAbstractItemModel* model)
{
    return model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole);
}

}  // namespace

CAbstractWaitInLineGroupView::CAbstractWaitInLineGroupView(QWidget* parent) : Dataloom::CExpandTreeView(parent) {}

CAbstractWaitInLineGroupView::~CAbstractWaitInLineGroupView() = default;

void CAbstractWaitInLineGroupView::OnShowMenu(QPoint /*ptMenu*/) {}

CCheckBoxWaitInLineGroupView::CCheckBoxWaitInLineGroupView(QWidget* parent) : CAbstractWaitInLineGroupView(parent) {}

CCheckBoxWaitInLineGroupView::~CCheckBoxWaitInLineGroupView() = default;

bool CCheckBoxWaitInLineGroupView::UpdateChecked(QAbstractItemModel* model, const QModelIndex& index,
                                                 Qt::CheckState state)
{
    const auto underLimit = [this, model] {
        const QVariant maximum = Maximum(model);
        return !maximum.isValid() || GetCheckCount(model, QModelIndex()) < maximum.toInt();
    };
    return ReportCameraTree::UpdateCheckedLeaves(*model, index, state, underLimit,
                                                 ReportCameraTree::ShownIn(*this, *model));
}

int CCheckBoxWaitInLineGroupView::GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent)
{
    int count = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        const QVariant state = child.data(Qt::CheckStateRole);
        const bool hasChildren = model->rowCount(child) > 0;
        // A camera with some of its regions checked shows as partly checked:
        // its checked regions count too, or the most would not hold.
        if (hasChildren && (!state.isValid() || state.toInt() != Qt::Unchecked))
            count += GetCheckCount(model, child);
        else if (!hasChildren && state.toInt() == Qt::Checked)
            ++count;
    }
    return count;
}

void CCheckBoxWaitInLineGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    CAbstractWaitInLineGroupView::mouseReleaseEvent(event);
    QAbstractItemModel* itemModel = model();
    if (event->button() != Qt::LeftButton || !itemModel)
        return;
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || itemModel->index(0, 0, index).isValid() || !IsOnCheckIndicator(index, pos))
        return;
    // The tree's items are not user-checkable: the click asks for the other
    // state, and a region checked beyond the most is unchecked again.
    const bool wanted = index.data(Qt::CheckStateRole).toInt() != Qt::Checked;
    UpdateChecked(itemModel, index, wanted ? Qt::Checked : Qt::Unchecked);
    const QVariant maximum = Maximum(itemModel);
    if (wanted && maximum.isValid() && maximum.toInt() < GetCheckCount(itemModel, QModelIndex()))
        UpdateChecked(itemModel, index, Qt::Unchecked);
}

}  // namespace Corvane
