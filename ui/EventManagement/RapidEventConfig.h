#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The fast moving page, camera event kind 12, on pageRapid.
class CRapidEventConfig : public CRegionRuleEventConfig
{
public:
    CRapidEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
