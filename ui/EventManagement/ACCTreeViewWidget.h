#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QModelIndex;
class QTreeView;

namespace CorvaGUIToolkit {
class CSearchLineEdit;
}

namespace ACC {

// A framed tree of access-control devices: a title, a search line and a tree
// without header. The linkage pages give it its title and model.
class CACCTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CACCTreeViewWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    void SetModel(QAbstractItemModel* model);
    QTreeView* TreeView() const { return m_pTreeView; }

signals:
    void SignalItemSelected(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);
    void SignalClickSearchWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pTitle;
    CorvaGUIToolkit::CSearchLineEdit* m_pSearch;
    QTreeView* m_pTreeView;
};

}  // namespace ACC
