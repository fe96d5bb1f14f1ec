#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The loitering page, camera event kind 11, on pageLoitering.
// Not configurable in this client yet.
class CLoiteringEventConfig : public CUnconfigurableEventConfig
{
public:
    CLoiteringEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
