#include "CorvaPlayWindow/ui/Playback/BaseFileModel.h"

#include <QCoreApplication>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaPlayWindow {

namespace {

struct ColumnLook
{
    CBaseFileModel::ColumnType type;
    const char* title;
    int width;
};

const ColumnLook kColumnLooks[] = {
    {CBaseFileModel::IndexWithCheckBox, QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 70},
    {CBaseFileModel::Index, QT_TRANSLATE_NOOP("CBaseFileModel", "Index"), 70},
    {CBaseFileModel::Camera, QT_TRANSLATE_NOOP("CBaseFileModel", "Camera"), 160},
    {CBaseFileModel::TagName, QT_TRANSLATE_NOOP("CBaseFileModel", "Tag Name"), 160},
    {CBaseFileModel::Time, QT_TRANSLATE_NOOP("CBaseFileModel", "Time"), 160},
    {CBaseFileModel::StartTime, QT_TRANSLATE_NOOP("CBaseFileModel", "Start Time"), 160},
    {CBaseFileModel::EndTime, QT_TRANSLATE_NOOP("CBaseFileModel", "End Time"), 160},
    {CBaseFileModel::Size, QT_TRANSLATE_NOOP("CBaseFileModel", "Size"), 80},
    {CBaseFileModel::Status, QT_TRANSLATE_NOOP("CBaseFileModel", "Status"), 120},
    {CBaseFileModel::Edit, QT_TRANSLATE_NOOP("CBaseFileModel", "Edit"), 60},
    {CBaseFileModel::Delete, QT_TRANSLATE_NOOP("CBaseFileModel", "Delete"), 60},
    {CBaseFileModel::Locating, QT_TRANSLATE_NOOP("CBaseFileModel", "Locating"), 60},
};

constexpr int kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CBaseFileModel::CBaseFileModel(const QList<ColumnType>& columns, QObject* parent)
    : CorvaGUIToolkit::CStandardItemModel(parent)
{
    Init(columns);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CBaseFileModel::QueueIndexUpdate);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CBaseFileModel::QueueIndexUpdate);
}

CBaseFileModel::~CBaseFileModel() = default;

void CBaseFileModel::Init(const QList<ColumnType>& columns)
{
    insertColumns(columnCount(), columns.size());
    for (int column = 0; column < columns.size(); ++column) {
        const ColumnType type = columns[column];
        setHeaderData(column, Qt::Horizontal, type, CorvaGUIToolkit::ColumnTypeRole);
        setHeaderData(column, Qt::Horizontal, kLeftCentred, Qt::TextAlignmentRole);
        for (const ColumnLook& look : kColumnLooks) {
            if (look.type != type)
                continue;
            setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("CBaseFileModel", look.title),
                          Qt::EditRole);
            setHeaderData(column, Qt::Horizontal, look.width, CorvaGUIToolkit::ColumnWidthRole);
        }
        if (type == IndexWithCheckBox) {
            QStandardItemModel::setHeaderData(column, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            setHeaderData(column, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
        }
    }
}

CBaseFileModel::ColumnType CBaseFileModel::ColumnTypeOf(int column) const
{
    return static_cast<ColumnType>(headerData(column, Qt::Horizontal, CorvaGUIToolkit::ColumnTypeRole).toInt());
}

int CBaseFileModel::GetColumnByColumnType(ColumnType type) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (ColumnTypeOf(column) == type)
            return column;
    }
    return -1;
}

QModelIndex CBaseFileModel::GetFirstCheckStateIndex() const
{
    const int column = GetColumnByColumnType(IndexWithCheckBox);
    for (int row = 0; column >= 0 && row < rowCount(); ++row) {
        const QModelIndex cell = index(row, column);
        if (cell.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            return cell;
    }
    return QModelIndex();
}

void CBaseFileModel::SetCheckBoxEnable(bool bEnable)
{
    const int column = GetColumnByColumnType(IndexWithCheckBox);
    if (column < 0)
        return;
    setHeaderData(column, Qt::Horizontal, bEnable, CorvaGUIToolkit::HeaderCheckableRole);
    for (int row = 0; row < rowCount(); ++row) {
        if (QStandardItem* cell = item(row, column))
            cell->setCheckable(bEnable);
    }
}

void CBaseFileModel::QueueIndexUpdate()
{
    if (m_bIndexUpdateQueued)
        return;
    m_bIndexUpdateQueued = true;
    QMetaObject::invokeMethod(this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
}

void CBaseFileModel::OnUpdateIndex()
{
    m_bIndexUpdateQueued = false;
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* cell = item(row, 0);
        if (!cell) {
            cell = new QStandardItem;
            setItem(row, 0, cell);
        }
        cell->setData(QString::number(row + 1), Qt::EditRole);
        cell->setData(row + 1, CorvaGUIToolkit::RowNumberRole);
    }
}

}  // namespace CorvaPlayWindow
