#include "ui/EventManagement/ExitingEventConfig.h"

#include "ui_EventManagement.h"

CExitingEventConfig::CExitingEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageExiting)
{
}
