#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The parking page, camera event kind 14, on pageParking.
class CParkingEventConfig : public CRegionRuleEventConfig
{
public:
    CParkingEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
