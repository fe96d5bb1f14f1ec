#include "ui/EventManagement/UnBaggageEventConfig.h"

CUnBaggageEventConfig::CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::UnattendedBaggage)
{
}
