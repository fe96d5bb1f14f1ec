#include "ui/LocalLog/LogSearchInterface.h"

#include <QtGlobal>

namespace Corvane {

CLogSearchInterface::CLogSearchInterface()
    : CEmptyPage({"LocalLog", "CLogSearchInterface", QT_TRANSLATE_NOOP("CLogSearchInterface", "Log Search"),
                  QT_TRANSLATE_NOOP("CLogSearchInterface", "Search, view and backup of local and remote logs."),
                  ":/Corvane/ControlPanel/Images/ControlPanel/LocalLogSearch.png",
                  ":/Corvane/Navigate/Images/Public/Component/Navigate/LocalLogSearch.png",
                  ":/Corvane/Menu/Images/System/Menu/LocalLogSearch.png"})
{
}

}  // namespace Corvane
