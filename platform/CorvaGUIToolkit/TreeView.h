#pragma once

#include <QTreeView>

namespace CorvaGUIToolkit {

// A tree view of the toolkit's look: whole rows are selected, rows are of
// one height, and items are not edited in place.
class CTreeView : public QTreeView
{
    Q_OBJECT

public:
    // How the rows below an index are unfolded.
    enum ExpandState
    {
        AllCollapsed = 0,
        Mixed = 1,
        AllExpanded = 2,
    };

    explicit CTreeView(QWidget* parent = nullptr);

    // The expand state of the rows with children below parent (the whole
    // tree for the invalid index); false without a model or without such rows.
    bool GetFirstExpandState(ExpandState& state, const QModelIndex& parent) const;
};

}  // namespace CorvaGUIToolkit
