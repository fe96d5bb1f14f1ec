#include "ui/EventManagement/PirAlarmEventConfig.h"

#include "ui_EventManagement.h"

CPirAlarmEventConfig::CPirAlarmEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pagePir)
{
}
