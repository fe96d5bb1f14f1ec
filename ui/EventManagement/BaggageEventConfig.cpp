#include "ui/EventManagement/BaggageEventConfig.h"

#include "ui_EventManagement.h"

CBaggageEventConfig::CBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageBaggage)
{
}
