#pragma once

#include <QModelIndex>

#include "CorvaGUIToolkit/Menu.h"

class QAction;
class QItemSelection;

namespace CorvaGUIToolkit {
class CTreeView;
}

namespace Corvane {

// The report camera tree's context menu: "All Expand" and "All Shrink".
class CCustomMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CCustomMenu(CorvaGUIToolkit::CTreeView* view);
    ~CCustomMenu() override;

private slots:
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnTriggered(QAction* pAct);

private:
    void AddActions();

    QModelIndex m_miCurrentIndex;
    CorvaGUIToolkit::CTreeView* m_pTreeView = nullptr;
};

}  // namespace Corvane
