#include "ui/EventManagement/BaggageEventConfig.h"

CBaggageEventConfig::CBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::ObjectRemoval)
{
}
