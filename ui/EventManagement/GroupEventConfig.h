#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The people-gathering page, camera event kind 13, on pageGroup.
// Not configurable in this client yet.
class CGroupEventConfig : public CUnconfigurableEventConfig
{
public:
    CGroupEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
