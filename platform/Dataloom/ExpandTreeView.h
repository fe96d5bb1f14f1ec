#pragma once

#include <QModelIndexList>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "logical/PublicInterface/StreamTypes.h"

class QMenu;

namespace Dataloom {

// The tree of the resource panels: a double-click is reported with its
// index, and the rows chosen for viewing are reported with the stream to
// open them in. Its own context menu unfolds or folds the whole tree; owners
// may add entries after those two, or close the menu to show their own. A
// click on a row's action icon (role 436 or 437, drawn at the row's right
// end) is reported with the icon's role.
class CExpandTreeView : public CorvaGUIToolkit::CTreeView
{
    Q_OBJECT

public:
    explicit CExpandTreeView(QWidget* parent = nullptr);

    // The selected rows (column 0), as the owner's "open" action takes them.
    QModelIndexList SelectedRows() const;

    // The view's own menu, made on first use.
    QMenu* GetMenu();
    // True: a right click shows no menu of the view's own.
    void CloseDefaultContextMenu(bool close) { m_bDefaultMenuClosed = close; }
    void OnShowMenu(const QPoint& globalPos);
    // Expands or collapses every row; told to nobody, as the caller asked it.
    void SetAllExpand(bool expand);

public slots:
    // Reports the selected rows with the stream to open them in; nothing
    // when no row is selected.
    void OpenSelected(corvane::Stream::StreamType streamType);
    // The view's own entries; the sender is the entry.
    void OnMenuTriggered();

signals:
    void SignalClicked(const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role);
    void SignalDoubleClicked(const QModelIndex& index);
    void SignelModelIndexList(QModelIndexList indexes, corvane::Stream::StreamType streamType);
    // The operator expanded (true) or collapsed every row through the view's own menu.
    void SignalAllExpanded(bool bExpand);

protected:
    // The position lies on the check box the style draws in the index's row.
    bool IsOnCheckIndicator(const QModelIndex& index, const QPoint& pos) const;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* m_pMenu = nullptr;
    QAction* m_pExpandAllAction = nullptr;
    QAction* m_pCollapseAllAction = nullptr;
    bool m_bDefaultMenuClosed = false;
};

}  // namespace Dataloom
