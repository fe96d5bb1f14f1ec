#pragma once

#include <QWidget>

#include "AccessControlApp/AccessHostRows.h"

namespace AccessControlApp {

// A page's view of one read-only table under a title, filled with the rows
// the site reports when the view is made. GUI thread.
struct TableViewLook
{
    QString objectName;
    QString title;
    QString tableName;
    QStringList headers;
};

QWidget* MakeTableView(const TableViewLook& look, const Rows& rows);

}  // namespace AccessControlApp
