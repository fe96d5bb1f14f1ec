#include "ui/MainWindow/OperationPanelFrameLayout.h"

#include <algorithm>

#include <QSpacerItem>
#include <QToolButton>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/PageButton.h"
#include "ui/MainWindow/PageListButton.h"
#include "ui/MainWindow/PanelItemLabel.h"

namespace Corvane {

namespace {

QSpacerItem* MakeOperationPanelSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QToolButton* MakeBlankCell(QWidget* parent)
{
    auto* blank = new QToolButton(parent);
    blank->setFixedSize(CPanelItemLabel::kWidth, CPanelItemLabel::kHeight);
    blank->setEnabled(false);
    blank->setCheckable(false);
    blank->setStyleSheet(QString());
    blank->hide();
    return blank;
}

uint PageCountOf(int elementCount)
{
    const int cells = COperationPanelFrameLayout::kCellsPerPage;
    return elementCount == 0 ? 1u : uint((elementCount + cells - 1) / cells);
}

}  // namespace

COperationPanelFrameLayout::COperationPanelFrameLayout(IControlPanelManager::ViewType viewType,
                                                       IControlPanelManager* manager, QWidget* parent)
    : CPanelFrameLayout(viewType, manager, parent), m_pLeftSpacer(MakeOperationPanelSpacer()),
      m_pRightSpacer(MakeOperationPanelSpacer())
{
    if (manager)
        manager->RegisterObserver(this);
    MakeTiles();
    MakePageRow(parent);
    for (QToolButton*& blank : m_arrBlankCells)
        blank = MakeBlankCell(parent);
    if (auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(this, &COperationPanelFrameLayout::ClearPanel, controller, &CPublicClientController::ClearPanel);
}

COperationPanelFrameLayout::~COperationPanelFrameLayout()
{
    if (IControlPanelManager* manager = Manager())
        manager->UnregisterObserver(this);
    // The spacers are ours; the grid would delete those it still holds.
    TakeAllItems();
}

void COperationPanelFrameLayout::MakeTiles()
{
    QVector<PanelElementStruct> elements;
    if (!Manager() || !Manager()->GetOperationPanelElements(elements))
        return;
    for (const PanelElementStruct& element : qAsConst(elements))
        m_mapTiles.insert(element.FrameID, MakeTile(element));
    EvenTileHeights(m_mapTiles.values());
}

void COperationPanelFrameLayout::MakePageRow(QWidget* parent)
{
    m_pPageList = new CPageListButton(parent);
    m_pPageList->hide();
    for (uint page = 0; page < kPageButtonCount; ++page)
        PageButton(page);
}

// More pages than the buttons made at the start get buttons of their own, so
// that no page is out of reach.
CPageButton* COperationPanelFrameLayout::PageButton(uint page)
{
    CPageButton* button = m_mapPageButtons.value(page);
    if (!button) {
        button = new CPageButton(page, parentWidget());
        button->hide();
        connect(button, &CPageButton::SignalPageButtonClicked, this, &COperationPanelFrameLayout::OnPageButtonClicked);
        m_mapPageButtons.insert(page, button);
    }
    return button;
}

void COperationPanelFrameLayout::InitLayout()
{
    IControlPanelManager* manager = Manager();
    if (!manager)
        return;
    EmptyGrid();
    QVector<PanelElementStruct> elements;
    manager->GetFilterOperatorPanelElement(elements);
    m_uPageCount = PageCountOf(elements.size());
    if (m_uCurrentPage >= m_uPageCount)
        m_uCurrentPage = 0;
    LayPage(elements);
    if (m_uPageCount > 1)
        LayPageRow();
}

void COperationPanelFrameLayout::UpdateControlPanelManagerState(const IControlPanelManagerObserver::Param& /*param*/)
{
    InitLayout();
}

void COperationPanelFrameLayout::OnPageButtonClicked(uint uPageNo)
{
    m_uCurrentPage = uPageNo;
    for (auto it = m_mapPageButtons.cbegin(); it != m_mapPageButtons.cend(); ++it)
        it.value()->SetSelected(it.key() == uPageNo);
    InitLayout();
}

void COperationPanelFrameLayout::EmptyGrid()
{
    TakeAllItems();
    m_pPageList->RemoveAllButton();
    m_pPageList->hide();
    for (QToolButton* blank : m_arrBlankCells)
        blank->hide();
}

void COperationPanelFrameLayout::LayPage(const QVector<PanelElementStruct>& elements)
{
    const int first = int(m_uCurrentPage) * kCellsPerPage;
    const int last = std::min(first + kCellsPerPage, elements.size());
    int cell = 0;
    for (int i = first; i < last; ++i) {
        CPanelItemLabel* tile = m_mapTiles.value(elements.at(i).FrameID);
        if (!tile)
            continue;
        addWidget(tile, RowOf(cell), ColumnOf(cell));
        tile->show();
        ++cell;
    }
    for (int blank = 0; cell < kCellsPerPage; ++cell, ++blank) {
        addWidget(m_arrBlankCells.at(blank), RowOf(cell), ColumnOf(cell));
        m_arrBlankCells.at(blank)->show();
    }
}

void COperationPanelFrameLayout::LayPageRow()
{
    m_pPageList->AddLeftQSpacerItem();
    for (uint page = 0; page < m_uPageCount; ++page) {
        CPageButton* button = PageButton(page);
        m_pPageList->AddPageListButton(button);
        button->SetSelected(page == m_uCurrentPage);
    }
    m_pPageList->AddRightQSpacerItem();
    addItem(m_pLeftSpacer.get(), kPageRow, 0);
    addWidget(m_pPageList, kPageRow, 1);
    addItem(m_pRightSpacer.get(), kPageRow, 2);
    m_pPageList->show();
}

}  // namespace Corvane
