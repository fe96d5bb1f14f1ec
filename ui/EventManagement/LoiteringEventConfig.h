#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The loitering page, camera event kind 11, on pageLoitering.
class CLoiteringEventConfig : public CRegionRuleEventConfig
{
public:
    CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
