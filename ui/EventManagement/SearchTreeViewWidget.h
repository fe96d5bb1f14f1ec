#pragma once

#include <memory>

#include <QList>
#include <QModelIndex>
#include <QWidget>

class QStandardItem;
class QStandardItemModel;

namespace CorvaGUIToolkit {
class CTreeView;
}
namespace Ui {
class CSearchTreeViewWidget;
}

namespace ACC {

// A tree under a search line: every item whose text holds the search text,
// in any case, is marked red, the first one is made current, and a search
// press (Return) steps from match to match. The caller sets a
// QStandardItemModel on the tree view; the widget owns neither.
class CSearchTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchTreeViewWidget(QWidget* parent = nullptr);
    ~CSearchTreeViewWidget() override;

    // The view settings of the constructor once more.
    void Init();
    CorvaGUIToolkit::CTreeView* GetTreeView() const;
    void SetCurrentIndex(const QModelIndex& index);
    // Marks the items anew for the search text; the matches start over.
    void DoFreshTreeView();
    // Marks the item and its subtree (column 0) and keeps their matches.
    void DoMatch(const QString& text, QStandardItem* item);
    // The first match in the item's subtree, else in that of the next sibling
    // of each ancestor in turn; invalid when there is none.
    QModelIndex DFSearchGoodItem(QStandardItem* item);

signals:
    // The index now shown; invalid when there is nothing to show.
    void SignalTraverseIndexChanged(QModelIndex miIndex);

private slots:
    void OnTextChanged(QString text);
    void OnSearchBtnClicked();
    void OnTreeViewClicked(QModelIndex miIndex);

private:
    QStandardItemModel* Model() const;
    void ShowMatch(const QModelIndex& index);

    std::unique_ptr<Ui::CSearchTreeViewWidget> m_pUi;
    // Plain indexes of the last refresh, in tree order; not kept up with the model.
    QList<QModelIndex> m_listMatchIndex;
    int m_nMatchPos = 0;
    bool m_bMatchShown = false;
};

}  // namespace ACC
