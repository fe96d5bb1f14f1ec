#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The region-entrance page, camera event kind 9, on pageEntrance.
class CEntranceEventConfig : public CRegionRuleEventConfig
{
public:
    CEntranceEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
