#pragma once

#include <QStandardItem>
#include <QStandardItemModel>

namespace CorvaGUIToolkit {

// A standard item model whose horizontal header sections can carry a check box
// for their column: a section whose role 386 (HeaderCheckableRole) is true reads
// as checked exactly when the column holds at least one row and every top-level
// row there is checked, and setting the section's check state sets every row.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);
    CStandardItemModel(int rows, int columns, QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

public slots:
    // Every row goes; the columns and their headers stay.
    void OnRemoveAllRows();

private:
    void ConnectHeaderUpdates();
    bool IsHeaderCheckable(int section, Qt::Orientation orientation) const;
    bool AllRowsChecked(int column) const;
    void OnCheckStatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void EmitHeaderChanged();
};

// A standard item whose whole availability is one switch: a disabled row can
// be neither selected nor dragged, and reads as disabled.
class CStandardItem : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;

    void SetEnabled(bool enabled);
};

}  // namespace CorvaGUIToolkit
