#include "ui/EventManagement/RapidEventConfig.h"

CRapidEventConfig::CRapidEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CRegionRuleEventConfig(form, parent, Rule::FastMoving)
{
}
