#include "CorvaGUIToolkit/TreeView.h"

namespace CorvaGUIToolkit {

CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace CorvaGUIToolkit
