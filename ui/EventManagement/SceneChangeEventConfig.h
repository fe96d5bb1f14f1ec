#pragma once

#include "ui/EventManagement/UnconfigurableEventConfig.h"

// The scene-change page, camera event kind 17, on pageScene.
// Not configurable in this client yet.
class CSceneChangeEventConfig : public CUnconfigurableEventConfig
{
public:
    CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* parent);
};
