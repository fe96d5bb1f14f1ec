#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The event management page. Until its subsystem joins the client its tab shows
// an empty view with the page's name.
class CEventManagementInterface : public CEmptyPage
{
public:
    CEventManagementInterface();
};

}  // namespace Corvane
