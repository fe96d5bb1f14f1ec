#include "AccessControlApp/DoorwatchAppPlugin.h"

#include <QCoreApplication>

#include "AccessControlApp/DoorwatchView.h"

namespace AccessControlApp {

CDoorwatchAppPlugin::CDoorwatchAppPlugin()
    : CAccessControlAppPlugin(
          "DoorwatchPlugin",
          {QCoreApplication::translate("AccessControlApp", "Status Monitor"),
           QCoreApplication::translate("AccessControlApp", "The state of every door."),
           QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/AccessStatusMonitor.png")},
          [] { return new CDoorwatchView; })
{
}

}  // namespace AccessControlApp
