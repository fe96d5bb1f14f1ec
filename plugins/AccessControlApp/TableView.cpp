#include "AccessControlApp/TableView.h"

#include <utility>

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace AccessControlApp {

CTableView::CTableView(const TableViewLook& look, RowSource rows) : m_headers(look.headers), m_rows(std::move(rows))
{
    setObjectName(look.objectName);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(look.title, this);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;"));
    layout->addWidget(title);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(look.tableName);
    layout->addWidget(m_pTable, 1);
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setObjectName(QStringLiteral("m_pRefreshTimer"));
    m_pRefreshTimer->setInterval(kRefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CTableView::Refresh);
    FillTable(*m_pTable, m_headers, m_shown);
    Refresh();
}

void CTableView::Refresh()
{
    Rows rows = m_rows();
    if (rows == m_shown)
        return;
    m_shown = std::move(rows);
    FillTable(*m_pTable, m_headers, m_shown);
}

void CTableView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
    m_pRefreshTimer->start();
}

void CTableView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pRefreshTimer->stop();
}

CTableView* MakeTableView(const TableViewLook& look, CTableView::RowSource rows)
{
    return new CTableView(look, std::move(rows));
}

}  // namespace AccessControlApp
