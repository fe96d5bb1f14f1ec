#include "ui/EventManagement/EventManagementInterface.h"

#include <QtGlobal>

namespace Corvane {

CEventManagementInterface::CEventManagementInterface()
    : CEmptyPage({"EventManagement", "CEventManagementInterface",
                  QT_TRANSLATE_NOOP("CEventManagementInterface", "Event Management"),
                  QT_TRANSLATE_NOOP("CEventManagementInterface",
                                    "Configure of alarm, abnormal parameters and linkage actions of the servers."),
                  ":/Corvane/ControlPanel/Images/ControlPanel/EventManagement.png",
                  ":/Corvane/Navigate/Images/Public/Component/Navigate/EventManagement.png", nullptr})
{
}

}  // namespace Corvane
