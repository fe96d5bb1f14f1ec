#include "ui/Public/PublicWidget/MutiPageWidget.h"

#include <algorithm>

#include "CorvaGUIToolkit/TextFit.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/PageBar.h"
#include "ui_MutiPageWidget.h"

namespace Corvane {

CMutiPageWidget::CMutiPageWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::SimpleMutiPageWidgetUi>())
{
    PageBar::InitResources();
    m_pUi->setupUi(this);
    m_pUi->pPageCmbBox->clear();
    m_pUi->pPageCmbBox->setEditable(false);
    // 0 lets the rows per page follow the table's height.
    m_pUi->pPageCmbBox->addItem(tr("Adaptive"), 0);
    for (const int items : {100, 200, 300, 500})
        m_pUi->pPageCmbBox->addItem(QString::number(items), items);
    // The form's 100 pixels cut "Adaptive" in the client's font.
    CorvaGUIToolkit::WidenToSizeHint(*m_pUi->pPageCmbBox);
    // Until the first paging there are no pages to move to.
    PageBar::ShowPage(*m_pUi, 1, 1);

    CFilterTreeViewEx* table = m_pUi->pTreeView;
    connect(table, &CFilterTreeViewEx::SignalPageReset, this, &CMutiPageWidget::OnPageReset);
    connect(m_pUi->pPageCmbBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CMutiPageWidget::OnItemPerPageChanged);
    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnJump);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CMutiPageWidget::OnJump);
    connect(table, &CorvaGUIToolkit::CTableView::SignalClicked, this, &CMutiPageWidget::SignalClicked);
    connect(this, &CMutiPageWidget::SignalPageChanged, this, &CMutiPageWidget::OnCurrentPageChanged);
}

CMutiPageWidget::~CMutiPageWidget() = default;

void CMutiPageWidget::SetModel(CorvaGUIToolkit::CTreeViewModel* model)
{
    if (model)
        m_pUi->pTreeView->SetModel(model);
}

void CMutiPageWidget::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    m_pUi->pTreeView->AddTopLevelItems(items);
}

void CMutiPageWidget::AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs)
{
    m_pUi->pTreeView->AddTopLevelItems(items, runs);
}

void CMutiPageWidget::ClearAllItems()
{
    m_pUi->pTreeView->ClearAllItems();
    OnPageReset(0, 1);
}

void CMutiPageWidget::SetFilterKeyWord(const QString& keyword)
{
    m_pUi->pTreeView->SetFilterKeyWord(keyword);
}

void CMutiPageWidget::SetFilterKeyWords(const std::vector<QStringList>& lists)
{
    m_pUi->pTreeView->SetFilterKeyWords(lists);
}

void CMutiPageWidget::SetCompareFilterCol(unsigned int column)
{
    m_pUi->pTreeView->SetCompareFilterCol(column);
}

void CMutiPageWidget::SetFilterKeysType(FilterKeysType type)
{
    m_pUi->pTreeView->SetFilterKeysType(type);
}

QComboBox* CMutiPageWidget::GetItemPerPageComboBox() const
{
    return m_pUi->pPageCmbBox;
}

CFilterTreeViewEx* CMutiPageWidget::GetTreeView() const
{
    return m_pUi->pTreeView;
}

void CMutiPageWidget::OnItemPerPageChanged(int iIndex)
{
    const int items = m_pUi->pPageCmbBox->itemData(iIndex, Qt::UserRole).toInt();
    CFilterTreeViewEx* table = m_pUi->pTreeView;
    table->SetAdaptive(items == 0);
    if (items != 0)
        table->SetItemsPerPage(items);
    else
        table->CaculateAdaptiveHight();
    table->DoPaging();
}

// The buttons are disabled at the ends, but a click queued before that must
// not take the table outside its pages either.
void CMutiPageWidget::GoToPage(int page)
{
    if (page < 1 || page > m_iPageCount)
        return;
    m_iCurrentPage = page;
    emit SignalPageChanged();
}

void CMutiPageWidget::OnHomePageClicked()
{
    GoToPage(1);
}

void CMutiPageWidget::OnPreviousBtnClicked()
{
    GoToPage(m_iCurrentPage - 1);
}

void CMutiPageWidget::OnNextBtnClicked()
{
    GoToPage(m_iCurrentPage + 1);
}

void CMutiPageWidget::OnLastPageBtnClicked()
{
    GoToPage(m_iPageCount);
}

void CMutiPageWidget::OnJump()
{
    const int page = PageBar::JumpTarget(*m_pUi, m_iPageCount);
    if (page != 0 && page != m_iCurrentPage)
        GoToPage(page);
}

void CMutiPageWidget::OnCurrentPageChanged()
{
    PageBar::ShowPage(*m_pUi, m_iCurrentPage, m_iPageCount);
    m_pUi->pTreeView->SetFilterPage(m_iCurrentPage);
}

void CMutiPageWidget::OnPageReset(int iTotalNum, int iTotalPage)
{
    m_iPageCount = iTotalPage;
    m_iTotal = iTotalNum;
    m_iCurrentPage = 1;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    PageBar::SetJumpRange(*m_pUi, iTotalPage);
    m_pUi->pPageEdit->clear();
    OnCurrentPageChanged();
}

void CMutiPageWidget::OnUpdatePageInfo(int iTotalNum, int iCurrentPage)
{
    m_iTotal = iTotalNum;
    const int itemsPerPage = std::max(m_pUi->pTreeView->GetItemsPerPage(), 1);
    const int pages = iTotalNum > 0 ? (iTotalNum - 1) / itemsPerPage + 1 : 1;
    m_iCurrentPage = iCurrentPage == 0 ? 1 : iCurrentPage;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    PageBar::SetJumpRange(*m_pUi, pages);
    if (pages != m_iPageCount) {
        m_pUi->pPageEdit->clear();
        m_iPageCount = pages;
    }
    OnCurrentPageChanged();
}

}  // namespace Corvane
