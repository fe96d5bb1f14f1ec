#include "CorvaGUIToolkit/HeaderView.h"

namespace CorvaGUIToolkit {

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parent) : CCheckHeaderView(orientation, parent)
{
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
}

// The boxes are read from the rows, so every change of the rows may change them.
void CHeaderView::setModel(QAbstractItemModel* newModel)
{
    QAbstractItemModel* old = model();
    if (newModel == old)
        return;
    if (old) {
        disconnect(old, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnRowsChanged);
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnRowsChanged);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnRowsChanged);
        disconnect(old, &QAbstractItemModel::modelReset, this, &CHeaderView::OnRowsChanged);
    }
    CCheckHeaderView::setModel(newModel);
    if (!newModel)
        return;
    connect(newModel, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnRowsChanged);
    connect(newModel, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnRowsChanged);
    connect(newModel, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnRowsChanged);
    connect(newModel, &QAbstractItemModel::modelReset, this, &CHeaderView::OnRowsChanged);
}

// Hidden rows count as well: the box tells what a save would read.
Qt::CheckState CHeaderView::SectionCheckState(int logicalIndex) const
{
    const QAbstractItemModel* rows = model();
    const int count = rows ? rows->rowCount() : 0;
    int checked = 0;
    for (int row = 0; row < count; ++row) {
        if (rows->index(row, logicalIndex).data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
            ++checked;
    }
    if (checked == 0)
        return Qt::Unchecked;
    return checked == count ? Qt::Checked : Qt::PartiallyChecked;
}

void CHeaderView::CheckBoxClicked(int logicalIndex)
{
    const Qt::CheckState state = SectionCheckState(logicalIndex) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    if (m_bAutoChangeCheckbox) {
        QAbstractItemModel* rows = model();
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->setData(rows->index(row, logicalIndex), static_cast<int>(state), Qt::CheckStateRole);
    }
    emit SignalHeadClicked(state);
}

void CHeaderView::OnRowsChanged()
{
    viewport()->update();
}

}  // namespace CorvaGUIToolkit
