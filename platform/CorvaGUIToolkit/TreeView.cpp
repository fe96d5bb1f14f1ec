#include "CorvaGUIToolkit/TreeView.h"

namespace CorvaGUIToolkit {

CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

namespace tree_view {

// Counts the expanded and the collapsed rows with children below parent.
void CountExpanded(const QTreeView& view, const QModelIndex& parent, int& expanded, int& collapsed)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        if (model->rowCount(child) == 0)
            continue;
        ++(view.isExpanded(child) ? expanded : collapsed);
        CountExpanded(view, child, expanded, collapsed);
    }
}

}  // namespace tree_view

bool CTreeView::GetFirstExpandState(ExpandState& state, const QModelIndex& parent) const
{
    if (!model())
        return false;
    int expanded = 0;
    int collapsed = 0;
    tree_view::CountExpanded(*this, parent, expanded, collapsed);
    if (expanded + collapsed == 0)
        return false;
    state = collapsed == 0 ? AllExpanded : (expanded == 0 ? AllCollapsed : Mixed);
    return true;
}

}  // namespace CorvaGUIToolkit
