#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The audio-exception page, camera event kind 4, on pageAudio.
// Not configurable in this client yet.
class CAudioEventConfig : public CUnconfigurableEventConfig
{
public:
    CAudioEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
