#include "ui/EventManagement/LoiteringEventConfig.h"

#include "ui_EventManagement.h"

CLoiteringEventConfig::CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageLoitering)
{
}
