#pragma once

#include <array>
#include <memory>

#include <QMap>

#include "ui/MainWindow/IControlPanelManagerObserver.h"
#include "ui/MainWindow/PanelFrameLayout.h"

class QSpacerItem;
class QToolButton;

namespace Corvane {

class CPageButton;
class CPageListButton;

// The operation section of the control panel: the offered operation pages,
// six to a page, with a row of page buttons when there is more than one page.
// Its tiles are made once, one per operation page, and shown again at every
// layout; it lays itself out again whenever the manager tells of a change.
class COperationPanelFrameLayout : public CPanelFrameLayout, public IControlPanelManagerObserver
{
    Q_OBJECT

public:
    static constexpr uint kPageButtonCount = 5;
    static constexpr int kPageRow = 3;

    COperationPanelFrameLayout(IControlPanelManager::ViewType viewType, IControlPanelManager* manager, QWidget* parent);
    ~COperationPanelFrameLayout() override;

    void InitLayout() override;
    void UpdateControlPanelManagerState(const IControlPanelManagerObserver::Param& param) override;

    uint GetCurrentPage() const { return m_uCurrentPage; }
    uint GetPageCount() const { return m_uPageCount; }
    CPageButton* GetPageButton(uint pageNo) const { return m_mapPageButtons.value(pageNo); }
    CPageListButton* GetPageList() const { return m_pPageList; }

signals:
    void ClearPanel();

public slots:
    void OnPageButtonClicked(uint uPageNo);

private:
    void MakeTiles();
    void MakePageRow(QWidget* parent);
    CPageButton* PageButton(uint page);
    void EmptyGrid();
    // Lays the current page's tiles, then fills the page with blank cells.
    void LayPage(const QVector<PanelElementStruct>& elements);
    void LayPageRow();

    uint m_uCurrentPage = 0;
    uint m_uPageCount = 1;
    QMap<QString, CPanelItemLabel*> m_mapTiles;
    QMap<uint, CPageButton*> m_mapPageButtons;
    std::unique_ptr<QSpacerItem> m_pLeftSpacer;
    std::unique_ptr<QSpacerItem> m_pRightSpacer;
    CPageListButton* m_pPageList = nullptr;
    std::array<QToolButton*, kCellsPerPage> m_arrBlankCells{};
};

}  // namespace Corvane
