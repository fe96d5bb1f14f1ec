#pragma once

#include <QStringList>
#include <QVector>

class QTableWidget;

namespace AccessControlApp {

// Rows of the site's devices held by the client, as the access-control pages
// list them: one text per column, in the order the devices were added.
using Rows = QVector<QStringList>;

// Access-control hosts: name, address, number of doors and card readers.
Rows AccessHostRows();
// One row per door of the access-control hosts: host, door number, door name.
Rows AccessDoorRows();
// The same doors with the state their host reports (closed until switched),
// then the electric lock of each help-call point: point, 1, "Electric Lock",
// its state.
Rows DoorStateRows();
// Indoor, outdoor and master stations: name, address.
Rows IntercomStationRows();
// Whether the site holds any video-intercom station.
bool HasIntercomStations();

// Replaces the table's contents; the cells are read only.
void FillTable(QTableWidget& table, const QStringList& headers, const Rows& rows);

}  // namespace AccessControlApp
