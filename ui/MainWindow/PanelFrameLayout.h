#pragma once

#include <QGridLayout>
#include <QString>

#include "ui/MainWindow/ControlPanelManagerPointer.h"
#include "ui/MainWindow/IControlPanelManager.h"

namespace Corvane {

class CPanelItemLabel;

// The tiles of one section of the control panel, three to a row, as the
// control-panel manager lists the section's pages. This grid serves the
// management section: it shows the first six pages and makes its tiles anew
// at every InitLayout().
class CPanelFrameLayout : public QGridLayout
{
    Q_OBJECT

public:
    static constexpr int kColumns = 3;
    static constexpr int kCellsPerPage = 6;

    // Installs itself as the layout of parent.
    CPanelFrameLayout(IControlPanelManager::ViewType viewType, IControlPanelManager* manager, QWidget* parent);

    virtual void InitLayout();
    // Takes the first tile with this page key out of the grid; null when none holds it.
    QLayoutItem* TakeItem(const QString& frameID, const QString& pluginPID);
    // The height the grid's tiles share: the tiles' own, or more where the
    // texts of one of them need more.
    int GetTileHeight() const { return m_nTileHeight; }

signals:
    void SignalItemClicked(CPanelItemLabel* pItem);
    void SignalItemEnter(CPanelItemLabel* pItem);

protected:
    // Null once the manager is gone.
    IControlPanelManager* Manager() const { return m_manager.Get(); }
    IControlPanelManager::ViewType GetViewType() const { return m_eViewType; }
    // A hidden tile of the element, its signals passed on by the grid.
    CPanelItemLabel* MakeTile(const PanelElementStruct& element);
    // The cell of the index-th tile of a page.
    static int RowOf(int index) { return index / kColumns; }
    static int ColumnOf(int index) { return index % kColumns; }
    // Empties the grid: widgets are hidden and returned, other items (the
    // spacers of a derived grid) stay with their owner.
    QList<QWidget*> TakeAllItems();
    // Gives the tiles the height of the tallest, so that their rows line up.
    void EvenTileHeights(const QList<CPanelItemLabel*>& tiles);

private:
    const IControlPanelManager::ViewType m_eViewType;
    const CControlPanelManagerPointer m_manager;
    int m_nTileHeight;
};

}  // namespace Corvane
