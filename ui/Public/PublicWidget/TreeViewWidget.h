#pragma once

#include <memory>

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include "logical/PublicInterface/StreamTypes.h"

class QAbstractItemModel;
class QAction;
class QMenu;

namespace CorvaGUIToolkit {
class CMenu;
}

namespace Ui {
class CTreeViewWidgetClass;
}

// A framed resource tree: a title line, a search line that filters the
// tree, and the tree itself over a model of its owner's (not owned). The
// owner hears of the current item and of double-clicks on items below the
// top level; it may build and open the two context menus, which act on
// nothing themselves.
class CTreeViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTreeViewWidget(QWidget* parent = nullptr);
    ~CTreeViewWidget() override;

    // Null leaves the tree showing the model it had.
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* GetModel() const;

    void SetTitle(const QString& title);
    void SetTitleVisible(bool visible);

    QModelIndex CurrentGroupViewIndex() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // Only a valid index is made current.
    void SetCurrentIndex(const QModelIndex& index);
    QModelIndexList SelectedIndexes() const;
    void SetExpanded(const QModelIndex& index, bool expanded);
    // Empties the search line: the whole tree shows again.
    void ClearLocationView();
    void GetGroupExpandState(bool& allExpanded, bool& allShrunk);
    void OnUpdate(bool);

    // Builds the two context menus once.
    void CreateMenu();
    // Kept for the owners that call them; the tree neither drags nor keeps
    // a selection or expansion of its own.
    void SetViewDragEnable(bool);
    void SetCurrentSelItem(const QList<QModelIndex>&);
    void SetAllExpand(bool);

signals:
    void SignalCurrentIndexChanged(QModelIndex miIndex);
    void SignalItemDoubleClicked(QModelIndex miIndex);
    void SignelModelIndexList(QModelIndexList indexes, corvane::Stream::StreamType streamType);

public slots:
    void GroupDoubleClicked(QModelIndex miIndex);
    void OnDrop(int, int);
    void OnSlotSelectionChanged(QItemSelection, QItemSelection);
    void ItemRightClicked(QModelIndex& miItem);
    void OnMenuTriggered();

private:
    QAction* AddAction(QMenu& menu, const char* icon, const QString& text);
    int SelectedRowCount() const;

    CorvaGUIToolkit::CMenu* m_pItemMenu = nullptr;
    QAction* m_pItemModifyAction = nullptr;
    QAction* m_pItemDeleteAction = nullptr;
    QAction* m_pItemUpdateNameAction = nullptr;
    CorvaGUIToolkit::CMenu* m_pGroupMenu = nullptr;
    QAction* m_pAllExpandAction = nullptr;
    QAction* m_pAllShrinkAction = nullptr;
    QAction* m_pGroupModifyAction = nullptr;
    QAction* m_pGroupDeleteAction = nullptr;
    QAction* m_pGroupUpdateNameAction = nullptr;
    std::unique_ptr<Ui::CTreeViewWidgetClass> m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
};
