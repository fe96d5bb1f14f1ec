#include "ui/EventManagement/LoiteringEventConfig.h"

CLoiteringEventConfig::CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::Loitering)
{
}
