#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

// The toolkit's table: a flat tree view with one line per row, a header that
// can carry check boxes (CCheckHeaderView) and row pictures drawn from role 436.
// A click on a row is reported with the part that was hit: ActionIconRole when
// the cell shows an action picture, DisplayDataRole otherwise. A double click
// is reported with its cell, and an edit once its editor has written the cell.
// Over a cell that names a cursor (CursorRole) the view shows that cursor.
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    using QTreeView::edit;

signals:
    void SignalClicked(const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role);
    void SignalDoubleClicked(const QModelIndex& index);
    void SignalEditingFinished(const QModelIndex& index);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;

private:
    void OnClicked(const QModelIndex& index);
    void OnEntered(const QModelIndex& index);

    // The cell of the editor that is open; the view opens one at a time.
    QPersistentModelIndex m_editingIndex;
};

}  // namespace CorvaGUIToolkit
