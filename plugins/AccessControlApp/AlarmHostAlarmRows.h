#pragma once

#include "AccessControlApp/AccessHostRows.h"

namespace AccessControlApp {

// One row per alarm the site's alarm hosts held by the client currently
// raise, in the order the site reports them: host, alarm, zone or input
// number, how often the host reports it.
Rows AlarmHostAlarmRows();

}  // namespace AccessControlApp
