#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QVector>

#include "CorvaGUIToolkit/SearchLineEdit.h"

class QAbstractItemModel;
class QModelIndex;
class QTreeView;

namespace CorvaGUIToolkit {

// The search line that filters a tree view by the text typed into it: rows
// whose text (column 0) holds it, ignoring case, stay visible with every row
// under them, and so do the rows above them, unfolded; all others are hidden.
// The rows stay those of the view's own model, so indexes taken from the view
// remain valid. An empty text shows the whole tree again.
class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // The view to filter; null stops filtering. The view is not owned.
    void SetView(QTreeView* view);
    QTreeView* GetView() const { return m_pView; }

private:
    void ApplyFilter();
    void WatchModel(QAbstractItemModel* model);
    bool FilterRows(const QModelIndex& parent, bool parentMatches);

    QPointer<QTreeView> m_pView;
    QPointer<QAbstractItemModel> m_pWatchedModel;
    QVector<QMetaObject::Connection> m_vecModelConnections;
};

}  // namespace CorvaGUIToolkit
