// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include "AccessControlApp/AccessControlAppPlugin.h"

namespace AccessControlApp {

// The real-time alarm plug-in: its main page lists the alarms the site's
// alarm hosts currently raise. GUI thread.
class CTriageAppPlugin : public CAccessControlAppPlugin
{
public:
    CTriageAppPlugin();
};

}  // namespace AccessControlApp
