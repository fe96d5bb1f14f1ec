#include "ui/EventManagement/GroupEventConfig.h"

#include "ui_EventManagement.h"

CGroupEventConfig::CGroupEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageGroup)
{
}
