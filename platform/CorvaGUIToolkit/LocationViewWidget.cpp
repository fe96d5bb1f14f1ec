#include "CorvaGUIToolkit/LocationViewWidget.h"

#include <QAbstractItemModel>
#include <QTreeView>

namespace CorvaGUIToolkit {

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    setMinimumHeight(23);
    connect(this, &CSearchLineEdit::SignalFilterTextChanged, this, [this] { ApplyFilter(); });
}

void CLocationViewWidget::SetView(QTreeView* view)
{
    m_pView = view;
    ApplyFilter();
}

// Rows that arrive later are filtered as they come; the model the view shows
// is looked at each time, since the owner may give the view another one.
void CLocationViewWidget::WatchModel(QAbstractItemModel* model)
{
    if (model == m_pWatchedModel)
        return;
    for (const QMetaObject::Connection& connection : m_vecModelConnections)
        disconnect(connection);
    m_vecModelConnections.clear();
    m_pWatchedModel = model;
    if (!model)
        return;
    // Without a filter text new rows are visible as they come.
    const auto refilter = [this] {
        if (!GetFilterText().isEmpty())
            ApplyFilter();
    };
    const auto textChanged = [refilter](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
        if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
            refilter();
    };
    m_vecModelConnections = {connect(model, &QAbstractItemModel::rowsInserted, this, refilter),
                             connect(model, &QAbstractItemModel::modelReset, this, refilter),
                             connect(model, &QAbstractItemModel::layoutChanged, this, refilter),
                             connect(model, &QAbstractItemModel::dataChanged, this, textChanged)};
}

void CLocationViewWidget::ApplyFilter()
{
    QAbstractItemModel* model = m_pView ? m_pView->model() : nullptr;
    WatchModel(model);
    if (model)
        FilterRows(QModelIndex(), false);
}

// True when a row under parent stays visible.
bool CLocationViewWidget::FilterRows(const QModelIndex& parent, bool parentMatches)
{
    const QString text = GetFilterText();
    QAbstractItemModel* model = m_pView->model();
    bool anyVisible = false;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const bool matches =
            parentMatches || text.isEmpty() || index.data().toString().contains(text, Qt::CaseInsensitive);
        const bool childVisible = FilterRows(index, matches);
        const bool visible = matches || childVisible;
        m_pView->setRowHidden(row, parent, !visible);
        if (childVisible && !text.isEmpty())
            m_pView->expand(index);
        anyVisible = anyVisible || visible;
    }
    return anyVisible;
}

}  // namespace CorvaGUIToolkit
