#include "ui/EventManagement/ParkingEventConfig.h"

#include "ui_EventManagement.h"

CParkingEventConfig::CParkingEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.pageParking)
{
}
