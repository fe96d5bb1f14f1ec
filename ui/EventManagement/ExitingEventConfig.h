#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The region-exiting page, camera event kind 10, on pageExiting.
// Not configurable in this client yet.
class CExitingEventConfig : public CUnconfigurableEventConfig
{
public:
    CExitingEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
