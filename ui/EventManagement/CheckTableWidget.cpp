#include "ui/EventManagement/CheckTableWidget.h"

#include <algorithm>

#include <QHeaderView>

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace check_table_widget {
// Where the limit is published on the header's model, for its look.
constexpr int kMaxCheckedHeaderRole = Qt::UserRole + 1;
constexpr int kExActionColumnWidth = 120;
}  // namespace check_table_widget

CCheckTableWidget::CCheckTableWidget(QWidget* parent) : CorvaGUIToolkit::CTableWidget(parent)
{
    SetColumnCount(1);
    SetHeaderCheckable(0, true);
    SetHeaderCheckState(0, false);
}

CCheckTableWidget::~CCheckTableWidget() = default;

void CCheckTableWidget::SetLeastShownRows(int rows)
{
    if (m_iLeastShownRows == 0) {
        const auto ask = [this] { updateGeometry(); };
        connect(model(), &QAbstractItemModel::rowsInserted, this, ask);
        connect(model(), &QAbstractItemModel::rowsRemoved, this, ask);
        connect(model(), &QAbstractItemModel::modelReset, this, ask);
        connect(header(), &QHeaderView::geometriesChanged, this, ask);
    }
    m_iLeastShownRows = rows;
    updateGeometry();
}

QSize CCheckTableWidget::minimumSizeHint() const
{
    QSize least = CorvaGUIToolkit::CTableWidget::minimumSizeHint();
    if (m_iLeastShownRows <= 0)
        return least;
    int height = 2 * frameWidth() + (isHeaderHidden() ? 0 : header()->sizeHint().height());
    // Uniform rows all take the first row's height, that of its widget.
    const int uniform = uniformRowHeights() && TopLevelItemCount() > 0 ? sizeHintForRow(0) : 0;
    int shown = 0;
    for (int row = 0; row < TopLevelItemCount() && shown < m_iLeastShownRows; ++row) {
        if (isRowHidden(row, rootIndex()))
            continue;
        height += uniform > 0 ? uniform : sizeHintForRow(row);
        ++shown;
    }
    least.setHeight(std::max(least.height(), height));
    return least;
}

void CCheckTableWidget::ClearCheckState()
{
    for (int row = 0; row < TopLevelItemCount(); ++row)
        SetCheckState(row, 0, false);
}

void CCheckTableWidget::SetMaxCheckedNum(int num)
{
    if (num < 0 || num == m_iMaxCheckedNum)
        return;
    m_iMaxCheckedNum = num;
    auto* head = qobject_cast<CorvaGUIToolkit::CHeaderView*>(header());
    if (!head)
        return;
    head->SetAutoChangeCheckbox(false);
    head->setSectionsClickable(true);
    disconnect(head, &CorvaGUIToolkit::CHeaderView::SignalHeadClicked, this, &CCheckTableWidget::OnHeadClicked);
    connect(head, &CorvaGUIToolkit::CHeaderView::SignalHeadClicked, this, &CCheckTableWidget::OnHeadClicked);
    if (QAbstractItemModel* headModel = head->model())
        headModel->setHeaderData(0, Qt::Horizontal, num, check_table_widget::kMaxCheckedHeaderRole);
    if (QAbstractItemModel* rows = model()) {
        disconnect(rows, &QAbstractItemModel::dataChanged, this, &CCheckTableWidget::OnModelDataChanged);
        connect(rows, &QAbstractItemModel::dataChanged, this, &CCheckTableWidget::OnModelDataChanged);
    }
}

bool CCheckTableWidget::IsRowChecked(int row) const
{
    return GetIndex(row, 0).data(Qt::CheckStateRole).toBool();
}

// The first checked rows from the top stay; each uncheck here runs this again
// inside, which then finds no excess, so a single new check gives one notice.
void CCheckTableWidget::OnModelDataChanged(QModelIndex, QModelIndex)
{
    const int rows = TopLevelItemCount();
    int checked = 0;
    for (int row = 0; row < rows; ++row) {
        if (!IsRowChecked(row))
            continue;
        if (checked >= m_iMaxCheckedNum)
            SetCheckState(row, 0, false);
        ++checked;
    }
    if (checked > m_iMaxCheckedNum) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Reach maximum number %1.").arg(m_iMaxCheckedNum), this, false, false, false);
    }
}

// Checking one row past the limit lets the limit check undo it and tell the operator.
void CCheckTableWidget::OnHeadClicked(Qt::CheckState checkState)
{
    if (checkState == Qt::Unchecked) {
        ClearCheckState();
        return;
    }
    if (checkState != Qt::Checked)
        return;
    int checked = 0;
    for (int row = 0; row < TopLevelItemCount(); ++row) {
        const bool check = checked <= m_iMaxCheckedNum;
        SetCheckState(row, 0, check);
        if (check)
            ++checked;
    }
}

CCheckTableWidgetEx::CCheckTableWidgetEx(QWidget* parent) : CCheckTableWidget(parent)
{
    SetColumnCount(2);
    SetHeaderLabel(1, QString());
    setColumnWidth(0, check_table_widget::kExActionColumnWidth);
}

CCheckTableWidgetEx::~CCheckTableWidgetEx() = default;

void CCheckTableWidgetEx::SetPreferredWidth(int width)
{
    if (width == m_iPreferredWidth)
        return;
    m_iPreferredWidth = width;
    updateGeometry();
}

QSize CCheckTableWidgetEx::sizeHint() const
{
    const QSize hint = CCheckTableWidget::sizeHint();
    return {std::max(hint.width(), m_iPreferredWidth), hint.height()};
}
