#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The line-crossing page, camera event kind 7, on pageTPlane.
// Not configurable in this client yet.
class CTraverseEventConfig : public CUnconfigurableEventConfig
{
public:
    CTraverseEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
