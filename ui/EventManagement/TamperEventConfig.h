#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The tamper (video cover) page, camera event kind 1, on pageCover.
// Not configurable in this client yet.
class CTamperEventConfig : public CUnconfigurableEventConfig
{
public:
    CTamperEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
