#include "ui/EventManagement/TraverseEventConfig.h"

#include "ui_EventManagement.h"

CTraverseEventConfig::CTraverseEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageTPlane)
{
}
