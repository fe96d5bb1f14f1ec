#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The video-loss page, camera event kind 3, on pageVILost.
// Not configurable in this client yet.
class CVILostEventConfig : public CUnconfigurableEventConfig
{
public:
    CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
