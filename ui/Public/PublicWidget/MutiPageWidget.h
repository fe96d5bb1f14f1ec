#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/Public/PublicWidget/FilterProxyModelEx.h"

namespace Ui {
class SimpleMutiPageWidgetUi;
}

class QComboBox;

namespace CorvaGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}

namespace Corvane {

class CFilterTreeViewEx;
class CTextKeyRuns;

// The paged table: a filter table above a paging bar with the total, the
// current page over the page count, a choice of rows per page (fixed or
// following the table's height), page buttons and a jump box. All rows are in
// memory; the bar chooses which page the table shows.
class CMutiPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMutiPageWidget(QWidget* parent = nullptr);
    ~CMutiPageWidget() override;

    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items);
    // With the runs of the items' texts gathered where they were built.
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs);
    void ClearAllItems();
    void SetFilterKeyWord(const QString& keyword);
    void SetFilterKeyWords(const std::vector<QStringList>& lists);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(FilterKeysType type);

    QComboBox* GetItemPerPageComboBox() const;
    CFilterTreeViewEx* GetTreeView() const;

    int GetCurrentPage() const { return m_iCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }
    int GetTotal() const { return m_iTotal; }

signals:
    void SignalPageChanged();
    void SignalClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumType);

private slots:
    void OnItemPerPageChanged(int iIndex);
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();
    void OnPageReset(int iTotalNum, int iTotalPage);
    void OnUpdatePageInfo(int iTotalNum, int iCurrentPage);

private:
    void GoToPage(int page);

    int m_iCurrentPage = 0;
    int m_iPageCount = 0;
    int m_iTotal = 0;
    std::unique_ptr<Ui::SimpleMutiPageWidgetUi> m_pUi;
};

}  // namespace Corvane
