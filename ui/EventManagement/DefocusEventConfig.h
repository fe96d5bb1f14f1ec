#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The defocus page, camera event kind 5, on pageDefocus.
// Not configurable in this client yet.
class CDefocusEventConfig : public CUnconfigurableEventConfig
{
public:
    CDefocusEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
