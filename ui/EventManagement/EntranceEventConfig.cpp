#include "ui/EventManagement/EntranceEventConfig.h"

CEntranceEventConfig::CEntranceEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::RegionEntrance)
{
}
