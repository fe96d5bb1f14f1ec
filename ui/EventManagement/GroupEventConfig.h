#pragma once

#include "ui/EventManagement/RegionRuleEventConfig.h"

// The people gathering page, camera event kind 13, on pageGroup.
class CGroupEventConfig : public CRegionRuleEventConfig
{
public:
    CGroupEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
