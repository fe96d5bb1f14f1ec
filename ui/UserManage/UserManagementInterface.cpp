#include "ui/UserManage/UserManagementInterface.h"

#include <QtGlobal>

namespace Corvane {

CUserManagementInterface::CUserManagementInterface()
    : CEmptyPage({"AccountManagement", "CUserManagementInterface",
                  QT_TRANSLATE_NOOP("CUserManagementInterface", "Account Management"),
                  QT_TRANSLATE_NOOP("CUserManagementInterface",
                                    "Add, modify, delete users, and assign operate permissions for them."),
                  ":/Corvane/ControlPanel/Images/ControlPanel/UserManagement.png", nullptr, nullptr})
{
}

}  // namespace Corvane
