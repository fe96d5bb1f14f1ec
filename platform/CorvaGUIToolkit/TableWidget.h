#pragma once

#include <memory>
#include <vector>

#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"

class QStringList;

namespace CorvaGUIToolkit {

class CHeaderView;
class CTreeViewItem;
class CTreeViewModel;

// The toolkit's table: a flat tree view over the toolkit's own item model,
// addressed by top-level row and column. A cell given a check state is
// user-checkable, so a click on its box toggles it; a header section made
// checkable shows a box that follows its column (CHeaderView).
class CTableWidget : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);
    ~CTableWidget() override;

    void SetColumnCount(int columns);
    int ColumnCount() const;

    // Appends an empty top-level row and returns its row number.
    int AddBottomLevelItem();
    // Puts an empty row above the others; its row number is 0.
    int AddTopLevelItem();
    // Removes the last row; false when there is none.
    bool TakeBottomLevelRow();
    // Appends the rows, checkable as AddBottomLevelItem's, in one insertion.
    void AddTopLevelItems(std::vector<std::unique_ptr<CTreeViewItem>> items);
    // False when there is no such row.
    bool RemoveItem(int row);
    // Removes every row (and the widgets placed in them).
    void Clear();
    int TopLevelItemCount() const;
    int GetRowCount() const { return TopLevelItemCount(); }

    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    // Stores Qt::Checked or Qt::Unchecked under Qt::CheckStateRole; the model
    // reports the change with dataChanged before this returns.
    void SetCheckState(int row, int column, bool checked);
    Qt::CheckState GetCheckState(int row, int column) const;
    void SetData(int row, int column, const QVariant& value, int role);
    QVariant GetData(int row, int column, int role) const;
    // A button cell: its picture (a resource path) under ActionIconRole, drawn
    // by CTableDelegate; a click on it is signalled with ActionIconRole.
    void SetButtonState(int row, int column, const QString& picture);
    // A value kept in the cell under the role, beside what it shows.
    void SetUserDefineData(int row, int column, const QVariant& value, int role) { SetData(row, column, value, role); }
    QVariant GetUserDefineData(int row, int column, int role) const { return GetData(row, column, role); }
    // The table takes the widget and deletes it with its row.
    void SetItemWidget(int row, int column, QWidget* widget);
    // The cell's index; an invalid parent means a top-level row.
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;

    void SetHeaderLabel(int column, const QString& text);
    // Widens the table to the labels when there are more labels than columns.
    void SetHeaderLabels(const QStringList& labels);
    void SetHeaderCheckable(int column, bool checkable);
    // Checks or unchecks every row of the column, which the header box follows.
    void SetHeaderCheckState(int column, bool checked);

    CHeaderView* GetHeaderView() const;
    CTreeViewModel* GetModel() const { return m_pModel; }

signals:
    // A click on a cell, with the part hit: ActionIconRole where the cell
    // carries an action picture, DisplayDataRole otherwise.
    void SignalClicked(const QModelIndex& index, CorvaGUIToolkit::CItemDataRole role);

private:
    CTreeViewModel* m_pModel = nullptr;
};

}  // namespace CorvaGUIToolkit
