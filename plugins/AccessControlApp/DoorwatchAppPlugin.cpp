#include "AccessControlApp/DoorwatchAppPlugin.h"

#include <QCoreApplication>

#include "AccessControlApp/TableView.h"

namespace AccessControlApp {
namespace {

// Every door of the access-control hosts and the lock of every help-call
// point, with the state the device reports.
QWidget* MakeDoorwatchView()
{
    return MakeTableView({QStringLiteral("CDoorwatchView"),
                          QCoreApplication::translate("AccessControlApp", "Door Status"),
                          QStringLiteral("m_pDoorTable"),
                          {QCoreApplication::translate("AccessControlApp", "Device"),
                           QCoreApplication::translate("AccessControlApp", "Door No."),
                           QCoreApplication::translate("AccessControlApp", "Door"),
                           QCoreApplication::translate("AccessControlApp", "Status")}},
                         DoorStateRows);
}

}  // namespace

CDoorwatchAppPlugin::CDoorwatchAppPlugin()
    : CAccessControlAppPlugin("DoorwatchPlugin",
                              {QCoreApplication::translate("AccessControlApp", "Status Monitor"),
                               QCoreApplication::translate("AccessControlApp", "The state of every door."),
                               QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/AccessStatusMonitor.png")},
                              MakeDoorwatchView)
{
}

}  // namespace AccessControlApp
