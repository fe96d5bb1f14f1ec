#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The account management page. Until its subsystem joins the client its tab shows
// an empty view with the page's name.
class CUserManagementInterface : public CEmptyPage
{
public:
    CUserManagementInterface();
};

}  // namespace Corvane
