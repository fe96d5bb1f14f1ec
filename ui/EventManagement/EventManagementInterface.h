#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The event management page: the camera, smart and device events configured on
// the devices (motion, tamper, line crossing, alarm inputs, access control and
// more), with their schedules and linkage. Until those pages are built its tab
// shows an empty view with the page's name.
class CEventManagementInterface : public CEmptyPage
{
public:
    CEventManagementInterface();
};

}  // namespace Corvane
