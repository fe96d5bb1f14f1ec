#pragma once

#include <QList>

#include "CorvaGUIToolkit/StandardItemModel.h"

namespace CorvaPlayWindow {

// A table of files whose columns the creator picks from a fixed set; each
// column's header carries its type, title, width and alignment, and column 0
// a running row number, renumbered once a burst of insertions or removals is
// over.
class CBaseFileModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    enum ColumnType
    {
        IndexWithCheckBox = 1,
        Index = 2,
        Camera = 3,
        TagName = 4,
        Time = 5,
        StartTime = 6,
        EndTime = 7,
        Size = 8,
        Status = 9,
        Edit = 10,
        Delete = 11,
        Locating = 12,
    };

    CBaseFileModel(const QList<ColumnType>& columns, QObject* parent = nullptr);
    ~CBaseFileModel() override;

    void Init(const QList<ColumnType>& columns);
    // -1 when the model has no column of the type.
    int GetColumnByColumnType(ColumnType type) const;
    // The first row checked (partly or fully) in the check-box index column.
    QModelIndex GetFirstCheckStateIndex() const;
    void SetCheckBoxEnable(bool bEnable);

protected:
    ColumnType ColumnTypeOf(int column) const;

private slots:
    void OnUpdateIndex();

private:
    // One renumbering pass queued, however many rows came or went meanwhile.
    void QueueIndexUpdate();

    bool m_bIndexUpdateQueued = false;
};

}  // namespace CorvaPlayWindow
