#pragma once

#include <functional>

#include <QWidget>

#include "AccessControlApp/AccessHostRows.h"

class QTableWidget;
class QTimer;

namespace AccessControlApp {

struct TableViewLook
{
    QString objectName;
    QString title;
    QString tableName;
    QStringList headers;
};

// A page's view of one read-only table under a title. The site changes
// behind the page's back (a door opened from the call window), so the view
// reads its rows when made, each time it is shown and, while shown, once a
// refresh interval; the table is refilled only when the rows changed, so a
// selection stays. GUI thread.
class CTableView final : public QWidget
{
public:
    using RowSource = std::function<Rows()>;
    static constexpr int kRefreshMs = 2000;

    CTableView(const TableViewLook& look, RowSource rows);

    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QStringList m_headers;
    const RowSource m_rows;
    Rows m_shown;
    QTableWidget* m_pTable = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
};

CTableView* MakeTableView(const TableViewLook& look, CTableView::RowSource rows);

}  // namespace AccessControlApp
