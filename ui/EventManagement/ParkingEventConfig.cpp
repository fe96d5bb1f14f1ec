#include "ui/EventManagement/ParkingEventConfig.h"

CParkingEventConfig::CParkingEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::Parking)
{
}
