#include "AccessControlApp/TableView.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace AccessControlApp {

QWidget* MakeTableView(const TableViewLook& look, const Rows& rows)
{
    auto* view = new QWidget;
    view->setObjectName(look.objectName);
    auto* layout = new QVBoxLayout(view);
    auto* title = new QLabel(look.title, view);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;"));
    layout->addWidget(title);
    auto* table = new QTableWidget(view);
    table->setObjectName(look.tableName);
    layout->addWidget(table, 1);
    FillTable(*table, look.headers, rows);
    return view;
}

}  // namespace AccessControlApp
