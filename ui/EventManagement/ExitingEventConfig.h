#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The region-exiting page, camera event kind 10, on pageExiting.
class CExitingEventConfig : public CRegionRuleEventConfig
{
public:
    CExitingEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
