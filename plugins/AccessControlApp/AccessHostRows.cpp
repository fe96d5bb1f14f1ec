#include "AccessControlApp/AccessHostRows.h"

#include <functional>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace AccessControlApp {
namespace {

using simsite::DeviceInfo;

constexpr std::size_t kHelpCallLockByte = 5;

QString AccessRowsText(const std::string& text)
{
    return QString::fromStdString(text);
}

void ForEachDevice(const std::function<bool(const DeviceInfo&)>& wanted,
                   const std::function<void(const DeviceInfo&)>& visit)
{
    for (const DeviceInfo& device : simsite::CSite::Instance()->GetAddedDevices(simsite::DeviceFamily::Marb)) {
        if (wanted(device))
            visit(device);
    }
}

bool IsAccessHost(const DeviceInfo& device)
{
    return device.category == corvane::Device::AccessControlDevice;
}

// The stations of the intercom, and the help-call points: devices of another
// category that answer the help-call status ask as the call window does.
bool IsIntercomStation(const DeviceInfo& device)
{
    using namespace corvane::Device;
    return device.category == IndoorStation || device.category == OutdoorStation ||
           device.category == MasterStation || device.capabilities.count("AlarmForHelpIntercomStatus") > 0;
}

}  // namespace

Rows AccessHostRows()
{
    Rows rows;
    ForEachDevice(IsAccessHost, [&rows](const DeviceInfo& host) {
        rows.append({AccessRowsText(host.name), AccessRowsText(host.address), QString::number(host.doors.size()),
                     QString::number(host.cardReaders.size())});
    });
    return rows;
}

namespace {

void ForEachDoor(const std::function<void(const DeviceInfo&, const simsite::ElementInfo&)>& visit)
{
    ForEachDevice(IsAccessHost, [&visit](const DeviceInfo& host) {
        for (const simsite::ElementInfo& door : host.doors)
            visit(host, door);
    });
}

QString DoorStateText(const DeviceInfo& host, const simsite::ElementInfo& door)
{
    if (!door.online)
        return QCoreApplication::translate("AccessControlApp", "Offline");
    switch (simsite::CSite::Instance()->AccessHosts().GetDoorState(host.guid, door.number).value_or(
        simsite::DoorState::Closed)) {
        case simsite::DoorState::Open:
            return QCoreApplication::translate("AccessControlApp", "Open");
        case simsite::DoorState::NormallyOpen:
            return QCoreApplication::translate("AccessControlApp", "Remain Open");
        case simsite::DoorState::NormallyClosed:
            return QCoreApplication::translate("AccessControlApp", "Remain Closed");
        case simsite::DoorState::Closed:
            break;
    }
    return QCoreApplication::translate("AccessControlApp", "Closed");
}

}  // namespace

Rows AccessDoorRows()
{
    Rows rows;
    ForEachDoor([&rows](const DeviceInfo& host, const simsite::ElementInfo& door) {
        rows.append({AccessRowsText(host.name), QString::number(door.number), AccessRowsText(door.name)});
    });
    return rows;
}

namespace {

// The help-call points whose call window opens their door: its electric lock.
bool HasHelpCallLock(const DeviceInfo& device)
{
    return device.capabilities.count("AlarmForHelpIntercomStatus") > 0 && device.helpCallControls.electricLock;
}

// The lock is one of the point's outputs: open while its byte is set.
QString HelpCallLockText(const DeviceInfo& point)
{
    const std::optional<std::vector<std::uint8_t>> outputs =
        simsite::CSite::Instance()->Config().Read(point, simsite::kStationOutputsBlock, -1);
    if (point.loginID < 0 || !outputs || outputs->size() <= kHelpCallLockByte)
        return QCoreApplication::translate("AccessControlApp", "Offline");
    return (*outputs)[kHelpCallLockByte] ? QCoreApplication::translate("AccessControlApp", "Open")
                                         : QCoreApplication::translate("AccessControlApp", "Closed");
}

}  // namespace

Rows DoorStateRows()
{
    Rows rows;
    ForEachDoor([&rows](const DeviceInfo& host, const simsite::ElementInfo& door) {
        rows.append({AccessRowsText(host.name), QString::number(door.number), AccessRowsText(door.name),
                     DoorStateText(host, door)});
    });
    ForEachDevice(HasHelpCallLock, [&rows](const DeviceInfo& point) {
        rows.append({AccessRowsText(point.name), QStringLiteral("1"),
                     QCoreApplication::translate("AccessControlApp", "Electric Lock"), HelpCallLockText(point)});
    });
    return rows;
}

Rows IntercomStationRows()
{
    Rows rows;
    ForEachDevice(IsIntercomStation, [&rows](const DeviceInfo& station) {
        rows.append({AccessRowsText(station.name), AccessRowsText(station.address)});
    });
    return rows;
}

bool HasIntercomStations()
{
    return !IntercomStationRows().isEmpty();
}

void FillTable(QTableWidget& table, const QStringList& headers, const Rows& rows)
{
    table.clear();
    table.setColumnCount(headers.size());
    table.setHorizontalHeaderLabels(headers);
    table.setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size() && column < headers.size(); ++column) {
            auto* item = new QTableWidgetItem(rows[row][column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table.setItem(row, column, item);
        }
    }
    // Every column as wide as its texts, so that no name is cut; the last
    // one stretches again after (sizing it to its texts ends the stretch).
    table.horizontalHeader()->setStretchLastSection(false);
    table.resizeColumnsToContents();
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace AccessControlApp
