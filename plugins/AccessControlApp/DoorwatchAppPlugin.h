// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include "AccessControlApp/AccessControlAppPlugin.h"

namespace AccessControlApp {

// The door-status monitor plug-in: its main page shows the state of every
// door of the site's access-control hosts. GUI thread.
class CDoorwatchAppPlugin : public CAccessControlAppPlugin
{
public:
    CDoorwatchAppPlugin();
};

}  // namespace AccessControlApp
