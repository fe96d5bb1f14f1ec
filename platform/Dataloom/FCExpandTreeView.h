#pragma once

#include "Dataloom/ExpandTreeView.h"

class QAction;

namespace Dataloom {

// The resource tree with a stream-type menu: a right click on selected rows
// first asks the owner which stream type to mark (SignalStreamShow, to be
// answered at once with SetStreamType), then offers "Main Stream" and "Sub
// Stream" after the tree's own entries; the chosen entry reports the
// selected rows with that stream (SignelModelIndexList).
class CFCExpandTreeView : public CExpandTreeView
{
    Q_OBJECT

public:
    explicit CFCExpandTreeView(QWidget* parent = nullptr);

    // Marks streamType in the menu when bSame (all rows share it); no mark otherwise.
    void SetStreamType(bool bSame, corvane::Stream::StreamType streamType);
    // The menu as a right click on the selected rows shows it: the owner
    // has been asked and the marks set. Null when no row is selected.
    QMenu* PrepareStreamMenu();
    QAction* GetMainStreamAction() const { return m_pMainStreamAction; }
    QAction* GetSubStreamAction() const { return m_pSubStreamAction; }

signals:
    void SignalStreamShow(QModelIndexList indexes);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildStreamEntries();

    QAction* m_pMainStreamAction = nullptr;
    QAction* m_pSubStreamAction = nullptr;
};

}  // namespace Dataloom
