#include "CorvaGUIToolkit/TableWidget.h"

#include <memory>

#include <QPixmap>
#include <QStringList>

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"

namespace CorvaGUIToolkit {

CTableWidget::CTableWidget(QWidget* parent) : QTreeView(parent), m_pModel(new CTreeViewModel(this))
{
    setHeader(new CHeaderView(Qt::Horizontal, this));
    setModel(m_pModel);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    qRegisterMetaType<CItemDataRole>("CorvaGUIToolkit::CItemDataRole");
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        emit SignalClicked(index, index.data(ActionIconRole).isValid() ? ActionIconRole : DisplayDataRole);
    });
}

CTableWidget::~CTableWidget() = default;

void CTableWidget::SetButtonState(int row, int column, const QString& picture)
{
    SetData(row, column, QPixmap(picture), ActionIconRole);
}

void CTableWidget::SetColumnCount(int columns)
{
    m_pModel->SetColumnCount(columns);
}

int CTableWidget::ColumnCount() const
{
    return m_pModel->columnCount();
}

namespace {

// Every row may take a check box; a cell shows one only once it has a state.
std::unique_ptr<CTreeViewItem> NewRowItem()
{
    auto item = std::make_unique<CTreeViewItem>();
    item->SetFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    return item;
}

}  // namespace

int CTableWidget::AddBottomLevelItem()
{
    return m_pModel->AppendItem(nullptr, NewRowItem())->Row();
}

int CTableWidget::AddTopLevelItem()
{
    return m_pModel->InsertItem(nullptr, 0, NewRowItem())->Row();
}

bool CTableWidget::TakeBottomLevelRow()
{
    const int rows = TopLevelItemCount();
    return rows > 0 && RemoveItem(rows - 1);
}

void CTableWidget::AddTopLevelItems(std::vector<std::unique_ptr<CTreeViewItem>> items)
{
    for (const std::unique_ptr<CTreeViewItem>& item : items) {
        if (item)
            item->SetFlags(item->Flags() | Qt::ItemIsUserCheckable);
    }
    m_pModel->AppendItems(nullptr, std::move(items));
}

bool CTableWidget::RemoveItem(int row)
{
    return m_pModel->RemoveItem(nullptr, row);
}

void CTableWidget::Clear()
{
    m_pModel->Clear();
}

int CTableWidget::TopLevelItemCount() const
{
    return m_pModel->rowCount();
}

void CTableWidget::SetText(int row, int column, const QString& text)
{
    SetData(row, column, text, Qt::DisplayRole);
}

QString CTableWidget::GetText(int row, int column) const
{
    return GetData(row, column, Qt::DisplayRole).toString();
}

void CTableWidget::SetCheckState(int row, int column, bool checked)
{
    SetData(row, column, static_cast<int>(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

Qt::CheckState CTableWidget::GetCheckState(int row, int column) const
{
    return static_cast<Qt::CheckState>(GetData(row, column, Qt::CheckStateRole).toInt());
}

void CTableWidget::SetData(int row, int column, const QVariant& value, int role)
{
    m_pModel->setData(GetIndex(row, column), value, role);
}

QVariant CTableWidget::GetData(int row, int column, int role) const
{
    return GetIndex(row, column).data(role);
}

void CTableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    const QModelIndex cell = GetIndex(row, column);
    if (cell.isValid())
        setIndexWidget(cell, widget);
}

QModelIndex CTableWidget::GetIndex(int row, int column, const QModelIndex& parent) const
{
    return m_pModel->index(row, column, parent);
}

void CTableWidget::SetHeaderLabel(int column, const QString& text)
{
    m_pModel->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableWidget::SetHeaderLabels(const QStringList& labels)
{
    if (labels.size() > ColumnCount())
        SetColumnCount(labels.size());
    for (int column = 0; column < labels.size(); ++column)
        SetHeaderLabel(column, labels[column]);
}

void CTableWidget::SetHeaderCheckable(int column, bool checkable)
{
    m_pModel->setHeaderData(column, Qt::Horizontal, checkable, HeaderCheckableRole);
}

void CTableWidget::SetHeaderCheckState(int column, bool checked)
{
    for (int row = 0; row < TopLevelItemCount(); ++row)
        SetCheckState(row, column, checked);
}

CHeaderView* CTableWidget::GetHeaderView() const
{
    return qobject_cast<CHeaderView*>(header());
}

}  // namespace CorvaGUIToolkit
