#pragma once

#include <memory>

#include <QModelIndexList>
#include <QWidget>

class QAbstractItemModel;
class QItemSelection;
class QModelIndex;

namespace CorvaGUIToolkit {
class CTreeView;
}
namespace Ui {
class CACCTreeViewWidgetClass;
}

namespace ACC {

// A titled device tree of the access-control linkage pages, with the
// toolkit's search box above it. The pages give it their own model, which it
// does not own, and listen to its signals or to those of its tree view.
class CACCTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CACCTreeViewWidget(QWidget* parent = nullptr);
    ~CACCTreeViewWidget() override;

    // Shows the model and makes its first top-level row current; null only forgets it.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const { return m_pModel; }
    void SetHeaderHide(bool hide);
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // Unfolds the whole tree.
    void ExpandAll(const QModelIndex& index);
    // Folds the index and everything below it; an invalid index does nothing.
    void CollapseAll(const QModelIndex& index);
    // Text and tool tip of the title.
    void SetTitle(const QString& title);
    void ClearLineEdit();
    void SetSearchWidgetHide();
    void SetIndentation(int indentation);
    CorvaGUIToolkit::CTreeView* GetCurrentTreeView() const;

signals:
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalItemSelected(QModelIndex miIndex);
    void SignalClickSearchWidget();

public slots:
    // Reports the one selected index, or the current one when the selection
    // holds none or several.
    void OnSlotSelectionChanged(QItemSelection selected, QItemSelection deselected);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::CACCTreeViewWidgetClass> m_pUi;
    QAbstractItemModel* m_pModel = nullptr;
};

}  // namespace ACC
