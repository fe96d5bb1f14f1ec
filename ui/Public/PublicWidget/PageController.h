#pragma once

#include <memory>

#include <QWidget>

namespace Ui {
class CPageController;
}

namespace Corvane {

// The simple pager: the paging bar without a table. Its owner fetches one page
// of results at a time; the pager keeps the page number and reports every
// change with SignalPageChanged(uint).
class CPageController : public QWidget
{
    Q_OBJECT

public:
    explicit CPageController(QWidget* parent = nullptr);
    ~CPageController() override;

    // Starts over at page 1 of pages (at least one) with total results, and
    // reports page 1.
    void InitPageInfo(int pages, int total);

    // Shows page as the current one without reporting it, for an owner that
    // could not turn to the page it was told of; a page outside is ignored.
    void ShowCurrentPage(int page);

    int GetCurrentPage() const { return m_iCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }

signals:
    void SignalPageChanged();
    void SignalPageChanged(uint iPage);

private slots:
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();

private:
    void GoToPage(int page);

    std::unique_ptr<Ui::CPageController> m_pUi;
    int m_iCurrentPage = 0;
    int m_iPageCount = 0;
};

}  // namespace Corvane
