#include "ui/Public/PublicWidget/PageController.h"

#include "ui/Public/PublicWidget/PageBar.h"
#include "ui_PageController.h"

namespace Corvane {

CPageController::CPageController(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::CPageController>())
{
    PageBar::InitResources();
    m_pUi->setupUi(this);
    // Until the first InitPageInfo there are no pages to move to.
    PageBar::ShowPage(*m_pUi, 1, 1);
    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CPageController::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CPageController::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CPageController::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CPageController::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QPushButton::clicked, this, &CPageController::OnJump);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CPageController::OnJump);
    connect(this, qOverload<>(&CPageController::SignalPageChanged), this, &CPageController::OnCurrentPageChanged);
}

CPageController::~CPageController() = default;

void CPageController::InitPageInfo(int pages, int total)
{
    m_iPageCount = pages > 0 ? pages : 1;
    m_iCurrentPage = 1;
    m_pUi->pSumLabel->setText(QString::number(total));
    m_pUi->pPageEdit->clear();
    PageBar::SetJumpRange(*m_pUi, pages);
    OnCurrentPageChanged();
}

// The buttons are disabled at the ends, but a click queued before that must
// not take the pager outside its pages either.
void CPageController::GoToPage(int page)
{
    if (page < 1 || page > m_iPageCount)
        return;
    m_iCurrentPage = page;
    emit SignalPageChanged();
}

void CPageController::ShowCurrentPage(int page)
{
    if (page < 1 || page > m_iPageCount)
        return;
    m_iCurrentPage = page;
    PageBar::ShowPage(*m_pUi, m_iCurrentPage, m_iPageCount);
}

void CPageController::OnHomePageClicked()
{
    GoToPage(1);
}

void CPageController::OnPreviousBtnClicked()
{
    GoToPage(m_iCurrentPage - 1);
}

void CPageController::OnNextBtnClicked()
{
    GoToPage(m_iCurrentPage + 1);
}

void CPageController::OnLastPageBtnClicked()
{
    GoToPage(m_iPageCount);
}

void CPageController::OnJump()
{
    const int page = PageBar::JumpTarget(*m_pUi, m_iPageCount);
    if (page != 0 && page != m_iCurrentPage)
        GoToPage(page);
}

void CPageController::OnCurrentPageChanged()
{
    PageBar::ShowPage(*m_pUi, m_iCurrentPage, m_iPageCount);
    emit SignalPageChanged(static_cast<uint>(m_iCurrentPage));
}

}  // namespace Corvane
