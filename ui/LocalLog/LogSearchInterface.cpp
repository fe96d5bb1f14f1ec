#include "ui/LocalLog/LogSearchInterface.h"

#include "ui/LocalLog/LocalLogWidget.h"

namespace Corvane {

namespace {

const PageTexts kLogSearchTexts{
    "LocalLog",
    "Corvane::CLogSearchInterface",
    QT_TRANSLATE_NOOP("Corvane::CLogSearchInterface", "Log Search"),
    QT_TRANSLATE_NOOP("Corvane::CLogSearchInterface", "Search, view and backup of local and remote logs."),
    ":/Corvane/ControlPanel/Images/ControlPanel/LocalLogSearch.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/LocalLogSearch.png",
    ":/Corvane/Menu/Images/System/Menu/LocalLogSearch.png"};

}  // namespace

CLogSearchInterface::CLogSearchInterface()
    : CFirstViewPage(
          kLogSearchTexts, [] { return new CLocalLogWidget(nullptr); },
          [](QWidget* page) { static_cast<CLocalLogWidget*>(page)->UpdateAfterSwitchUser(); })
{
}

CLogSearchInterface::~CLogSearchInterface() = default;

}  // namespace Corvane
