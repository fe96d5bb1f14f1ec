#pragma once

#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

// The toolkit's table: a flat tree view with one line per row, a header that
// can carry check boxes (CCheckHeaderView) and row pictures drawn from role 436.
// A click on a row is reported with the part that was hit: ActionIconRole when
// the cell shows an action picture, DisplayDataRole otherwise.
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

signals:
    void SignalClicked(const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role);

private:
    void OnClicked(const QModelIndex& index);
};

}  // namespace CorvaGUIToolkit

Q_DECLARE_METATYPE(CorvaGUIToolkit::CItemDataRole)
