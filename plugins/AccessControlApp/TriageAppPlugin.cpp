#include "AccessControlApp/TriageAppPlugin.h"

#include <QCoreApplication>

#include "AccessControlApp/AlarmHostAlarmRows.h"
#include "AccessControlApp/TableView.h"

namespace AccessControlApp {
namespace {

// The alarms the site's alarm hosts raise, as the site reports them.
QWidget* MakeTriageView()
{
    return MakeTableView({QStringLiteral("CTriageView"),
                          QCoreApplication::translate("AccessControlApp", "Real-time Alarm"),
                          QStringLiteral("m_pAlarmTable"),
                          {QCoreApplication::translate("AccessControlApp", "Alarm Host"),
                           QCoreApplication::translate("AccessControlApp", "Alarm"),
                           QCoreApplication::translate("AccessControlApp", "Zone / Input No."),
                           QCoreApplication::translate("AccessControlApp", "Reported")}},
                         AlarmHostAlarmRows);
}

}  // namespace

CTriageAppPlugin::CTriageAppPlugin()
    : CAccessControlAppPlugin(
          "TriagePlugin",
          {QCoreApplication::translate("AccessControlApp", "Real-time Alarm"),
           QCoreApplication::translate("AccessControlApp", "The alarms the alarm hosts raise."),
           QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/CurrentDealAlarm.png")},
          MakeTriageView)
{
}

}  // namespace AccessControlApp
