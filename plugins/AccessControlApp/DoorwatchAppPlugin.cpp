#include "AccessControlApp/DoorwatchAppPlugin.h"

#include <QCoreApplication>

#include "AccessControlApp/TableView.h"

namespace AccessControlApp {
namespace {

// Every door of the site's access-control hosts with the state its host reports.
QWidget* MakeDoorwatchView()
{
    return MakeTableView({QStringLiteral("CDoorwatchView"),
                          QCoreApplication::translate("AccessControlApp", "Door Status"),
                          QStringLiteral("m_pDoorTable"),
                          {QCoreApplication::translate("AccessControlApp", "Access Control Host"),
                           QCoreApplication::translate("AccessControlApp", "Door No."),
                           QCoreApplication::translate("AccessControlApp", "Door"),
                           QCoreApplication::translate("AccessControlApp", "Status")}},
                         DoorStateRows());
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
