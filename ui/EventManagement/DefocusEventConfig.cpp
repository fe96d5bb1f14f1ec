#include "ui/EventManagement/DefocusEventConfig.h"

#include "ui_EventManagement.h"

CDefocusEventConfig::CDefocusEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageDefocus)
{
}
