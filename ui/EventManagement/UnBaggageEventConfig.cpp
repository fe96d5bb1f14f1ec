#include "ui/EventManagement/UnBaggageEventConfig.h"

#include "ui_EventManagement.h"

CUnBaggageEventConfig::CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageUnBaggage)
{
}
