#include "ui/EventManagement/ExitingEventConfig.h"

CExitingEventConfig::CExitingEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::RegionExiting)
{
}
