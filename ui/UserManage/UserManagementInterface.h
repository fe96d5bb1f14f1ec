#pragma once

#include "ui/MainWindow/EmptyPage.h"

namespace Corvane {

// The account management page: the client's users, their passwords and their
// rights on pages, devices and cameras. Until it is built its tab shows an
// empty view with the page's name.
class CUserManagementInterface : public CEmptyPage
{
public:
    CUserManagementInterface();
};

}  // namespace Corvane
