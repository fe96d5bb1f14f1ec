#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The region-entrance page, camera event kind 9, on pageEntrance.
// Not configurable in this client yet.
class CEntranceEventConfig : public CUnconfigurableEventConfig
{
public:
    CEntranceEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
