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
class CMutiPageWidget;
}

namespace CorvaGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}

namespace Corvane {

class CFilterTreeViewEx;
class CTextKeyRuns;
class CFilterWidgetEx;
class CMutiPageWidget;

// The paged table with the filter bar above it, behind a strip whose button
// shows and hides the bar. The keyword filter runs inside; a filter by
// condition goes to the owner, which reads the bar's boxes and calls back
// with keyword lists.
class CMutiPageWidgetEx : public QWidget
{
    Q_OBJECT

public:
    explicit CMutiPageWidgetEx(QWidget* parent = nullptr);
    ~CMutiPageWidgetEx() override;

    // Sets nothing unless both columns exist in the model.
    void SetBaseInformation(CorvaGUIToolkit::CTreeViewModel* model, int mainCol, int subCol);
    void SetModel(CorvaGUIToolkit::CTreeViewModel* model);
    // The table is drawn with the rows in the event loop's next turn, after
    // the caller has fitted its columns.
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items);
    // With the runs of the items' texts gathered where they were built.
    void AddTopLevelItems(QList<CorvaGUIToolkit::CTreeViewItem*>& items, const CTextKeyRuns& runs);
    void ClearAllItems();
    // Each column as wide as its header and the rows on the page shown need.
    void FitColumnsToContents();
    void FilterWithKeyWords(const std::vector<QStringList>& lists);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(FilterKeysType type);
    void SetFilterWidgetShow(bool show);
    void SetShowHideBtnVisible(bool visible);
    void RestoreData();

    CFilterTreeViewEx* GetTreeView() const;
    CFilterWidgetEx* GetFilterWidget() const;
    CMutiPageWidget* GetPageWidget() const;

signals:
    void SignalMoreBtnClicked();
    void SignalFilterWithKeyWords();
    void SignalClearFilter();
    void SignalClicked(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumType);

public slots:
    void OnShowHideBtnClicked();

private slots:
    void OnFilterWithKeyWord(QString strKeyword);

private:
    void ShowSeparatorImage(bool filterBarShown);
    void DrawInNextTurn();

    std::unique_ptr<Ui::CMutiPageWidget> m_pUi;
    bool m_bDrawHeld = false;
};

}  // namespace Corvane
