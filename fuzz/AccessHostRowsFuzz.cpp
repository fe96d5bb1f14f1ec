// The rows the access-control pages list, from a site file's devices: the
// access-control hosts, their doors and the doors' states, the help-call
// points' locks and the intercom stations, each filled into a table.

#include <QStringList>
#include <QTableWidget>

#include "AccessControlApp/AccessHostRows.h"
#include "FuzzSupport.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

namespace {

using AccessControlApp::Rows;

// Every row of the width given, in a table with as many rows.
void CheckRows(const char* what, const Rows& rows, int width)
{
    for (const QStringList& row : rows) {
        if (row.size() != width)
            corvane_fuzz::Fail(QStringLiteral("%1: a row of %2 texts").arg(QLatin1String(what)).arg(row.size()));
    }
    QTableWidget table;
    QStringList headers;
    for (int column = 0; column < width; ++column)
        headers << QString::number(column);
    AccessControlApp::FillTable(table, headers, rows);
    if (table.rowCount() != rows.size() || table.columnCount() != width)
        corvane_fuzz::Fail(QStringLiteral("%1: the table does not hold its rows").arg(QLatin1String(what)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("DemoSite.json"), data, size);
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::CSiteFile::Load(site, path.toStdString());
    const Rows hosts = AccessControlApp::AccessHostRows();
    const Rows doors = AccessControlApp::AccessDoorRows();
    const Rows states = AccessControlApp::DoorStateRows();
    CheckRows("hosts", hosts, 4);
    CheckRows("doors", doors, 3);
    CheckRows("door states", states, 4);
    CheckRows("stations", AccessControlApp::IntercomStationRows(), 2);
    // The door states list the same doors first, then the help-call locks.
    for (int i = 0; i < doors.size(); ++i) {
        if (i >= states.size() || states[i].mid(0, 3) != doors[i])
            corvane_fuzz::Fail(QStringLiteral("the door states do not list the doors"));
    }
    site.Reset();
    return 0;
}
