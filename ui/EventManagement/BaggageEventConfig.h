#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The object-removal page, camera event kind 15, on pageBaggage.
class CBaggageEventConfig : public CRegionRuleEventConfig
{
public:
    CBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
