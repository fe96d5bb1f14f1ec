#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The unattended baggage page, camera event kind 16, on pageUnBaggage.
class CUnBaggageEventConfig : public CRegionRuleEventConfig
{
public:
    CUnBaggageEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
