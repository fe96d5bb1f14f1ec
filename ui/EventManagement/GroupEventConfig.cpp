#include "ui/EventManagement/GroupEventConfig.h"

CGroupEventConfig::CGroupEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::PeopleGathering)
{
}
